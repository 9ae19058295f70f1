// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that decide without a window: which texts are usable, what the
// change, enter and mode rules turn on and off, the two button groups and
// the captions and labels for each entry target. Controls are named as the
// calculator names them and looked up in the control table; no window is
// built. The transformations are taken from their rows, so a new row is
// checked with the rest; a few named ones pin what the rows must say.
#include "expectations.h"
#include "rows.h"

#include "window/control_table.h"
#include "window/rules.h"

#include <QtTest>

using namespace vantorel;

namespace {

using testing::transformationRows;

ControlId idOf(std::string_view name) {
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (std::string_view(kControls[i].name) == name)
            return static_cast<ControlId>(i);
    qFatal("no control named %.*s", static_cast<int>(name.size()), name.data());
}

template <class Names> ControlSet setOf(const Names& names) {
    ControlSet set;
    for (std::string_view name : names)
        set.insert(idOf(name));
    return set;
}

using expected::text;

QStringList namesOf(const ControlSet& set) {
    QStringList names;
    set.forEach([&](ControlId id) { names << QString::fromLatin1(kControls[id].name); });
    return names;
}

// The buttons of the transformations that a mode offers.
ControlSet offeredIn(Offered offered) {
    ControlSet set;
    for (const TransformationButton& row : kTransformationButtons)
        if (row.offered == offered)
            set.insert(idOf(row.name));
    return set;
}

ControlSet childrenOf(PanelMember panel) {
    ControlSet set;
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (kControls[i].parent == panel)
            set.insert(static_cast<ControlId>(i));
    return set;
}

// The controls the rules name one by one, and the rest of the enable group:
// the scientific transformations, the angle unit and its label.
const ControlSet kClearX = setOf(expected::kClearXPair);
const ControlSet kClearY = setOf(expected::kClearYPair);
const ControlSet kElementary = setOf(expected::kElementaryTransformations);
const ControlSet kTwoOperand = setOf(expected::kTwoOperandButtons);
const ControlSet kMoves = setOf(expected::kMovesOfZ) | setOf(expected::kMovesOfS);
const ControlSet kScientific = offeredIn(Offered::Scientific) | setOf(expected::kAngleUnit);
const ControlId kInterchange = idOf(expected::kInterchange);

// A text for y: the text for x with exactly one letter x turned into y.
bool differsInTheOperandOnly(std::u16string_view forX, std::u16string_view forY) {
    const QString x = tableText(forX);
    const QString y = tableText(forY);
    if (x.size() != y.size())
        return false;
    qsizetype differences = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) {
            if (x[i] != QLatin1Char('x') || y[i] != QLatin1Char('y'))
                return false;
            ++differences;
        }
    return differences == 1;
}

enum class State { Unchanged, On, Off };

const char* nameOf(State state) {
    switch (state) {
    case State::On:
        return "on";
    case State::Off:
        return "off";
    case State::Unchanged:
        break;
    }
    return "unchanged";
}

// What a rule leaves a control as: off, then on, in that order.
State after(const Switches& s, ControlId id) {
    if (s.on.contains(id))
        return State::On;
    return s.off.contains(id) ? State::Off : State::Unchanged;
}

// Compares the state a rule leaves each control in with the expected one;
// every control of the table not named stays unchanged.
void verifyStates(const Switches& s, const std::vector<std::pair<ControlSet, State>>& expected) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        State want = State::Unchanged;
        for (const auto& [set, state] : expected)
            if (set.contains(id))
                want = state;
        QVERIFY2(after(s, id) == want, qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                      .arg(QLatin1String(kControls[id].name),
                                                           QLatin1String(nameOf(after(s, id))),
                                                           QLatin1String(nameOf(want)))));
    }
}

State onIf(bool on) {
    return on ? State::On : State::Off;
}

} // namespace

Q_DECLARE_METATYPE(Operand)
Q_DECLARE_METATYPE(Mode)

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void usableTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usable");
        for (const char* text : {"", ".", "-", "-."})
            QTest::addRow("'%s'", text) << QString::fromLatin1(text) << false;
        for (const char* text : {".5", "-.5", "5.", "-5", "0", "+", "1.2.", "failed", " ", "--",
                                 ".-", "-.-", "..", " -.", "-. "})
            QTest::addRow("'%s'", text) << QString::fromLatin1(text) << true;
    }

    void usableTexts() {
        QFETCH(QString, text);
        QFETCH(bool, usable);
        QCOMPARE(isUsable(text), usable);
    }

    // The two groups hold their controls (a group is switched in the order
    // of the control table, which shows nowhere), and besides them only the
    // buttons of transformations added since, which a mode may turn off.
    // The enable group is the clearing pairs, every transformation that a
    // mode may turn off, the interchange and the angle unit with its label;
    // the disable group holds exactly ten controls more, the two-operand and
    // the move buttons, which only their own rules turn on.
    void buttonGroups() {
        const ControlSet added = offeredIn(Offered::Elementary) | offeredIn(Offered::Scientific);
        for (const auto& [group, names] :
             {std::pair{disableGroup(), std::span<const std::string_view>(expected::kDisableGroup)},
              std::pair{enableGroup(),
                        std::span<const std::string_view>(expected::kEnableGroup)}}) {
            for (std::string_view name : names)
                QVERIFY2(group.contains(idOf(name)), name.data());
            // A lambda may not name a structured binding before C++20's
            // clang 16; a plain copy it may.
            const ControlSet members = setOf(names);
            group.forEach([&](ControlId id) {
                QVERIFY2(members.contains(id) || added.contains(id), kControls[id].name);
            });
        }
        QCOMPARE(namesOf(enableGroup()),
                 namesOf(kClearX | kClearY | kElementary | kScientific | ControlSet{kInterchange}));
        QCOMPARE(namesOf(disableGroup()), namesOf(enableGroup() | kTwoOperand | kMoves));
        QCOMPARE(namesOf(disableGroup()).size() - namesOf(enableGroup()).size(), 10);
        // The panel of the operations holds the two-operand buttons.
        QCOMPARE(namesOf(kTwoOperand), namesOf(childrenOf(&TForm1::OprerationsPanel)));
    }

    // What the rows must say of the modes: "x = pi" is never turned off,
    // elementary mode offers the four elementary transformations, and
    // every other transformation is scientific.
    void modesOfTheTransformations() {
        QCOMPARE(namesOf(offeredIn(Offered::Always)), QStringList{text(expected::kAlwaysOffered)});
        QCOMPARE(namesOf(offeredIn(Offered::Elementary)), namesOf(kElementary));
        for (std::string_view name : expected::kEnableGroup) {
            const ControlId id = idOf(name);
            if (!(kClearX | kClearY | kElementary | setOf(expected::kAngleUnit)).contains(id) &&
                id != kInterchange)
                QVERIFY2(offeredIn(Offered::Scientific).contains(id), name.data());
        }
    }

    // The state after a change of a box, by case: the changed box's text
    // usable or not, the mode, and whether the other box holds a usable text.
    void changeRule_data() {
        QTest::addColumn<Operand>("changed");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("other");
        for (Operand changed : {Operand::X, Operand::Y})
            for (Mode mode : {Mode::Elementary, Mode::Scientific})
                for (const char* text : {"2", "-", ""})
                    for (const char* other : {"3", "-."})
                        QTest::addRow("%s %s '%s', other '%s'", changed == Operand::X ? "x" : "y",
                                      mode == Mode::Scientific ? "scientific" : "elementary", text,
                                      other)
                            << changed << mode << QString::fromLatin1(text)
                            << QString::fromLatin1(other);
    }

    void changeRule() {
        QFETCH(Operand, changed);
        QFETCH(Mode, mode);
        QFETCH(QString, text);
        QFETCH(QString, other);
        const bool x = changed == Operand::X;
        const Switches s = operandChanged(changed, x ? text : other, x ? other : text, mode);
        const bool usable = isUsable(text);
        const bool scientific = mode == Mode::Scientific;
        const State othersIfUsable = scientific ? State::On : State::Unchanged;
        verifyStates(s, {
                            {x ? kClearX : kClearY, onIf(usable)},
                            {kElementary, onIf(usable)},
                            {x ? kClearY : kClearX, usable ? othersIfUsable : State::Off},
                            {kScientific, usable ? othersIfUsable : State::Off},
                            {kTwoOperand, onIf(usable)},
                            {kMoves, usable ? State::Unchanged : State::Off},
                            {{kInterchange}, onIf(usable || isUsable(other))},
                        });
        // An unusable text turns the interchange off first, whatever the
        // other box holds: a focused interchange button loses the focus.
        QCOMPARE(s.off.contains(kInterchange), !usable);
    }

    // Entering a box turns on, whatever its text: its clearing pair and the
    // elementary transformations, in scientific mode the whole enable group,
    // and the interchange when the other box holds a usable text.
    void enterRule_data() {
        QTest::addColumn<Operand>("entered");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        for (Operand entered : {Operand::X, Operand::Y})
            for (Mode mode : {Mode::Elementary, Mode::Scientific})
                for (const char* own : {"", "7"})
                    for (const char* other : {"", "-", "3"})
                        QTest::addRow(
                            "%s %s own '%s' other '%s'", entered == Operand::X ? "x" : "y",
                            mode == Mode::Scientific ? "scientific" : "elementary", own, other)
                            << entered << mode << QString::fromLatin1(own)
                            << QString::fromLatin1(other);
    }

    void enterRule() {
        QFETCH(Operand, entered);
        QFETCH(Mode, mode);
        QFETCH(QString, own);
        QFETCH(QString, other);
        const bool x = entered == Operand::X;
        const Switches s = operandEntered(entered, x ? own : other, x ? other : own, mode);
        QVERIFY(s.off.empty());
        const bool scientific = mode == Mode::Scientific;
        const State ifScientific = scientific ? State::On : State::Unchanged;
        verifyStates(
            s, {
                   {x ? kClearX : kClearY, State::On},
                   {kElementary, State::On},
                   {x ? kClearY : kClearX, ifScientific},
                   {kScientific, ifScientific},
                   {{kInterchange}, isUsable(other) || scientific ? State::On : State::Unchanged},
               });
    }

    void modes() {
        const Switches scientific = modeChosen(Mode::Scientific);
        QVERIFY(scientific.off.empty());
        verifyStates(scientific, {{kClearX | kClearY | kElementary | kScientific, State::On},
                                  {{kInterchange}, State::On}});
        // Elementary mode whatever the texts: the scientific controls, the
        // interchange and the moves off.
        const Switches elementary = modeChosen(Mode::Elementary);
        verifyStates(elementary, {{kScientific | kMoves, State::Off},
                                  {{kInterchange}, State::Off},
                                  {kClearX | kClearY | kElementary | kTwoOperand, State::On}});
    }

    // The hints of the angle functions follow their names: "sinus of angle
    // x or y", "hyperbolic sinus of angle x or y", "angle (a) for sinus(a)=
    // x or y"; the cosine's lacks its x, as the calculator has it.
    void angleFunctionHintsFollowTheirNames() {
        const QMap<QString, QString> words = {
            {"sin", "sinus"}, {"cos", "cosinus"}, {"tan", "tangent"}};
        int angleFunctions = 0;
        for (const Transformation& row : transformationRows()) {
            if (row.angle == AngleUnit::None)
                continue;
            ++angleFunctions;
            const QString name = tableText(row.label.x).remove(QStringLiteral("(x)"));
            QString expected;
            if (name.startsWith(QStringLiteral("arc")))
                expected = QStringLiteral("angle (a) for %1(a)= x or y").arg(words[name.mid(3)]);
            else if (name.endsWith(QLatin1Char('h')))
                expected =
                    QStringLiteral("hyperbolic %1 of angle x or y").arg(words[name.chopped(1)]);
            else if (name == QLatin1String("cos"))
                expected = QStringLiteral("cosinus of angle or y");
            else
                expected = QStringLiteral("%1 of angle x or y").arg(words[name]);
            QCOMPARE(tableText(buttonOf(row).hint), expected);
        }
        QVERIFY(angleFunctions >= 9); // six trigonometric, three hyperbolic
    }

    // The captions that follow the entry target belong to exactly the
    // transformation buttons: the buttons of the transformation panel but
    // the two clearing pairs.
    void captionsCoverTheTransformationButtons() {
        ControlSet captioned;
        for (const Transformation& row : transformationRows())
            captioned.insert(idOf(row.name));
        const ControlSet clearing = kClearX | kClearY;
        ControlSet transformations;
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto id = static_cast<ControlId>(i);
            if (kControls[id].parent == &TForm1::TransfXPanel &&
                kControls[id].kind() == ControlKind::Button && !clearing.contains(id))
                transformations.insert(id);
        }
        QCOMPARE(namesOf(captioned), namesOf(transformations));
    }

    // The y caption and label are the x ones with their one operand letter
    // changed; the start caption is the x caption but in the four places
    // where the calculator's own start captions differ.
    void captionsAndLabelsForEachTarget() {
        QStringList startDiffers;
        for (const expected::Captions& captions : expected::kCaptions)
            if (captions.atStart != captions.forX)
                startDiffers << text(captions.control);
        QCOMPARE(startDiffers.size(), 5); // four transformations and Button12
        for (const Transformation& row : transformationRows()) {
            const QString name = QString::fromLatin1(row.name);
            const TransformationButton& button = buttonOf(row);
            QVERIFY2(differsInTheOperandOnly(button.caption.x, button.caption.y), qPrintable(name));
            QVERIFY2(differsInTheOperandOnly(row.label.x, row.label.y), qPrintable(name));
            const QString start = tableText(kControls[idOf(row.name)].text);
            QVERIFY2((start != tableText(button.caption.x)) == startDiffers.contains(name),
                     qPrintable(name));
        }
        QCOMPARE(tableText(targetMemoText(Operand::X)).split(QLatin1Char('\n')),
                 expected::texts(expected::kTargetMemoForX));
        QCOMPARE(tableText(targetMemoText(Operand::Y)).split(QLatin1Char('\n')),
                 expected::texts(expected::kTargetMemoForY));
        // The captions as the calculator gives them.
        for (const expected::Captions& captions : expected::kCaptions) {
            QCOMPARE(tableText(kControls[idOf(captions.control)].text), text(captions.atStart));
            if (const Transformation* row = testing::rowNamed(captions.control)) {
                QCOMPARE(tableText(buttonOf(*row).caption.x), text(captions.forX));
                QCOMPARE(tableText(buttonOf(*row).caption.y), text(captions.forY));
            }
        }
        for (const expected::Captions& captions : expected::kCaptions)
            if (captions.control == "Button12") {
                QCOMPARE(tableText(clearKeyCaption(Operand::X)), text(captions.forX));
                QCOMPARE(tableText(clearKeyCaption(Operand::Y)), text(captions.forY));
            }
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules_test.moc"
