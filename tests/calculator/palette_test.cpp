// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the windows draw reads on what it is drawn on, under the
// default palette, a dark one and two high-contrast ones: measured on the
// pictures of the controls, menus, tooltips, lists and boxes, not on the
// colours the program sets. A text needs 4.5:1 (WCAG 2, AA) against the
// most frequent colour of its area, a disabled label box 2.5:1 while it
// stays apart from its enabled look; the focus caret and frames, the
// grid's lines and its selection stay visible; a checked radio button
// shows its mark and an unchecked one none, and a disabled button looks
// fainter than an enabled one.
#include "app/tform2.h"
#include "app/tform3.h"
#include "fixture.h"
#include "toolkit/contrast.h"
#include "toolkit/style.h"
#include "window/control_table.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <array>
#include <cmath>
#include <map>

using namespace vantorel;
using namespace vantorel::testing;

namespace {

// ---- The palettes ----

// A colour scheme of qt6ct: the colours of its active, disabled and
// inactive group, in the order of QPalette::ColorRole. A scheme holds the 21
// roles that every Qt 6 has; Qt 6.6 added a 22nd, Accent, which qt6ct gives
// the Highlight colour when the scheme has none for it, and so does this.
QPalette schemePalette(const QString& path) {
    constexpr int kSchemeColours = 21;
    const QSettings scheme(path, QSettings::IniFormat);
    QPalette palette;
    const std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"active_colors", QPalette::Active},
        {"disabled_colors", QPalette::Disabled},
        {"inactive_colors", QPalette::Inactive}};
    for (const auto& [key, group] : groups) {
        const QStringList colours =
            scheme.value(QStringLiteral("ColorScheme/") + QLatin1String(key)).toStringList();
        if (colours.size() < kSchemeColours || colours.size() > QPalette::NColorRoles)
            qFatal("%s: %s has %d colours", qPrintable(path), key, int(colours.size()));
        for (int role = 0; role < colours.size(); ++role)
            if (role != QPalette::NoRole)
                palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                                 QColor(colours[role].trimmed()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        if (colours.size() <= QPalette::Accent)
            palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
#endif
    }
    return palette;
}

// The platform's own palette, as the program starts with it.
QPalette& defaultPalette() {
    static QPalette palette;
    return palette;
}

// The default palette; a dark desktop, qt6ct's "darker" scheme; and two
// high-contrast ones of the tests' own.
QPalette paletteNamed(const QString& name) {
    if (name == QLatin1String("dark"))
        return schemePalette(QStringLiteral("/usr/share/qt6ct/colors/darker.conf"));
    if (name == QLatin1String("black on white"))
        return schemePalette(QStringLiteral(VANTOREL_SCHEMES "/black-on-white.conf"));
    if (name == QLatin1String("white on black"))
        return schemePalette(QStringLiteral(VANTOREL_SCHEMES "/white-on-black.conf"));
    return defaultPalette();
}

const char* const kPalettes[] = {"default", "dark", "black on white", "white on black"};

// ---- Measuring what is painted ----

// What an area of a picture shows: its most frequent colour as the
// background, and the pixel of the most contrast to it as the ink; that
// extreme pixel, not an average, so antialiased edges do not count.
struct Ink {
    QColor background;
    QColor ink;
    double contrast = 1;
};

Ink inkIn(const QImage& picture, const QRect& area) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & image.rect();
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    Ink result;
    if (counts.empty())
        return result;
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background])
            background = colour;
    result.background = QColor(background);
    result.ink = result.background;
    for (const auto& entry : counts) {
        const double c = contrastRatio(QColor(entry.first), result.background);
        if (c > result.contrast) {
            result.contrast = c;
            result.ink = QColor(entry.first);
        }
    }
    return result;
}

QImage pictureOf(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A mark that shows a state (the focus caret or frame, a selection) needs
// WCAG's 3:1 for the parts of controls. The palette's own selection colour
// may differ from the cells by hue rather than lightness: it then needs a
// clear colour difference (CIE 1976) instead.
constexpr double kMarkContrast = 3.0;
constexpr double kClearColourDifference = 25;

std::array<double, 3> labOf(const QColor& colour) {
    auto linear = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(colour.red()), g = linear(colour.green()), b = linear(colour.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double colourDifference(const QColor& a, const QColor& b) {
    const auto la = labOf(a), lb = labOf(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// The failures of one row, each with what was measured.
class Findings {
public:
    void text(const QString& what, const QImage& picture, const QRect& area,
              double least = kTextContrast) {
        const Ink ink = inkIn(picture, area);
        if (ink.contrast < least)
            failures << QStringLiteral("%1: %2 on %3, %4:1 (needs %5:1)")
                            .arg(what, ink.ink.name(), ink.background.name())
                            .arg(ink.contrast, 0, 'f', 2)
                            .arg(least);
    }

    void mark(const QString& what, const QColor& mark, const QColor& background, double least,
              double clearDifference = 0) {
        const double contrast = contrastRatio(mark, background);
        const double difference = colourDifference(mark, background);
        if (contrast < least && (clearDifference == 0 || difference < clearDifference))
            failures << QStringLiteral("%1: %2 on %3, %4:1 (needs %5:1), colour difference %6")
                            .arg(what, mark.name(), background.name())
                            .arg(contrast, 0, 'f', 2)
                            .arg(least)
                            .arg(difference, 0, 'f', 1);
    }

    void fail(const QString& what) { failures << what; }

    QStringList failures;
};

// ---- Where the texts of a control lie ----

int frameWidth(const QWidget* w) {
    return w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
}

QRect buttonTextArea(const QPushButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
}

QRect radioTextArea(const QRadioButton* r) {
    QStyleOptionButton option;
    option.initFrom(r);
    option.text = r->text();
    return r->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, r);
}

QRect titleArea(const QGroupBox* g) {
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The text of a control of the main window; a disabled label box greyed
// but legible, and apart from its enabled look.
void checkControl(Findings& found, const ControlEntry& entry, QWidget* w) {
    const QString name = QLatin1String(entry.name);
    switch (entry.kind()) {
    case ControlKind::Edit:
    case ControlKind::Memo: {
        const auto* edit = qobject_cast<QLineEdit*>(w);
        const auto* memo = qobject_cast<QPlainTextEdit*>(w);
        if ((edit != nullptr ? edit->text() : memo->toPlainText()).trimmed().isEmpty())
            return;
        const int frame = frameWidth(w);
        const QRect area = edit != nullptr ? w->rect().adjusted(frame, frame, -frame, -frame)
                                           : memo->viewport()->geometry();
        if (w->isEnabled()) {
            found.text(name, pictureOf(w), area);
            return;
        }
        QVERIFY2(isLabelBox(entry), qPrintable(name));
        const Ink disabled = inkIn(pictureOf(w), area);
        w->setEnabled(true);
        const Ink enabled = inkIn(pictureOf(w), area);
        w->setEnabled(false);
        found.text(name + QStringLiteral(" (disabled)"), pictureOf(w), area, kDisabledTextContrast);
        // Greyed: less contrast than the enabled text, and a colour apart.
        if (!(disabled.contrast < enabled.contrast) ||
            contrastRatio(disabled.ink, enabled.ink) < kDistinctTexts)
            found.fail(QStringLiteral("%1 looks the same disabled (%2, %3:1) as enabled "
                                      "(%4, %5:1)")
                           .arg(name, disabled.ink.name())
                           .arg(disabled.contrast, 0, 'f', 2)
                           .arg(enabled.ink.name())
                           .arg(enabled.contrast, 0, 'f', 2));
        return;
    }
    case ControlKind::Button: {
        // A disabled button: disabledButtonsLookOff.
        auto* b = static_cast<QPushButton*>(w);
        if (b->isEnabled())
            found.text(name, pictureOf(b), buttonTextArea(b));
        return;
    }
    case ControlKind::RadioButton: {
        auto* r = static_cast<QRadioButton*>(w);
        found.text(name, pictureOf(r), radioTextArea(r));
        return;
    }
    case ControlKind::RadioGroup: {
        auto* g = static_cast<QGroupBox*>(w);
        if (!g->title().isEmpty())
            found.text(name, pictureOf(g), titleArea(g));
        return;
    }
    case ControlKind::ComboBox: {
        auto* c = static_cast<QComboBox*>(w);
        if (c->isEnabled())
            found.text(name, pictureOf(c), c->lineEdit()->geometry());
        return;
    }
    case ControlKind::Grid: {
        auto* grid = static_cast<TStringGrid*>(w);
        const QImage picture = pictureOf(grid);
        const QPoint cells = grid->viewport()->geometry().topLeft();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 1; column < grid->colCount(); ++column) {
                if (grid->cell(column, row).isEmpty())
                    continue;
                const QRect cell =
                    grid->visualRect(grid->model()->index(row, column - 1)).translated(cells);
                found.text(QStringLiteral("Table cell %1,%2").arg(column).arg(row), picture,
                           cell.adjusted(0, 0, -1, -1));
            }
            QHeaderView* header = grid->verticalHeader();
            const QRect title(header->geometry().left(),
                              header->geometry().top() + header->sectionViewportPosition(row),
                              header->width() - 1, header->sectionSize(row) - 1);
            found.text(QStringLiteral("Table row title %1").arg(row), picture,
                       title.adjusted(1, 1, -1, -1));
        }
        return;
    }
    case ControlKind::Panel: // only Panel2 has a caption, hidden behind its frame
    case ControlKind::Image:
        return;
    }
}

void checkMainWindow(Findings& found, TForm1& f) {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus(); // no caret, no focus frame
    QTest::qWait(1);
    for (const ControlEntry& entry : kControls)
        checkControl(found, entry, entry.slot->get(f));
    // The menu bar's one title.
    const QRect title = f.menuBar()->actionGeometry(f.Edit1->menuAction());
    found.text(QStringLiteral("menu bar"), pictureOf(f.menuBar()), title);
}

// Every enabled item of a menu on the screen; a disabled item keeps the
// platform's greyed drawing.
void checkMenu(Findings& found, const QString& what, QMenu* menu) {
    QVERIFY2(menu != nullptr, qPrintable(what));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QImage picture = pictureOf(menu);
    int items = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isEnabled() || !a->isVisible())
            continue;
        ++items;
        found.text(what + QStringLiteral(" \"") + a->text() + QLatin1Char('"'), picture,
                   menu->actionGeometry(a));
    }
    QVERIFY2(items > 0, qPrintable(what + QStringLiteral(": no enabled item")));
}

// The context menu that the control opens for a right click at its centre.
// A menu that runs its own event loop is checked while it runs.
void checkContextMenu(Findings& found, const QString& what, QWidget* control) {
    bool seen = false;
    auto check = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        seen = true;
        checkMenu(found, what, menu);
        menu->close();
    };
    QTimer::singleShot(0, control, check);
    const QPoint centre = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, control->mapToGlobal(centre));
    QApplication::sendEvent(control, &event);
    if (!seen)
        QTRY_VERIFY2(seen, qPrintable(what));
}

// The tooltip the control shows when the mouse rests on it.
void checkTooltip(Findings& found, QWidget* control) {
    const QPoint centre = control->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, control->mapToGlobal(centre));
    QApplication::sendEvent(control, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    QVERIFY(tip != nullptr);
    const int frame = frameWidth(tip);
    found.text(QStringLiteral("tooltip of ") + nameOf(control), pictureOf(tip),
               tip->rect().adjusted(frame, frame, -frame, -frame));
    QToolTip::hideText();
}

// Puts every control of the main window to use: an operand, scientific
// mode, a result, the store, steps in the table.
void putToUse(Calculator& c) {
    TForm1& f = c.form();
    c.type(f.EditX, QStringLiteral("2"));
    c.type(f.EditY, QStringLiteral("3"));
    c.click(f.ScRadioButton);
    c.click(f.PlusButton);
    c.click(f.MoveToStorButton);
}

// ---- Marks: focus, grid lines, selection ----

// The mark the focus adds to the control: of the pixels that change when
// it takes the focus, the one of most contrast to what was there.
void checkFocusMark(Findings& found, QWidget* control, QWidget* elsewhere) {
    elsewhere->setFocus(Qt::OtherFocusReason);
    const QImage without = pictureOf(control);
    control->setFocus(Qt::OtherFocusReason);
    const QImage with = pictureOf(control);
    double best = 0;
    QColor mark, under;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QColor a(with.pixel(x, y)), b(without.pixel(x, y));
            const double score = contrastRatio(a, b);
            if (a != b && score > best) {
                best = score;
                mark = a;
                under = b;
            }
        }
    if (!mark.isValid())
        found.fail(QStringLiteral("focus of %1 does not show").arg(nameOf(control)));
    else
        found.mark(QStringLiteral("focus of %1").arg(nameOf(control)), mark, under, kMarkContrast);
}

// ---- States: which radio button is checked, which button is off ----

// A radio button checked and unchecked. The mark is what checking adds:
// of the pixels that change, the one of most contrast to what was there,
// which is the indicator's centre. Checked, the mark is darker than the
// centre by 3:1, the way the layout's panels show a checked button.
// Unchecked, the indicator shows none: the mark's pixels all show the
// centre's colour, and the centre is no darker than the panel around the
// button (a dark centre on a lighter panel reads as the mark itself).
void checkRadioMarks(Findings& found, QRadioButton* r) {
    const QString name = nameOf(r);
    const bool wasChecked = r->isChecked();
    r->setChecked(true);
    const QImage checked = pictureOf(r);
    r->setAutoExclusive(false);
    r->setChecked(false);
    const QImage unchecked = pictureOf(r);
    r->setAutoExclusive(true);
    r->setChecked(wasChecked);

    double best = 0;
    QColor mark, centre;
    QList<QPoint> covered;
    for (int y = 0; y < checked.height(); ++y)
        for (int x = 0; x < checked.width(); ++x)
            if (const QColor on(checked.pixel(x, y)), off(unchecked.pixel(x, y)); on != off) {
                covered << QPoint(x, y);
                if (const double c = contrastRatio(on, off); c > best) {
                    best = c;
                    mark = on;
                    centre = off;
                }
            }
    if (covered.isEmpty()) {
        found.fail(name + QStringLiteral(" looks the same checked and unchecked"));
        return;
    }
    found.mark(name + QStringLiteral(" checked"), mark, centre, kMarkContrast);
    if (relativeLuminance(mark) > relativeLuminance(centre))
        found.fail(QStringLiteral("%1 checked: mark %2 lighter than its centre %3")
                       .arg(name, mark.name(), centre.name()));
    for (const QPoint& point : std::as_const(covered))
        if (const QColor there(unchecked.pixel(point)); there != centre) {
            found.fail(QStringLiteral("%1 unchecked: %2 in its centre %3 at %4,%5")
                           .arg(name, there.name(), centre.name())
                           .arg(point.x())
                           .arg(point.y()));
            break;
        }
    const QColor panel = inkIn(unchecked, unchecked.rect()).background;
    if (relativeLuminance(centre) < relativeLuminance(panel))
        found.fail(QStringLiteral("%1 unchecked: its centre %2 is darker than the panel %3, a "
                                  "mark of its own")
                       .arg(name, centre.name(), panel.name()));
}

// A disabled button against its enabled look: its caption has less
// contrast with the button's face and a colour apart, and no lighter
// shadow (the etched look that stands out more than the greyed caption):
// where the enabled caption leaves the face bare, the disabled button
// shows no pixel lighter than the face.
void checkDisabledButton(Findings& found, QPushButton* b) {
    const QString name = nameOf(b);
    const QRect area = buttonTextArea(b) & b->rect();
    const QImage disabled = pictureOf(b);
    b->setEnabled(true);
    const QImage enabled = pictureOf(b);
    b->setEnabled(false);
    const Ink off = inkIn(disabled, area);
    const Ink on = inkIn(enabled, area);
    if (!(off.contrast < on.contrast) || contrastRatio(off.ink, on.ink) < kDistinctTexts)
        found.fail(QStringLiteral("%1 looks the same disabled (%2, %3:1) as enabled (%4, %5:1)")
                       .arg(name, off.ink.name())
                       .arg(off.contrast, 0, 'f', 2)
                       .arg(on.ink.name())
                       .arg(on.contrast, 0, 'f', 2));
    // Rounding aside: a shadow lighter than the face by 1.05:1 at least.
    constexpr double kShadow = 1.05;
    const QColor face = on.background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor there(disabled.pixel(x, y));
                QColor(enabled.pixel(x, y)) == face &&
                relativeLuminance(there) > relativeLuminance(face) &&
                contrastRatio(there, face) >= kShadow) {
                found.fail(QStringLiteral("%1 disabled: a lighter shadow, %2 on %3 at %4,%5")
                               .arg(name, there.name(), face.name())
                               .arg(x)
                               .arg(y));
                return;
            }
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    // The program's own style (main.cpp).
    void initTestCase() {
        QApplication::setStyle(newProgramStyle());
        defaultPalette() = QApplication::palette();
    }

    void cleanup() {
        QApplication::setPalette(defaultPalette());
        QTest::qWait(1);
    }

    // The rows: every palette, set before the windows are made, and for
    // the main window also switched to while it is shown.
    void textsRead_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("switched");
        for (const char* palette : kPalettes) {
            for (const char* part : {"main window at start", "main window in use", "menus",
                                     "list, tooltips and boxes", "help and close windows"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(palette, part)))
                    << palette << part << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, switched to in use").arg(palette)))
                << palette << "main window in use" << true;
        }
    }

    void textsRead() {
        QFETCH(QString, palette);
        QFETCH(QString, part);
        QFETCH(bool, switched);
        if (!switched)
            QApplication::setPalette(paletteNamed(palette));
        Findings found;
        Calculator c;
        TForm1& f = c.form();
        if (part == QLatin1String("main window at start")) {
            checkMainWindow(found, f);
        } else if (part == QLatin1String("main window in use")) {
            putToUse(c);
            if (switched) {
                QApplication::setPalette(paletteNamed(palette));
                QTest::qWait(1);
            }
            checkMainWindow(found, f);
        } else if (part == QLatin1String("menus")) {
            // Every item of the Edit menu enabled: a selection in x, text
            // on the clipboard, a change to undo.
            c.type(f.EditX, QStringLiteral("2"));
            f.EditX->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("3"));
            f.Edit1->popup(f.mapToGlobal(QPoint(0, 0)));
            checkMenu(found, QStringLiteral("Edit menu"), f.Edit1);
            f.Edit1->hide();
            putToUse(c);
            checkContextMenu(found, QStringLiteral("context menu of EditX"), f.EditX);
            checkContextMenu(found, QStringLiteral("context menu of Edit5"), f.Edit5);
            checkContextMenu(found, QStringLiteral("context menu of ResultMemo"),
                             f.ResultMemo->viewport());
            checkContextMenu(found, QStringLiteral("context menu of Table"), f.Table->viewport());
        } else if (part == QLatin1String("list, tooltips and boxes")) {
            putToUse(c);
            f.XComboBox->showPopup();
            QAbstractItemView* list = f.XComboBox->view();
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            const QImage picture = pictureOf(list->viewport());
            // Inside the focus frame that the list draws around its
            // current item.
            for (int row = 0; row < f.XComboBox->count(); ++row)
                found.text(QStringLiteral("angle unit list \"%1\"").arg(f.XComboBox->itemText(row)),
                           picture,
                           list->visualRect(list->model()->index(row, 0)).adjusted(1, 1, -1, -1));
            f.XComboBox->hidePopup();
            for (QWidget* w : {static_cast<QWidget*>(f.EditX), static_cast<QWidget*>(f.SinXButton),
                               static_cast<QWidget*>(f.XComboBox)})
                checkTooltip(found, w);
            for (const auto kind : {MessageBox::Kind::Message, MessageBox::Kind::Error}) {
                MessageBox box(kind, QStringLiteral("'1..2' is not a valid floating point value."),
                               &f);
                box.show();
                QVERIFY(QTest::qWaitForWindowExposed(&box));
                box.okButton()->clearFocus(); // no focus frame around its caption
                const QImage shot = pictureOf(&box);
                const QString what = kind == MessageBox::Kind::Error
                                         ? QStringLiteral("error box")
                                         : QStringLiteral("message box");
                found.text(what, shot, box.textLabel()->geometry());
                QPushButton* ok = box.okButton();
                found.text(what + QStringLiteral(" OK"), shot,
                           buttonTextArea(ok).translated(ok->pos()));
            }
        } else {
            TForm2 close;
            TForm3 help;
            close.show();
            help.show();
            QVERIFY(QTest::qWaitForWindowExposed(&close));
            QVERIFY(QTest::qWaitForWindowExposed(&help));
            found.text(QStringLiteral("close window"), pictureOf(close.Memo1),
                       close.Memo1->viewport()->geometry());
            found.text(QStringLiteral("Finish"), pictureOf(close.FinishButton),
                       buttonTextArea(close.FinishButton));
            found.text(QStringLiteral("help window"), pictureOf(help.Memo1),
                       help.Memo1->viewport()->geometry());
        }
        QVERIFY2(found.failures.isEmpty(), qPrintable(found.failures.join(QLatin1Char('\n'))));
    }

    void marksShow_data() {
        QTest::addColumn<QString>("palette");
        for (const char* palette : kPalettes)
            QTest::newRow(palette) << palette;
    }

    // The focus caret or frame of every control that takes the focus, the
    // grid's lines and its selection, visible under every palette.
    void marksShow() {
        QFETCH(QString, palette);
        QApplication::setPalette(paletteNamed(palette));
        Findings found;
        {
            Calculator c;
            TForm1& f = c.form();
            putToUse(c);
            for (const ControlEntry& entry : kControls) {
                QWidget* control = entry.slot->get(f);
                if (!takesFocus(entry.kind()) || !control->isEnabled())
                    continue;
                QWidget* elsewhere = control == f.HelpButton
                                         ? static_cast<QWidget*>(f.FlowersButton)
                                         : static_cast<QWidget*>(f.HelpButton);
                checkFocusMark(found, control, elsewhere);
            }

            // Grid lines: the pixels just right of and below a step cell
            // (the cell's rectangle leaves them out) against the cell's
            // background; the selection against an unselected cell.
            f.HelpButton->setFocus();
            TStringGrid* grid = f.Table;
            const QPoint cells = grid->viewport()->geometry().topLeft();
            const QRect empty = grid->visualRect(grid->model()->index(3, 0)).translated(cells);
            grid->selectionModel()->select(grid->model()->index(2, 0),
                                           QItemSelectionModel::ClearAndSelect);
            const QRect selected = grid->visualRect(grid->model()->index(2, 0)).translated(cells);
            const QImage picture = pictureOf(grid);
            const QColor base = picture.pixelColor(empty.left() + 1, empty.top() + 1);
            found.mark(QStringLiteral("grid line"),
                       picture.pixelColor(empty.right() + 1, empty.center().y()), base,
                       kLineContrast);
            found.mark(QStringLiteral("grid line below"),
                       picture.pixelColor(empty.center().x(), empty.bottom() + 1), base,
                       kLineContrast);
            found.mark(QStringLiteral("grid selection"),
                       picture.pixelColor(selected.left() + 1, selected.top() + 1), base,
                       kMarkContrast, kClearColourDifference);
        }
        TForm2 close;
        close.show();
        QVERIFY(activate(&close));
        checkFocusMark(found, close.Memo1, close.FinishButton);
        checkFocusMark(found, close.FinishButton, close.Memo1);
        close.hide();
        TForm3 help;
        auto* other = new QPushButton(QStringLiteral("elsewhere"), &help);
        other->move(0, help.height() - 10);
        help.show();
        QVERIFY(activate(&help));
        checkFocusMark(found, help.Memo1, other);
        QVERIFY2(found.failures.isEmpty(), qPrintable(found.failures.join(QLatin1Char('\n'))));
    }

    void disabledButtonsLookOff_data() { marksShow_data(); }

    // Every button that is off at start ("s -> x" and "s -> y" among
    // them) looks fainter than on, under every palette.
    void disabledButtonsLookOff() {
        QFETCH(QString, palette);
        QApplication::setPalette(paletteNamed(palette));
        Findings found;
        Calculator c;
        TForm1& f = c.form();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus(); // no focus frame
        QVERIFY(!f.StoToXbutton->isEnabled() && !f.StoToYbutton->isEnabled());
        int disabled = 0;
        for (const ControlEntry& entry : kControls)
            if (QWidget* w = entry.slot->get(f);
                entry.kind() == ControlKind::Button && w->isVisible() && !w->isEnabled()) {
                ++disabled;
                checkDisabledButton(found, static_cast<QPushButton*>(w));
            }
        QVERIFY(disabled >= 2);
        QVERIFY2(found.failures.isEmpty(), qPrintable(found.failures.join(QLatin1Char('\n'))));
    }

    void radioMarksShow_data() { marksShow_data(); }

    // Which radio button is checked shows on the layout's panels, under
    // every palette: each of the four checked and unchecked.
    void radioMarksShow() {
        QFETCH(QString, palette);
        QApplication::setPalette(paletteNamed(palette));
        Findings found;
        Calculator c;
        TForm1& f = c.form();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus(); // no focus frame
        int radios = 0;
        for (const ControlEntry& entry : kControls)
            if (entry.kind() == ControlKind::RadioButton) {
                ++radios;
                checkRadioMarks(found, static_cast<QRadioButton*>(entry.slot->get(f)));
            }
        QCOMPARE(radios, 4);
        QVERIFY2(found.failures.isEmpty(), qPrintable(found.failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
