// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's look: places, sizes, parents, fonts, colours, tab
// order and hints; the Edit menu; the flower pictures.
#include "fixture.h"

#include "window/control_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;

namespace {

QWidget* named(TForm1& f, const QString& name) {
    return f.findChild<QWidget*>(name);
}

const QColor kMoneyGreen(192, 220, 192);
const QColor kSilver(192, 192, 192);

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        auto row = [](const char* name, const char* parent, int l, int t, int w, int h, int px,
                      bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                << QRect(l, t, w, h) << px << bold;
        };
        const char* W = "Form1Client";
        // Children of the window; px 11 bold is the window font.
        row("Flower1Image", W, 568, 0, 118, 33, 11, true);
        row("Flower3Image", W, 0, 52, 97, 65, 11, true);
        row("flower2Image", W, 8, 0, 113, 38, 11, true);
        row("Image1", W, 565, 368, 121, 85, 11, true);
        row("Image3", W, 435, 368, 121, 85, 11, true);
        row("Image2", W, 305, 368, 121, 85, 11, true);
        row("ResultMemo", W, 152, 288, 161, 24, 13, true);
        row("MoveToXButton", W, 152, 320, 81, 25, 16, false);
        row("MoveToYButton", W, 240, 320, 73, 25, 16, false);
        row("OprerationsPanel", W, 152, 240, 401, 42, 11, true);
        row("TransfXPanel", W, 152, 48, 401, 185, 11, true);
        row("TransfXMemo", W, 0, 124, 145, 105, 16, false);
        row("Table", W, 144, 360, 134, 108, 11, false);
        row("ClrTableButton", W, 0, 424, 137, 25, 16, false);
        row("Panel1", W, 564, 40, 129, 316, 11, true);
        row("HelpButton", W, 504, 0, 41, 38, 13, false);
        row("Panel2", W, 232, 0, 265, 38, 11, true);
        row("InterChangeMemo", W, 488, 54, 57, 59, 15, true);
        row("MoveToStorButton", W, 320, 320, 73, 25, 16, false);
        row("StorEdit", W, 320, 288, 145, 21, 11, true);
        row("StoToYbutton", W, 472, 320, 81, 25, 16, false);
        row("StoToXbutton", W, 400, 320, 65, 25, 16, false);
        row("FlowersButton", W, 152, 0, 73, 38, 13, false);
        row("ClearAllButton", W, 24, 332, 89, 29, 16, false);
        row("Button14", W, 488, 56, 57, 57, 13, false);
        row("Edit2", W, 0, 288, 145, 28, 16, false);
        row("Edit3", W, 0, 240, 145, 28, 16, false);
        row("Edit4", W, 104, 88, 41, 24, 13, true);
        row("Edit5", W, 104, 56, 41, 24, 13, true);
        row("Edit7", W, 0, 376, 137, 28, 16, false);
        row("Edit8", W, 472, 288, 81, 24, 13, false);
        // The operations panel.
        const char* O = "OprerationsPanel";
        row("PlusButton", O, 8, 8, 73, 24, 17, false);
        row("MinusButton", O, 88, 8, 73, 24, 17, false);
        row("MultiplyButton", O, 168, 8, 73, 24, 17, false);
        row("DivideButton", O, 248, 8, 65, 24, 16, false);
        row("XtoPowerYButton", O, 320, 8, 73, 24, 16, false);
        // The transformation panel.
        const char* T = "TransfXPanel";
        row("EditX", T, 8, 8, 233, 24, 13, true);
        row("CX_Button", T, 248, 8, 33, 25, 11, false);
        row("ClearXButton", T, 288, 8, 41, 25, 13, false);
        row("EditY", T, 8, 40, 233, 24, 13, true);
        row("CY_button", T, 248, 40, 33, 25, 11, false);
        row("ClearYbutton", T, 288, 40, 41, 25, 13, false);
        row("ChSignXButton", T, 8, 72, 49, 20, 13, false);
        row("InvertXButton", T, 64, 72, 41, 20, 13, false);
        row("SqrtXButton", T, 112, 72, 49, 20, 13, false);
        row("SqrXButton", T, 168, 72, 73, 20, 13, false);
        row("LogXButton", T, 248, 72, 57, 20, 13, false);
        row("LnXButton", T, 312, 72, 81, 20, 13, false);
        row("ExpXButton", T, 8, 100, 49, 20, 13, false);
        row("SinXButton", T, 64, 100, 41, 20, 13, false);
        row("CosXButton", T, 112, 100, 49, 20, 13, false);
        row("TanXButton", T, 168, 100, 73, 20, 13, false);
        row("XComboBox", T, 248, 96, 57, 21, 11, false);
        row("Edit6", T, 312, 96, 81, 24, 13, false);
        row("ArcSinXButton", T, 8, 128, 73, 20, 13, false);
        row("ArcCosXButton", T, 88, 128, 73, 20, 13, false);
        row("ArcTanXButton", T, 168, 128, 73, 20, 13, false);
        row("NormXbutton", T, 248, 128, 65, 20, 13, false);
        row("InvNormXbutton", T, 320, 128, 73, 20, 13, false);
        row("SinhXButton", T, 8, 156, 73, 20, 13, false);
        row("CoshXButton", T, 88, 156, 73, 20, 13, false);
        row("TanhXButton", T, 168, 156, 73, 20, 13, false);
        row("nFactXButton", T, 248, 156, 65, 20, 13, false);
        row("PiXButton", T, 320, 156, 73, 20, 13, false);
        // The keypad.
        const char* K = "Panel1";
        row("Memo1", K, 20, 8, 89, 65, 11, false);
        row("RadioGroup1", K, 20, 78, 89, 55, 11, false);
        row("RadioButton1", K, 36, 96, 57, 17, 11, false);
        row("RadioButton2", K, 36, 112, 65, 17, 11, false);
        row("Button1", K, 20, 150, 25, 25, 11, false);
        row("Button2", K, 52, 150, 25, 25, 11, false);
        row("Button3", K, 84, 150, 25, 25, 11, false);
        row("Button4", K, 20, 184, 25, 25, 11, false);
        row("Button5", K, 52, 184, 25, 25, 11, false);
        row("Button6", K, 84, 184, 25, 25, 11, false);
        row("Button7", K, 20, 216, 25, 25, 11, false);
        row("Button8", K, 52, 216, 25, 25, 11, false);
        row("Button9", K, 84, 216, 25, 25, 11, false);
        row("Button13", K, 36, 248, 25, 25, 19, true);
        row("Button10", K, 68, 248, 25, 25, 11, false);
        row("Button11", K, 4, 284, 55, 25, 11, false);
        row("Button12", K, 64, 284, 60, 25, 11, false);
        // The mode selector.
        const char* M = "Panel2";
        row("RadioGroup2", M, 8, 2, 249, 30, 11, true);
        row("ElRadioButton", M, 16, 12, 121, 17, 11, false);
        row("ScRadioButton", M, 144, 12, 105, 17, 11, false);
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        Calculator c;
        QWidget* w = named(c.form(), name);
        QVERIFY2(w != nullptr, qPrintable(name));
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), rect);
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
    }

    // Every control comes from its entry in the control table: its member
    // holds it, it answers to the entry's name and lies on the entry's
    // parent; and the window holds no control of its own making besides.
    void everyControlFromItsEntry() {
        Calculator c;
        TForm1& f = c.form();
        QSet<QWidget*> fromTable;
        for (const ControlEntry& entry : kControls) {
            QWidget* w = entry.slot->get(f);
            QVERIFY2(w != nullptr, entry.name);
            QCOMPARE(w->objectName(), QLatin1String(entry.name));
            QCOMPARE(w->parentWidget(),
                     entry.parent != nullptr ? f.*entry.parent : named(f, "Form1Client"));
            fromTable.insert(w);
        }
        for (QWidget* w : named(f, "Form1Client")->findChildren<QWidget*>()) {
            const bool control = dynamic_cast<TEdit*>(w) || dynamic_cast<TMemo*>(w) ||
                                 dynamic_cast<TButton*>(w) || dynamic_cast<TRadioButton*>(w) ||
                                 dynamic_cast<TComboBox*>(w) || dynamic_cast<TPanel*>(w) ||
                                 dynamic_cast<TRadioGroup*>(w) || dynamic_cast<TImage*>(w) ||
                                 dynamic_cast<TStringGrid*>(w);
            QVERIFY2(!control || fromTable.contains(w), qPrintable(w->objectName()));
        }
    }

    void stackingFollowsCreation() {
        Calculator c;
        TForm1& f = c.form();
        // Pictures lie beneath every control; Button14 above InterChangeMemo.
        const QObjectList& children = f.Flower1Image->parentWidget()->children();
        auto at = [&](QObject* o) {
            return children.indexOf(o);
        };
        for (QWidget* picture : std::initializer_list<QWidget*>{
                 f.Flower1Image, f.Flower3Image, f.flower2Image, f.Image1, f.Image3, f.Image2})
            QVERIFY(at(picture) < at(f.ResultMemo));
        QVERIFY(at(f.InterChangeMemo) < at(f.Button14));
        QVERIFY(at(f.Image2) < at(f.Table));
    }

    void window() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.windowTitle(), QStringLiteral("Vantorel calculator"));
        QCOMPARE(f.pos(), QPoint(207, 126));
        QCOMPARE(f.font().pixelSize(), 11);
        QVERIFY(f.font().bold());
        // Shrinking brings scroll bars; nothing moves or stretches.
        const QRect plus = f.PlusButton->geometry();
        f.resize(300, 200);
        QTest::qWait(1);
        QCOMPARE(f.PlusButton->geometry(), plus);
        auto* scroller = qobject_cast<QAbstractScrollArea*>(f.centralWidget());
        QVERIFY(scroller != nullptr);
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    }

    void colours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        for (const char* label : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                                  "Memo1", "TransfXMemo", "InterChangeMemo"})
            QTest::newRow(label) << QString::fromLatin1(label) << kMoneyGreen;
        QTest::newRow("OprerationsPanel") << "OprerationsPanel" << kSilver;
        QTest::newRow("TransfXPanel") << "TransfXPanel" << kSilver;
    }

    void colours() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        Calculator c;
        QWidget* w = named(c.form(), name);
        const QPalette::ColorRole role =
            dynamic_cast<TPanel*>(w) != nullptr ? QPalette::Window : QPalette::Base;
        QCOMPARE(w->palette().color(role), colour);
    }

    void labelBoxesAreReadOnly() {
        Calculator c;
        TForm1& f = c.form();
        for (TEdit* e : {f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.StorEdit})
            QVERIFY(e->isReadOnly());
        for (TMemo* m : {f.Memo1, f.TransfXMemo, f.InterChangeMemo, f.ResultMemo})
            QVERIFY(m->isReadOnly());
        QVERIFY(!f.EditX->isReadOnly());
        QVERIFY(!f.EditY->isReadOnly());
        // Typing into a label box changes nothing.
        c.click(f.Edit3);
        c.keys(QStringLiteral("zz"));
        QCOMPARE(f.Edit3->text(), QStringLiteral("   (x,y) operations"));
    }

    void tabOrder() {
        Calculator c;
        TForm1& f = c.form();
        const QStringList expected = {
            "ResultMemo",     "MoveToXButton", "MoveToYButton",   "DivideButton",
            "MultiplyButton", "MinusButton",   "PlusButton",      "XtoPowerYButton",
            "EditX",          "ChSignXButton", "InvertXButton",   "SqrXButton",
            "SqrtXButton",    "LogXButton",    "LnXButton",       "ClearXButton",
            "ExpXButton",     "PiXButton",     "SinXButton",      "CosXButton",
            "TanXButton",     "SinhXButton",   "CoshXButton",     "TanhXButton",
            "nFactXButton",   "ArcSinXButton", "ArcCosXButton",   "ArcTanXButton",
            "XComboBox",      "NormXbutton",   "CX_Button",       "InvNormXbutton",
            "EditY",          "CY_button",     "ClearYbutton",    "Edit6",
            "TransfXMemo",    "Table",         "ClrTableButton",  "Button1",
            "Button2",        "Button3",       "Button4",         "Button5",
            "Button6",        "Button7",       "Button8",         "Button9",
            "Button10",       "Button11",      "RadioButton1",    "RadioButton2",
            "Memo1",          "Button12",      "Button13",        "HelpButton",
            "ScRadioButton",  "ElRadioButton", "InterChangeMemo", "MoveToStorButton",
            "StorEdit",       "StoToYbutton",  "StoToXbutton",    "FlowersButton",
            "ClearAllButton", "Button14",      "Edit2",           "Edit3",
            "Edit4",          "Edit5",         "Edit7",           "Edit8"};
        QStringList chain;
        QWidget* w = f.ResultMemo;
        do {
            if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != f.ResultMemo);
        QCOMPARE(chain, expected);
    }

    void hints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        auto row = [](const char* name, const char* hint) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(hint);
        };
        row("EditX", "write here the value of x");
        row("EditY", "write here the value of y");
        row("ResultMemo", "here the result of the (x,y) operations is displayed");
        row("MultiplyButton", "x multiplied with y");
        row("DivideButton", "x divided by y");
        row("XtoPowerYButton", "x to the power y");
        row("SqrXButton", "x-squared");
        row("SinXButton", "sinus of angle x or y");
        row("CosXButton", "cosinus of angle or y");
        row("TanXButton", "tangent of angle x or y");
        row("ArcSinXButton", "angle (a) for sinus(a)= x or y");
        row("ArcCosXButton", "angle (a) for cosinus(a)= x or y");
        row("ArcTanXButton", "angle (a) for tangent(a)= x or y");
        row("SinhXButton", "hyperbolic sinus of angle x or y");
        row("CoshXButton", "hyperbolic cosinus of angle x or y");
        row("TanhXButton", "hyperbolic tangent of angle x or y");
        row("nFactXButton", "x or y factorial");
        row("XComboBox", "units for angles");
        // Every other control shows none.
        row("PlusButton", "");
        row("MinusButton", "");
        row("StorEdit", "");
        row("Button1", "");
        row("FlowersButton", "");
        row("Table", "");
    }

    void hints() {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        Calculator c;
        QCOMPARE(named(c.form(), name)->toolTip(), hint);
    }

    void tableLook() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.Table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(f.Table->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // Columns 64 + 1 grid line wide, rows 20 + 1 high.
        QCOMPARE(f.Table->columnWidth(0), 65);
        QCOMPARE(f.Table->rowHeight(0), 21);
        // Many columns scroll; the header column stays in place.
        for (int i = 0; i < 20; ++i)
            c.unit.AdjustTable();
        QTest::qWait(1);
        QVERIFY(f.Table->horizontalScrollBar()->maximum() > 0);
        f.Table->horizontalScrollBar()->setValue(f.Table->horizontalScrollBar()->maximum());
        QVERIFY(f.Table->verticalHeader()->isVisible());
        QCOMPARE(f.Table->verticalHeader()->x(), 1);
    }

    void flowersToggle() {
        Calculator c;
        TForm1& f = c.form();
        const std::vector<TImage*> pictures = {f.Flower1Image, f.flower2Image, f.Flower3Image,
                                               f.Image1,       f.Image2,       f.Image3};
        c.click(f.FlowersButton);
        QCOMPARE(f.FlowersButton->text(), QStringLiteral("No flowers"));
        for (TImage* p : pictures) {
            QVERIFY(p->isVisible());
            QVERIFY(p->isLoaded());
            QVERIFY(!p->pixmap().isNull());
            QCOMPARE(p->focusPolicy(), Qt::NoFocus);
            QVERIFY(p->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        // Natural sizes of the pictures, clipped by their boxes.
        QCOMPARE(f.Flower1Image->pixmap().size(), QSize(118, 64));
        QCOMPARE(f.Flower3Image->pixmap().size(), QSize(102, 81));
        QCOMPARE(f.Image1->pixmap().size(), QSize(120, 84));
        QCOMPARE(f.Image3->pixmap().size(), QSize(120, 107));
        QCOMPARE(c.unit.StepCount, 0); // no step, no other change
        c.click(f.FlowersButton);
        QCOMPARE(f.FlowersButton->text(), QStringLiteral("Flowers"));
        for (TImage* p : pictures)
            QVERIFY(!p->isVisible());
    }

    void flowersClickLeavesOperandBoxFirst() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        c.click(f.FlowersButton);
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.cell(1, 3), QStringLiteral("-> x"));
        QCOMPARE(f.FlowersButton->text(), QStringLiteral("No flowers"));
    }

    void editMenu() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.Edit1->title(), QStringLiteral("Edit"));
        const std::vector<std::pair<QAction*, QString>> items = {
            {f.Cut, "Cu&t"}, {f.Copy, "&Copy"}, {f.Paste, "&Paste"}, {f.Undo1, "&Undo"}};
        const QKeySequence keys[] = {
            QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C),
            QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_Z)};
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i].first->text(), items[i].second);
            QCOMPARE(items[i].first->shortcut(), keys[i]);
        }
        QCOMPARE(f.Cut->statusTip(),
                 QStringLiteral("Cuts the selection and puts it on the Clipboard"));
    }

    void cutInOperandBoxRunsChangeRule() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("12"));
        QVERIFY(f.PlusButton->isEnabled());
        f.EditX->selectAll();
        c.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.EditX->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
        QVERIFY(!f.PlusButton->isEnabled()); // the change rule ran
        // Paste through the menu action brings it back, again a change.
        QVERIFY(f.Paste->isEnabled() || (f.Edit1->aboutToShow(), f.Paste->isEnabled()));
        f.Paste->trigger();
        QCOMPARE(f.EditX->text(), QStringLiteral("12"));
        QVERIFY(f.PlusButton->isEnabled());
        // And Undo through the menu takes the paste back.
        emit f.Edit1->aboutToShow();
        QVERIFY(f.Undo1->isEnabled());
        f.Undo1->trigger();
        QCOMPARE(f.EditX->text(), QString());
    }

    void cutNeverChangesReadOnlyBox() {
        Calculator c;
        TForm1& f = c.form();
        f.ResultMemo->SetText(QStringLiteral("42"));
        c.click(f.ResultMemo);
        f.ResultMemo->selectAll();
        emit f.Edit1->aboutToShow();
        QVERIFY(f.Copy->isEnabled());
        c.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        f.Cut->trigger();
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        QApplication::clipboard()->setText(QStringLiteral("7"));
        f.Paste->trigger();
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        f.Copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
        // Plain text only, nothing formatted.
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    }

    void menuDisabledOnOtherControls() {
        Calculator c;
        TForm1& f = c.form();
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        c.focus(f.ClearAllButton);
        emit f.Edit1->aboutToShow();
        for (QAction* a : {f.Cut, f.Copy, f.Paste, f.Undo1})
            QVERIFY(!a->isEnabled());
        c.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
