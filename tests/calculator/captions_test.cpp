// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry target and what shows it: the captions of the transformation
// buttons and the clearing key, and the memo beside the transformations,
// switched by the radio buttons and by entering a box.
#include "expectations.h"
#include "fixture.h"
#include "rows.h"

#include "window/control_table.h"

#include <QPushButton>
#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    // Every transformation button's caption, from its row (the start
    // caption from its control's entry), and then every caption as the
    // calculator gives it, the key that empties the target's box among
    // them: the four start captions that differ from the x captions, and
    // those whose y caption starts with its y.
    void captions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("forX");
        QTest::addColumn<QString>("forY");
        for (const TransformationButton& row : kTransformationButtons)
            QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                    << tableText(kControls[controlIndex(row.name)].text)
                                    << tableText(row.caption.x) << tableText(row.caption.y);
        for (const expected::Captions& captions : expected::kCaptions)
            QTest::addRow("%s as named", captions.control.data())
                << expected::text(captions.control) << expected::text(captions.atStart)
                << expected::text(captions.forX) << expected::text(captions.forY);
    }

    // Both ways of switching: the radio buttons and the enter rules.
    void captions() {
        QFETCH(QString, control);
        QFETCH(QString, atStart);
        QFETCH(QString, forX);
        QFETCH(QString, forY);
        Calculator c;
        TForm1& f = c.form();
        auto* button = f.findChild<QPushButton*>(control);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), atStart);
        c.click(f.RadioButton2);
        QCOMPARE(button->text(), forY);
        c.click(f.RadioButton1);
        QCOMPARE(button->text(), forX);
        c.click(f.EditY);
        QCOMPARE(button->text(), forY);
        c.click(f.EditX);
        QCOMPARE(button->text(), forX);
        // Entering the box of the current target rewrites the same captions.
        c.click(f.EditY);
        c.click(f.Button1);
        c.click(f.EditY);
        QCOMPARE(button->text(), forY);
    }

    void transformationMemo() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoAtStart));
        c.click(f.RadioButton2);
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoForY));
        c.click(f.EditX);
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoForX));
        c.click(f.EditX); // again: still exactly three lines
        c.click(f.RadioButton1);
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoForX));
    }

    void radioButtonsAreTheOnlyRecordOfTheTarget() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("2"));
        // Leaving x for a button or the other group does not change the
        // target; only entering y does.
        for (QWidget* w : {static_cast<QWidget*>(f.Button1), static_cast<QWidget*>(f.ScRadioButton),
                           static_cast<QWidget*>(f.ResultMemo), static_cast<QWidget*>(f.Table)}) {
            c.click(w);
            QVERIFY2(f.RadioButton1->isChecked(), qPrintable(w->objectName()));
        }
        c.click(f.SqrXButton); // transforms x, the target
        QCOMPARE(f.EditX->text(), QStringLiteral("441"));
        f.RadioButton2->setChecked(true); // the state alone decides
        QCOMPARE(f.PiXButton->text(), QStringLiteral(" y = pi"));
        c.click(f.PiXButton);
        QCOMPARE(f.EditY->text(), QStringLiteral("3.14159265358979"));
        QCOMPARE(f.EditX->text(), QStringLiteral("441"));
    }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
