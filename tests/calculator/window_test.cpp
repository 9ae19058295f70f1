// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's look: places, sizes, parents, fonts, colours and
// hints, each from the control table and checked against rules that follow
// from the layout (no overlaps) and a few values worth a name; the
// reference pictures (tests/program) show the rest. The flower pictures.
// (The tab order has tab_order_test, the Edit menu edit_menu_test.)
#include "fixture.h"
#include "rows.h"

#include "window/control_table.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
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
    // Every control lies where its entry puts it, on its entry's parent, in
    // its entry's font; an entry without a font keeps the window's, 11
    // pixels bold.
    void placesAndFontsFromTheTable() {
        Calculator c;
        TForm1& f = c.form();
        for (const ControlEntry& entry : kControls) {
            QWidget* w = entry.slot->get(f);
            const QString name = QLatin1String(entry.name);
            const QRect place(entry.place.left, entry.place.top, entry.place.width,
                              entry.place.height);
            QVERIFY2(w->geometry() == place,
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, not where its entry puts it")
                                    .arg(name)
                                    .arg(w->x())
                                    .arg(w->y())
                                    .arg(w->width())
                                    .arg(w->height())));
            const bool own = entry.font.pixels != 0;
            QVERIFY2(w->font().pixelSize() == (own ? entry.font.pixels : 11), qPrintable(name));
            QVERIFY2(w->font().bold() == (own ? entry.font.weight == Weight::Bold : true),
                     qPrintable(name));
            QVERIFY2(QFontInfo(w->font()).family() == familyOf(entry.font.face), qPrintable(name));
        }
    }

    // No two controls of one parent overlap, but a radio group's frame and
    // the radio buttons inside it, the two entry radio buttons, which share
    // a row of pixels, and the interchange button over its label memo, both
    // over the right end of the transformation panel, where none of the
    // panel's controls lies; the later one lies above. Every control lies
    // within its parent.
    void noTwoControlsOverlap() {
        Calculator c;
        TForm1& f = c.form();
        for (std::size_t i = 0; i < kControlCount; ++i) {
            QWidget* later = kControls[i].slot->get(f);
            QVERIFY2(later->parentWidget()->rect().contains(later->geometry()),
                     qPrintable(later->objectName() + QStringLiteral(" reaches out of ") +
                                later->parentWidget()->objectName()));
            for (std::size_t j = 0; j < i; ++j) {
                QWidget* earlier = kControls[j].slot->get(f);
                if (earlier->parentWidget() != later->parentWidget() ||
                    !earlier->geometry().intersects(later->geometry()))
                    continue;
                const bool inFrame = kControls[j].kind() == ControlKind::RadioGroup &&
                                     earlier->geometry().contains(later->geometry());
                const bool overLabel = earlier == f.InterChangeMemo && later == f.Button14;
                const bool entryRadios =
                    earlier == f.RadioButton1 && later == f.RadioButton2 &&
                    earlier->geometry().intersected(later->geometry()).height() == 1;
                const bool overPanel = earlier == f.TransfXPanel &&
                                       (later == f.InterChangeMemo || later == f.Button14);
                QVERIFY2(inFrame || overLabel || entryRadios || overPanel,
                         qPrintable(later->objectName() + QStringLiteral(" overlaps ") +
                                    earlier->objectName()));
            }
        }
        for (QWidget* over :
             {static_cast<QWidget*>(f.InterChangeMemo), static_cast<QWidget*>(f.Button14)}) {
            const QRect onPanel = over->geometry().translated(-f.TransfXPanel->pos());
            for (QWidget* beneath :
                 f.TransfXPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(!beneath->geometry().intersects(onPanel),
                         qPrintable(beneath->objectName() + QStringLiteral(" lies beneath ") +
                                    over->objectName()));
        }
    }

    // Places and fonts worth a name: the operand box, a transformation
    // button (from its row), the narrower division button with its smaller
    // font, the keypad's large bold point and its wide Arial key, a control
    // in the window's font, the grid, and the interchange button, which
    // covers its memo but for the memo's top two pixels.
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
        row("EditX", "TransfXPanel", 8, 8, 233, 24, 13, true);
        row("PiXButton", "TransfXPanel", 320, 156, 73, 20, 13, false);
        row("DivideButton", "OprerationsPanel", 248, 8, 65, 24, 16, false);
        row("Button13", "Panel1", 36, 248, 25, 25, 19, true);
        row("Button12", "Panel1", 64, 284, 60, 25, 11, false);
        row("StorEdit", "Form1Client", 320, 288, 145, 21, 11, true);
        row("Table", "Form1Client", 144, 360, 134, 108, 11, false);
        row("TransfXPanel", "Form1Client", 152, 48, 401, 185, 11, true);
        row("Button14", "Form1Client", 488, 56, 57, 57, 13, false);
        row("InterChangeMemo", "Form1Client", 488, 54, 57, 59, 15, true);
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

    // Every control shows its entry's hint as its tooltip, and no other; the
    // hints stay when the captions follow the entry target.
    void hintsFromTheTable() {
        Calculator c;
        TForm1& f = c.form();
        for (bool targetY : {false, true}) {
            if (targetY)
                c.click(f.RadioButton2);
            for (const ControlEntry& entry : kControls) {
                QWidget* w = entry.slot->get(f);
                QCOMPARE(w->toolTip(), tableText(entry.hint));
                QCOMPARE(w->accessibleDescription(), tableText(entry.hint));
            }
        }
    }

    // Hints worth a name: the one without its x, the short one of the
    // square, the longest, the combo box's, a transformation's from its
    // row; and controls that show none.
    void hints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        auto row = [](const char* name, const char* hint) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(hint);
        };
        row("CosXButton", "cosinus of angle or y");
        row("SqrXButton", "x-squared");
        row("ResultMemo", "here the result of the (x,y) operations is displayed");
        row("XComboBox", "units for angles");
        row("ArcTanXButton", "angle (a) for tangent(a)= x or y");
        row("DivideButton", "x divided by y");
        row("EditY", "write here the value of y");
        row("PlusButton", "");
        row("PiXButton", "");
        row("StorEdit", "");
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
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
