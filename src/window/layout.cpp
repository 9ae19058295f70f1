// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's look: every control at its place, with its font,
// colour, tab order and hint; the Edit menu; the pictures; and the window's
// own events.
#include "core/tform1.h"

#include "numbers/separator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <algorithm>

namespace vantorel {

namespace {

// Client area of the window at 96 dpi: the content never moves or
// stretches; a smaller window scrolls.
constexpr int kClientWidth = 699;
constexpr int kClientHeight = 493;

QFont pixelFont(int pixels, bool bold = false) {
    QFont f;
    // Liberation Sans has the metrics of the classic Windows faces.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

const QColor kSilver(192, 192, 192);
const QColor kMoneyGreen(192, 220, 192);

void setBackground(QWidget* w, const QColor& colour, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
}

// Read-only boxes that only show a fixed text.
TEdit* labelBox(QWidget* parent, const QString& text, int l, int t, int w, int h, int px,
                bool bold = false) {
    auto* e = new TEdit(parent);
    e->setText(text);
    e->setReadOnly(true);
    e->setFont(pixelFont(px, bold));
    place(e, l, t, w, h);
    setBackground(e, kMoneyGreen, QPalette::Base);
    e->setCursorPosition(0);
    return e;
}

TMemo* memoBox(QWidget* parent, const QStringList& lines, int l, int t, int w, int h, int px,
               bool bold = false) {
    auto* m = new TMemo(parent);
    m->SetLines(lines);
    m->setReadOnly(true);
    m->setFont(pixelFont(px, bold));
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->document()->setDocumentMargin(1);
    place(m, l, t, w, h);
    return m;
}

TButton* button(QWidget* parent, const QString& caption, int l, int t, int w, int h, int px,
                bool bold = false) {
    auto* b = new TButton(caption, parent);
    b->setFont(pixelFont(px, bold));
    place(b, l, t, w, h);
    return b;
}

// Chains the tab order of the given controls in the given order.
void chainTabOrder(const std::vector<QWidget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

void TForm1::CreateControls() {
    setWindowTitle(QStringLiteral("Vantorel calculator"));
    setFont(pixelFont(11, true));

    scroller_ = new QScrollArea(this);
    scroller_->setWidgetResizable(false);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus); // only its controls take the focus
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("Form1Client"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    QColor background = QApplication::palette().color(QPalette::Window);
    QColor tint = QApplication::palette().color(QPalette::Inactive, QPalette::Highlight);
    background.setRgb((background.red() * 4 + tint.red()) / 5,
                      (background.green() * 4 + tint.green()) / 5,
                      (background.blue() * 4 + tint.blue()) / 5);
    setBackground(client_, background, QPalette::Window);
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);
    QWidget* w = client_;

    // Pictures first: every control lies above them.
    Flower1Image = new TImage(QStringLiteral(":/images/flower_wide.jpg"), w);
    place(Flower1Image, 568, 0, 118, 33);
    Flower3Image = new TImage(QStringLiteral(":/images/flower_small.jpg"), w);
    place(Flower3Image, 0, 52, 97, 65);
    flower2Image = new TImage(QStringLiteral(":/images/flower_wide.jpg"), w);
    place(flower2Image, 8, 0, 113, 38);
    Image1 = new TImage(QStringLiteral(":/images/flower_bed.jpg"), w);
    place(Image1, 565, 368, 121, 85);
    Image3 = new TImage(QStringLiteral(":/images/flower_tall.jpg"), w);
    place(Image3, 435, 368, 121, 85);
    Image2 = new TImage(QStringLiteral(":/images/flower_bed.jpg"), w);
    place(Image2, 305, 368, 121, 85);

    ResultMemo = memoBox(w, {}, 152, 288, 161, 24, 13, true);
    setBackground(ResultMemo, QApplication::palette().color(QPalette::Midlight), QPalette::Base);
    ResultMemo->setToolTip(QStringLiteral("here the result of the (x,y) operations is displayed"));
    MoveToXButton = button(w, QStringLiteral("z -> x"), 152, 320, 81, 25, 16);
    MoveToYButton = button(w, QStringLiteral("z -> y"), 240, 320, 73, 25, 16);

    OprerationsPanel = new TPanel(w);
    place(OprerationsPanel, 152, 240, 401, 42);
    setBackground(OprerationsPanel, kSilver, QPalette::Window);
    {
        QWidget* p = OprerationsPanel;
        PlusButton = button(p, QStringLiteral("x + y"), 8, 8, 73, 24, 17);
        MinusButton = button(p, QStringLiteral("x - y"), 88, 8, 73, 24, 17);
        MultiplyButton = button(p, QStringLiteral("x * y"), 168, 8, 73, 24, 17);
        DivideButton = button(p, QStringLiteral("x \u00F7 y"), 248, 8, 65, 24, 16);
        XtoPowerYButton = button(p, QStringLiteral("x ^ y"), 320, 8, 73, 24, 16);
        MultiplyButton->setToolTip(QStringLiteral("x multiplied with y"));
        DivideButton->setToolTip(QStringLiteral("x divided by y"));
        XtoPowerYButton->setToolTip(QStringLiteral("x to the power y"));
    }

    TransfXPanel = new TPanel(w);
    place(TransfXPanel, 152, 48, 401, 185);
    setBackground(TransfXPanel, kSilver, QPalette::Window);
    {
        QWidget* p = TransfXPanel;
        EditX = new TEdit(p);
        place(EditX, 8, 8, 233, 24);
        EditY = new TEdit(p);
        place(EditY, 8, 40, 233, 24);
        for (TEdit* e : {EditX, EditY}) {
            e->setFont(pixelFont(13, true));
            setBackground(e, QApplication::palette().color(QPalette::Button), QPalette::Base);
        }
        EditX->setToolTip(QStringLiteral("write here the value of x"));
        EditY->setToolTip(QStringLiteral("write here the value of y"));
        CX_Button = button(p, QStringLiteral("Cx"), 248, 8, 33, 25, 11);
        ClearXButton = button(p, QStringLiteral("clr x"), 288, 8, 41, 25, 13);
        CY_button = button(p, QStringLiteral("Cy"), 248, 40, 33, 25, 11);
        ClearYbutton = button(p, QStringLiteral("clr y"), 288, 40, 41, 25, 13);
        ChSignXButton = button(p, QStringLiteral("+ / -  (x)"), 8, 72, 49, 20, 13);
        InvertXButton = button(p, QStringLiteral("1 / x"), 64, 72, 41, 20, 13);
        SqrtXButton = button(p, QStringLiteral("sqrt(x)"), 112, 72, 49, 20, 13);
        SqrXButton = button(p, QStringLiteral("square(x)"), 168, 72, 73, 20, 13);
        LogXButton = button(p, QStringLiteral("log(x)"), 248, 72, 57, 20, 13);
        LnXButton = button(p, QStringLiteral("In(x)"), 312, 72, 81, 20, 13);
        ExpXButton = button(p, QStringLiteral("exp(x)"), 8, 100, 49, 20, 13);
        SinXButton = button(p, QStringLiteral("sin(x)"), 64, 100, 41, 20, 13);
        CosXButton = button(p, QStringLiteral("cos(x)"), 112, 100, 49, 20, 13);
        TanXButton = button(p, QStringLiteral("tan(x)"), 168, 100, 73, 20, 13);
        XComboBox = new TComboBox(
            {QStringLiteral("radian"), QStringLiteral("degree"), QStringLiteral("grad")}, p);
        XComboBox->setFont(pixelFont(11));
        place(XComboBox, 248, 96, 57, 21);
        XComboBox->setToolTip(QStringLiteral("units for angles"));
        Edit6 = labelBox(p, QStringLiteral(" <- angle unit"), 312, 96, 81, 24, 13);
        ArcSinXButton = button(p, QStringLiteral("arcsin(x)"), 8, 128, 73, 20, 13);
        ArcCosXButton = button(p, QStringLiteral("arccos(x)"), 88, 128, 73, 20, 13);
        ArcTanXButton = button(p, QStringLiteral("arctan(x)"), 168, 128, 73, 20, 13);
        NormXbutton = button(p, QStringLiteral("x -> prob"), 248, 128, 65, 20, 13);
        InvNormXbutton = button(p, QStringLiteral("prob -> x"), 320, 128, 73, 20, 13);
        SinhXButton = button(p, QStringLiteral("sinh(x)"), 8, 156, 73, 20, 13);
        CoshXButton = button(p, QStringLiteral("cosh(x)"), 88, 156, 73, 20, 13);
        TanhXButton = button(p, QStringLiteral("tanh(x)"), 168, 156, 73, 20, 13);
        nFactXButton = button(p, QStringLiteral(" x !"), 248, 156, 65, 20, 13);
        PiXButton = button(p, QStringLiteral(" x = pi "), 320, 156, 73, 20, 13);

        SqrXButton->setToolTip(QStringLiteral("x-squared"));
        SinXButton->setToolTip(QStringLiteral("sinus of angle x or y"));
        CosXButton->setToolTip(QStringLiteral("cosinus of angle or y"));
        TanXButton->setToolTip(QStringLiteral("tangent of angle x or y"));
        ArcSinXButton->setToolTip(QStringLiteral("angle (a) for sinus(a)= x or y"));
        ArcCosXButton->setToolTip(QStringLiteral("angle (a) for cosinus(a)= x or y"));
        ArcTanXButton->setToolTip(QStringLiteral("angle (a) for tangent(a)= x or y"));
        SinhXButton->setToolTip(QStringLiteral("hyperbolic sinus of angle x or y"));
        CoshXButton->setToolTip(QStringLiteral("hyperbolic cosinus of angle x or y"));
        TanhXButton->setToolTip(QStringLiteral("hyperbolic tangent of angle x or y"));
        nFactXButton->setToolTip(QStringLiteral("x or y factorial"));
    }

    TransfXMemo = memoBox(
        w,
        {QString(), QStringLiteral("   transformation      "), QStringLiteral("        of x or y")},
        0, 124, 145, 105, 16);
    setBackground(TransfXMemo, kMoneyGreen, QPalette::Base);

    Table = new TStringGrid(5, 2, w);
    Table->setFont(pixelFont(11));
    place(Table, 144, 360, 134, 108);
    ClrTableButton = button(w, QStringLiteral("clear table"), 0, 424, 137, 25, 16);

    Panel1 = new TPanel(w);
    place(Panel1, 564, 40, 129, 316);
    setBackground(Panel1, QApplication::palette().color(QPalette::Midlight), QPalette::Window);
    {
        QWidget* p = Panel1;
        Memo1 = memoBox(p,
                        {QStringLiteral("Enter values via "), QStringLiteral("keyboard or via"),
                         QStringLiteral("key panel below")},
                        20, 8, 89, 65, 11);
        setBackground(Memo1, kMoneyGreen, QPalette::Base);
        RadioGroup1 = new TRadioGroup(QStringLiteral("Select"), p);
        RadioGroup1->setFont(pixelFont(11));
        place(RadioGroup1, 20, 78, 89, 55);
        RadioButton1 = new TRadioButton(QStringLiteral("Enter X"), p);
        RadioButton1->setFont(pixelFont(11));
        place(RadioButton1, 36, 96, 57, 17);
        RadioButton1->setChecked(true);
        RadioButton2 = new TRadioButton(QStringLiteral("Enter Y"), p);
        RadioButton2->setFont(pixelFont(11));
        place(RadioButton2, 36, 112, 65, 17);
        Button1 = button(p, QStringLiteral("1"), 20, 150, 25, 25, 11);
        Button2 = button(p, QStringLiteral("2"), 52, 150, 25, 25, 11);
        Button3 = button(p, QStringLiteral("3"), 84, 150, 25, 25, 11);
        Button4 = button(p, QStringLiteral("4"), 20, 184, 25, 25, 11);
        Button5 = button(p, QStringLiteral("5"), 52, 184, 25, 25, 11);
        Button6 = button(p, QStringLiteral("6"), 84, 184, 25, 25, 11);
        Button7 = button(p, QStringLiteral("7"), 20, 216, 25, 25, 11);
        Button8 = button(p, QStringLiteral("8"), 52, 216, 25, 25, 11);
        Button9 = button(p, QStringLiteral("9"), 84, 216, 25, 25, 11);
        Button13 = button(p, QStringLiteral("."), 36, 248, 25, 25, 19, true);
        Button10 = button(p, QStringLiteral("0"), 68, 248, 25, 25, 11);
        Button11 = button(p, QStringLiteral("Clear last"), 4, 284, 55, 25, 11);
        Button12 = button(p, QStringLiteral("Clear x or y"), 64, 284, 60, 25, 11);
    }

    HelpButton = button(w, QStringLiteral("Help"), 504, 0, 41, 38, 13);

    Panel2 = new TPanel(w, QStringLiteral("Panel2"));
    place(Panel2, 232, 0, 265, 38);
    {
        QWidget* p = Panel2;
        RadioGroup2 = new TRadioGroup(QString(), p);
        place(RadioGroup2, 8, 2, 249, 30);
        setBackground(RadioGroup2, QApplication::palette().color(QPalette::Button),
                      QPalette::Window);
        ElRadioButton = new TRadioButton(QStringLiteral("Elementary mode"), p);
        place(ElRadioButton, 16, 12, 121, 17);
        ScRadioButton = new TRadioButton(QStringLiteral("Scientific mode"), p);
        place(ScRadioButton, 144, 12, 105, 17);
        for (TRadioButton* r : {ElRadioButton, ScRadioButton}) {
            r->setFont(pixelFont(11));
            setBackground(r, QApplication::palette().color(QPalette::Button), QPalette::Window);
        }
        ElRadioButton->setChecked(true);
    }

    InterChangeMemo = memoBox(w, {QStringLiteral(" x -> y"), QStringLiteral(" y -> x")}, 488, 54,
                              57, 59, 15, true);
    setBackground(InterChangeMemo, kMoneyGreen, QPalette::Base);
    InterChangeMemo->setEnabled(false);

    MoveToStorButton = button(w, QStringLiteral("z -> s"), 320, 320, 73, 25, 16);
    StorEdit = new TEdit(w);
    place(StorEdit, 320, 288, 145, 21);
    StorEdit->setReadOnly(true);
    setBackground(StorEdit, QApplication::palette().color(QPalette::Midlight), QPalette::Base);
    StoToYbutton = button(w, QStringLiteral("s -> y"), 472, 320, 81, 25, 16);
    StoToXbutton = button(w, QStringLiteral("s -> x"), 400, 320, 65, 25, 16);
    FlowersButton = button(w, QStringLiteral("Flowers"), 152, 0, 73, 38, 13);
    ClearAllButton = button(w, QStringLiteral("clear all"), 24, 332, 89, 29, 16);
    Button14 = button(w, QStringLiteral("  x -> y    y -> x"), 488, 56, 57, 57, 13);
    Button14->setWordWrap(true);

    Edit2 = labelBox(w, QStringLiteral("        result (z)"), 0, 288, 145, 28, 16);
    Edit3 = labelBox(w, QStringLiteral("   (x,y) operations"), 0, 240, 145, 28, 16);
    Edit4 = labelBox(w, QStringLiteral("   Y"), 104, 88, 41, 24, 13, true);
    Edit5 = labelBox(w, QStringLiteral("   X"), 104, 56, 41, 24, 13, true);
    Edit7 = labelBox(w, QStringLiteral("  tracking table"), 0, 376, 137, 28, 16);
    Edit8 = labelBox(w, QStringLiteral(" <-  store (s)"), 472, 288, 81, 24, 13);

    // The window's tab order; a panel's controls come in its turn.
    chainTabOrder(
        {ResultMemo, MoveToXButton, MoveToYButton,
         // OprerationsPanel
         DivideButton, MultiplyButton, MinusButton, PlusButton, XtoPowerYButton,
         // TransfXPanel
         EditX, ChSignXButton, InvertXButton, SqrXButton, SqrtXButton, LogXButton, LnXButton,
         ClearXButton, ExpXButton, PiXButton, SinXButton, CosXButton, TanXButton, SinhXButton,
         CoshXButton, TanhXButton, nFactXButton, ArcSinXButton, ArcCosXButton, ArcTanXButton,
         XComboBox, NormXbutton, CX_Button, InvNormXbutton, EditY, CY_button, ClearYbutton, Edit6,
         // back on the window
         TransfXMemo, Table, ClrTableButton,
         // Panel1, the keypad
         Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10,
         Button11, RadioButton1, RadioButton2, Memo1, Button12, Button13, HelpButton,
         // Panel2
         ScRadioButton, ElRadioButton,
         // back on the window
         InterChangeMemo, MoveToStorButton, StorEdit, StoToYbutton, StoToXbutton, FlowersButton,
         ClearAllButton, Button14, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8});

    // Every control answers to its name (tests, debugging, accessibility tools).
    const std::pair<QWidget*, const char*> named[] = {
        {EditX, "EditX"},
        {EditY, "EditY"},
        {ResultMemo, "ResultMemo"},
        {StorEdit, "StorEdit"},
        {Table, "Table"},
        {RadioButton1, "RadioButton1"},
        {RadioButton2, "RadioButton2"},
        {ElRadioButton, "ElRadioButton"},
        {ScRadioButton, "ScRadioButton"},
        {XComboBox, "XComboBox"},
        {Edit6, "Edit6"},
        {ChSignXButton, "ChSignXButton"},
        {InvertXButton, "InvertXButton"},
        {SqrXButton, "SqrXButton"},
        {SqrtXButton, "SqrtXButton"},
        {PiXButton, "PiXButton"},
        {LogXButton, "LogXButton"},
        {LnXButton, "LnXButton"},
        {ExpXButton, "ExpXButton"},
        {SinhXButton, "SinhXButton"},
        {CoshXButton, "CoshXButton"},
        {TanhXButton, "TanhXButton"},
        {nFactXButton, "nFactXButton"},
        {SinXButton, "SinXButton"},
        {CosXButton, "CosXButton"},
        {TanXButton, "TanXButton"},
        {ArcSinXButton, "ArcSinXButton"},
        {ArcCosXButton, "ArcCosXButton"},
        {ArcTanXButton, "ArcTanXButton"},
        {NormXbutton, "NormXbutton"},
        {InvNormXbutton, "InvNormXbutton"},
        {PlusButton, "PlusButton"},
        {MinusButton, "MinusButton"},
        {MultiplyButton, "MultiplyButton"},
        {DivideButton, "DivideButton"},
        {XtoPowerYButton, "XtoPowerYButton"},
        {MoveToXButton, "MoveToXButton"},
        {MoveToYButton, "MoveToYButton"},
        {MoveToStorButton, "MoveToStorButton"},
        {StoToXbutton, "StoToXbutton"},
        {StoToYbutton, "StoToYbutton"},
        {Button14, "Button14"},
        {ClearXButton, "ClearXButton"},
        {ClearYbutton, "ClearYbutton"},
        {CX_Button, "CX_Button"},
        {CY_button, "CY_button"},
        {ClearAllButton, "ClearAllButton"},
        {ClrTableButton, "ClrTableButton"},
        {Button1, "Button1"},
        {Button2, "Button2"},
        {Button3, "Button3"},
        {Button4, "Button4"},
        {Button5, "Button5"},
        {Button6, "Button6"},
        {Button7, "Button7"},
        {Button8, "Button8"},
        {Button9, "Button9"},
        {Button10, "Button10"},
        {Button11, "Button11"},
        {Button12, "Button12"},
        {Button13, "Button13"},
        {HelpButton, "HelpButton"},
        {FlowersButton, "FlowersButton"},
        {InterChangeMemo, "InterChangeMemo"},
        {TransfXMemo, "TransfXMemo"},
        {Memo1, "Memo1"},
        {Edit2, "Edit2"},
        {Edit3, "Edit3"},
        {Edit4, "Edit4"},
        {Edit5, "Edit5"},
        {Edit7, "Edit7"},
        {Edit8, "Edit8"},
        {RadioGroup1, "RadioGroup1"},
        {RadioGroup2, "RadioGroup2"},
        {Panel1, "Panel1"},
        {Panel2, "Panel2"},
        {TransfXPanel, "TransfXPanel"},
        {OprerationsPanel, "OprerationsPanel"},
        {Flower1Image, "Flower1Image"},
        {flower2Image, "flower2Image"},
        {Flower3Image, "Flower3Image"},
        {Image1, "Image1"},
        {Image2, "Image2"},
        {Image3, "Image3"},
    };
    for (const auto& [control, name] : named)
        control->setObjectName(QString::fromLatin1(name));

    // What a screen reader says a control is. Buttons and radio buttons are
    // named by their captions, which Qt follows as they change; the hints
    // serve as descriptions.
    const std::pair<QWidget*, const char*> spoken[] = {
        {EditX, "x"},
        {EditY, "y"},
        {ResultMemo, "result z"},
        {StorEdit, "store s"},
        {Table, "tracking table"},
        {XComboBox, "angle unit"},
        {Edit2, "result label"},
        {Edit3, "operations label"},
        {Edit4, "y label"},
        {Edit5, "x label"},
        {Edit6, "angle unit label"},
        {Edit7, "tracking table label"},
        {Edit8, "store label"},
        {Memo1, "keypad hint"},
        {TransfXMemo, "transformation target"},
        {InterChangeMemo, "exchange label"},
        {TransfXPanel, "transformations"},
        {OprerationsPanel, "two-operand operations"},
        {Panel1, "keypad"},
        {Panel2, "mode"},
        {RadioGroup1, "entry target"},
        {RadioGroup2, "calculator mode"},
    };
    for (const auto& [control, name] : spoken)
        control->setAccessibleName(QString::fromLatin1(name));
    for (TImage* picture : {Flower1Image, flower2Image, Flower3Image, Image1, Image2, Image3})
        picture->setAccessibleName(QStringLiteral("flowers"));
    for (QWidget* control : client_->findChildren<QWidget*>())
        if (!control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());
}

void TForm1::PlaceWindow() {
    // Outer size 715 x 552 at 207, 126: the frame takes the difference.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(207, 126);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The menu bar's height is known for sure only now, with the style and
    // fonts in force: make the client area exactly the content's size.
    const QSize around = size() - scroller_->size();
    resize(QSize(kClientWidth, kClientHeight) + around);
}

void TForm1::CreateMenu() {
    Edit1 = menuBar()->addMenu(QStringLiteral("Edit"));
    struct Item {
        QAction** action;
        const char* caption;
        QKeySequence key;
        const char* hint;
    };
    const Item items[] = {
        {&Cut, "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X),
         "Cut|Cuts the selection and puts it on the Clipboard"},
        {&Copy, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C),
         "Copy|Copies the selection and puts it on the Clipboard"},
        {&Paste, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "Paste|Inserts Clipboard contents"},
        {&Undo1, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), "Undo|Reverts the last action"},
    };
    for (const auto& item : items) {
        QAction* a = Edit1->addAction(QString::fromLatin1(item.caption));
        a->setShortcut(item.key);
        const QString hint = QString::fromLatin1(item.hint);
        a->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        a->setStatusTip(hint.section(QLatin1Char('|'), 1));
        *item.action = a;
    }
    // The boxes' own key handling serves the shortcuts while a box has the
    // focus; the actions serve the menu.
    connect(Cut, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Cut); });
    connect(Copy, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Copy); });
    connect(Paste, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Paste); });
    connect(Undo1, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Undo); });
    connect(Edit1, &QMenu::aboutToShow, this, [this] { UpdateEditActions(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateEditActions(); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { UpdateEditActions(); });
}

namespace {
// An Edit menu action on an edit box or a memo; only Copy may touch a
// read-only box.
template <typename Box> void applyTo(Box* box, TForm1::EditAction action) {
    if (action != TForm1::EditAction::Copy && box->isReadOnly())
        return;
    switch (action) {
    case TForm1::EditAction::Cut:
        box->cut();
        break;
    case TForm1::EditAction::Copy:
        box->copy();
        break;
    case TForm1::EditAction::Paste:
        box->paste();
        break;
    case TForm1::EditAction::Undo:
        box->undo();
        break;
    }
}
} // namespace

void TForm1::ApplyEditAction(EditAction action) {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && client_->isAncestorOf(focused)) {
        if (auto* line = qobject_cast<QLineEdit*>(focused))
            applyTo(line, action);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused))
            applyTo(memo, action);
    }
    UpdateEditActions();
}

void TForm1::UpdateEditActions() {
    QWidget* focused = QApplication::focusWidget();
    bool selection = false, canPaste = false, canUndo = false, box = false;
    const bool clipboardHasText = !QApplication::clipboard()->text().isEmpty();
    if (auto* line = qobject_cast<QLineEdit*>(focused); line && client_->isAncestorOf(line)) {
        box = true;
        selection = line->hasSelectedText();
        canPaste = clipboardHasText;
        canUndo = line->isUndoAvailable();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused);
               memo && client_->isAncestorOf(memo)) {
        box = true;
        selection = memo->textCursor().hasSelection();
        canPaste = clipboardHasText;
        canUndo = memo->document()->isUndoAvailable();
    }
    Cut->setEnabled(box && selection);
    Copy->setEnabled(box && selection);
    Paste->setEnabled(box && canPaste);
    Undo1->setEnabled(box && canUndo);
}

void TForm1::ConnectHandlers() {
    auto on = [this](Handler& event, void (TForm1::*handler)()) {
        event = [this, handler] {
            (this->*handler)();
        };
    };
    on(EditX->OnChange, &TForm1::EditXChange);
    on(EditX->OnEnter, &TForm1::EditXEnter);
    on(EditX->OnExit, &TForm1::EditXExit);
    on(EditY->OnChange, &TForm1::EditYChange);
    on(EditY->OnEnter, &TForm1::EditYEnter);
    on(EditY->OnExit, &TForm1::EditYExit);
    on(ResultMemo->OnChange, &TForm1::ResultMemoChange);
    on(RadioButton1->OnClick, &TForm1::RadioButton1Click);
    on(RadioButton2->OnClick, &TForm1::RadioButton1Click);
    on(ElRadioButton->OnClick, &TForm1::ElRadioButtonClick);
    on(ScRadioButton->OnClick, &TForm1::ScRadioButtonClick);
    on(XComboBox->OnChange, &TForm1::XComboBoxChange);

    const std::pair<TButton*, void (TForm1::*)()> clicks[] = {
        {ChSignXButton, &TForm1::ChSignXButtonClick},
        {InvertXButton, &TForm1::InvertXButtonClick},
        {SqrXButton, &TForm1::SqrXButtonClick},
        {SqrtXButton, &TForm1::SqrtXButtonClick},
        {PiXButton, &TForm1::PiXButtonClick},
        {LogXButton, &TForm1::LogXButtonClick},
        {LnXButton, &TForm1::LnXButtonClick},
        {ExpXButton, &TForm1::ExpXButtonClick},
        {SinhXButton, &TForm1::SinhXButtonClick},
        {CoshXButton, &TForm1::CoshXButtonClick},
        {TanhXButton, &TForm1::TanhXButtonClick},
        {nFactXButton, &TForm1::nFactXButtonClick},
        {SinXButton, &TForm1::SinXButtonClick},
        {CosXButton, &TForm1::CosXButtonClick},
        {TanXButton, &TForm1::TanXButtonClick},
        {ArcSinXButton, &TForm1::ArcSinXButtonClick},
        {ArcCosXButton, &TForm1::ArcCosXButtonClick},
        {ArcTanXButton, &TForm1::ArcTanXButtonClick},
        {NormXbutton, &TForm1::NormXbuttonClick},
        {InvNormXbutton, &TForm1::InvNormXbuttonClick},
        {PlusButton, &TForm1::PlusButtonClick},
        {MinusButton, &TForm1::MinusButtonClick},
        {MultiplyButton, &TForm1::MultiplyButtonClick},
        {DivideButton, &TForm1::DivideButtonClick},
        {XtoPowerYButton, &TForm1::XtoPowerYButtonClick},
        {MoveToXButton, &TForm1::MoveToXButtonClick},
        {MoveToYButton, &TForm1::MoveToYButtonClick},
        {MoveToStorButton, &TForm1::MoveToStorButtonClick},
        {StoToXbutton, &TForm1::StoToXbuttonClick},
        {StoToYbutton, &TForm1::StoToYbuttonClick},
        {Button14, &TForm1::InterChangeMemoClick},
        {ClearXButton, &TForm1::ClearXButtonClick},
        {ClearYbutton, &TForm1::ClearYButtonClick},
        {CX_Button, &TForm1::CX_ButtonClick},
        {CY_button, &TForm1::CY_ButtonClick},
        {ClearAllButton, &TForm1::ClearAllButtonClick},
        {ClrTableButton, &TForm1::ClrTableButtonClick},
        {Button1, &TForm1::Button1Click},
        {Button2, &TForm1::Button2Click},
        {Button3, &TForm1::Button3Click},
        {Button4, &TForm1::Button4Click},
        {Button5, &TForm1::Button5Click},
        {Button6, &TForm1::Button6Click},
        {Button7, &TForm1::Button7Click},
        {Button8, &TForm1::Button8Click},
        {Button9, &TForm1::Button9Click},
        {Button10, &TForm1::Button10Click},
        {Button11, &TForm1::Button11Click},
        {Button12, &TForm1::Button12Click},
        {Button13, &TForm1::Button13Click},
        {HelpButton, &TForm1::HelpButtonClick},
        {FlowersButton, &TForm1::FlowersButtonClick},
    };
    for (const auto& [control, handler] : clicks)
        on(control->OnClick, handler);
}

void TForm1::FlowersButtonClick() {
    const bool show = FlowersButton->text() == QLatin1String("Flowers");
    for (TImage* picture : {Flower1Image, flower2Image, Flower3Image, Image1, Image2, Image3})
        picture->setVisible(show);
    FlowersButton->setText(show ? QStringLiteral("No flowers") : QStringLiteral("Flowers"));
}

void TForm1::HelpButtonClick() {
    if (OnHelpRequest)
        OnHelpRequest();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window never ends the program: the close window
    // offers that.
    event->ignore();
    if (OnCloseRequest)
        OnCloseRequest();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        setDecimalSeparator(localeDecimalSeparator());
    QMainWindow::changeEvent(event);
}

} // namespace vantorel
