// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The transformations of the scientific mode: logarithms, exponential,
// hyperbolic functions, factorial, and the normal probability with its
// inverse, driven through the window's buttons.
#include "fixture.h"
#include "one_operand.h"

#include "numbers/number_text.h"
#include "numbers/separator.h"

#include <QtTest>
#include <deque>

using namespace vantorel;
using namespace vantorel::testing;

namespace {

// The same message is expected for an operand of exactly 0, not just for negative ones: the rows
// "log 0" and "ln 0" below rely on it.
const char* const kLogMessage = "Cannot take the log of a negative number";
// The rows of the normal probability pin where this range ends: 0.000001 and 0.999999 still give a
// result, while 0.0000009 and 0.9999991 are refused with this text.
const char* const kFrequencyRange = "The cumulative frequency must be >0.000001 and <0.999999";

// Sets the decimal separator for one test and puts the point back after it.
class SeparatorForTest {
public:
    // The separator is a setting shared by the whole program, so a test that changed it without
    // this guard would alter what the later tests read and show.
    explicit SeparatorForTest(char32_t separator) { setDecimalSeparator(separator); }
    // Runs on a failed check too, since the QCOMPARE macros leave the test by a plain return. It
    // sets the point rather than the separator found at construction, so guards can't be nested.
    ~SeparatorForTest() { setDecimalSeparator(U'.'); }
    // A copy would put the point back when it is destroyed, while the first guard's test is still
    // running.
    SeparatorForTest(const SeparatorForTest&) = delete;
    SeparatorForTest& operator=(const SeparatorForTest&) = delete;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data first builds the
// table for the slot of the same name, which is then called once per row. Three tests work this
// way: their data slots describe one button click per row and runClick carries it out. The others
// build a Calculator themselves, because they need several clicks in one window or read their
// operands from reference tables.
class ScientificTest : public QObject {
    Q_OBJECT

private slots:
    // Builds the rows in groups, each with its own small helper: results on x, failing logarithms,
    // overflows, results on y, and operands that fail their check.
    void logarithmsExponentialHyperbolic_data() {
        addClickColumn();
        auto row = [](const char* name, const char* button, int unit, const char* x,
                      const char* shown, const char* action) {
            // The unit is 0 for radian, 1 for degree and 2 for grad. Fields left out keep the
            // defaults of the row type. C++20 wants the named fields in the order of their
            // declaration, so keep that order when adding one.
            addClickRow(name,
                        {.button = button, .x = x, .unit = unit, .newX = shown, .action = action});
        };
        // The common logarithm uses the six-digit factor 0.434295.
        row("log 10", "LogXButton", 0, "10", "1.00000119296185", "log(x)");
        // The error of the short factor grows with the logarithm. ln 10 times 0.434295 is
        // 1.00000119296185, and this row shows twice that, the next one three times. An exact 2
        // here would mean that the factor had changed.
        row("log 100", "LogXButton", 0, "100", "2.0000023859237", "log(x)");
        row("log 1000", "LogXButton", 0, "1000", "3.00000357888555", "log(x)");
        row("log 1", "LogXButton", 0, "1", "0", "log(x)");
        row("ln 1", "LnXButton", 0, "1", "0", "ln(x)");
        row("ln 10", "LnXButton", 0, "10", "2.30258509299405", "ln(x)");
        row("exp 1", "ExpXButton", 0, "1", "2.71828182845905", "exp(x)");
        row("exp 0", "ExpXButton", 0, "0", "1", "exp(x)");
        // A result too small for a double is shown as 0 and is no error, unlike one that is too
        // large.
        row("exp -1000", "ExpXButton", 0, "-1000", "0", "exp(x)");
        // The result rounds to the smallest positive double, 2^-1074. Below about -745.13 it would
        // round to 0.
        row("exp -745.1, a denormal", "ExpXButton", 0, "-745.1", "4.94065645841247E-324", "exp(x)");
        // Close to the upper end: the largest double is about e^709.7827, so this still fits and
        // the "exp 710" row further down overflows.
        row("exp 709.78", "ExpXButton", 0, "709.78", "1.79282279439452E308", "exp(x)");
        // Inside the zero cut the hyperbolic functions are exact.
        row("sinh 1e-17", "SinhXButton", 0, "1e-17", "0", "sinh(x)");
        row("cosh 1e-17", "CoshXButton", 0, "1e-17", "1", "cosh(x)");
        row("tanh 1e-17", "TanhXButton", 0, "1e-17", "0", "tanh(x)");
        // A negative argument inside the cut shows "0" as well, without a minus sign.
        row("sinh -1e-16", "SinhXButton", 0, "-1e-16", "0", "sinh(x)");
        row("sinh 5E-15 radian", "SinhXButton", 0, "5E-15", "5E-15", "sinh(x)");
        // The cut applies after the conversion to radian: 5E-15 degree is about 8.7E-17 radian and
        // counts as zero, while the same number in radian, one row up, is kept.
        row("sinh 5E-15 degree, inside the cut", "SinhXButton", 1, "5E-15", "0", "sinh(x)");
        // Small arguments keep every digit.
        row("sinh 1e-10", "SinhXButton", 0, "1e-10", "1E-10", "sinh(x)");
        // A plain difference of two exponentials in double precision would leave only about six
        // correct digits at this size, so these rows catch a return to that formula.
        row("tanh 1e-10", "TanhXButton", 0, "1e-10", "1E-10", "tanh(x)");
        row("tanh 1000", "TanhXButton", 0, "1000", "1", "tanh(x)");
        row("tanh -1000", "TanhXButton", 0, "-1000", "-1", "tanh(x)");
        // The last whole argument that works. e^11356 still fits the 80-bit extended type, whose
        // limit lies near e^11356.52, and the row "tanh 11357" below expects an overflow although
        // the result itself would be 1.
        row("tanh 11356", "TanhXButton", 0, "11356", "1", "tanh(x)");
        // e^710 is about 2.23E308 and exceeds the double range, but half of it fits. The halving
        // must therefore happen before the value is narrowed to double.
        row("cosh 710", "CoshXButton", 0, "710", "1.11699738308086E308", "cosh(x)");
        row("sinh 710", "SinhXButton", 0, "710", "1.11699738308086E308", "sinh(x)");
        // The argument follows the angle unit.
        row("sinh 30 radian", "SinhXButton", 0, "30", "5343237290762.23", "sinh(x)");
        // 30 degrees are 0.5236 radian, whose hyperbolic sine is 0.5479. In the next row 100 grad
        // are a right angle, 1.5708 radian, which gives 2.3013.
        row("sinh 30 degree", "SinhXButton", 1, "30", "0.54785347388804", "sinh(x)");
        row("sinh 100 grad", "SinhXButton", 2, "100", "2.30129890230729", "sinh(x)");
        row("cosh 0 degree", "CoshXButton", 1, "0", "1", "cosh(x)");

        // Logarithm of 0 or less: guarded, "failed", label and step.
        auto logFails = [](const char* name, const char* button, const char* x, const char* action,
                           double value) {
            // The operand passes its check and the logarithm then fails, so WorkValue is expected
            // to hold the operand. The action still carries the function's label, unlike in the
            // rows where the check itself fails.
            addClickRow(name, {.button = button,
                               .x = x,
                               .newX = "failed",
                               .message = kLogMessage,
                               .error = kFailedInTable,
                               .action = action,
                               .workValue = value});
        };
        logFails("log 0", "LogXButton", "0", "log(x)", 0);
        logFails("log -1", "LogXButton", "-1", "log(x)", -1);
        logFails("ln 0", "LnXButton", "0", "ln(x)", 0);
        logFails("ln -1", "LnXButton", "-1", "ln(x)", -1);
        // The target 'y' sends the click to the second box. The valid 5 in x shows that only the
        // box of the target is judged and overwritten.
        addClickRow("ln y 0, x untouched", {.button = "LnXButton",
                                            .x = "5",
                                            .y = "0",
                                            .target = 'y',
                                            .newY = "failed",
                                            .message = kLogMessage,
                                            .error = kFailedInTable,
                                            .action = "ln(y)"});
        addClickRow("log y -1, x untouched", {.button = "LogXButton",
                                              .x = "5",
                                              .y = "-1",
                                              .target = 'y',
                                              .newY = "failed",
                                              .message = kLogMessage,
                                              .error = kFailedInTable,
                                              .action = "log(y)"});

        // Overflow: nothing changes, WorkValue keeps the checked operand.
        auto overflows = [](const char* name, const char* button, const char* x, double value) {
            // With no newX the box is expected to keep its text, and steps is 0 because an
            // overflow logs nothing, whereas a logarithm of 0 or less does log its step.
            addClickRow(
                name,
                {.button = button, .x = x, .error = kOverflow, .steps = 0, .workValue = value});
        };
        overflows("exp 710", "ExpXButton", "710", 710);
        // e^711 / 2 is about 3.04E308, above the largest double of about 1.80E308. The argument
        // 710 still passes in the rows above.
        overflows("sinh 711", "SinhXButton", "711", 711);
        overflows("sinh -711", "SinhXButton", "-711", -711);
        overflows("cosh 711", "CoshXButton", "711", 711);
        overflows("tanh 11357", "TanhXButton", "11357", 11357);
        overflows("tanh 20000", "TanhXButton", "20000", 20000);
        overflows("tanh -20000", "TanhXButton", "-20000", -20000);

        // The y labels; x stays as it is.
        auto onY = [](const char* name, const char* button, const char* y, const char* shown,
                      const char* action) {
            // x holds a 7 that would give a valid result of its own, so a button that worked on
            // the wrong box would be noticed.
            addClickRow(name, {.button = button,
                               .x = "7",
                               .y = y,
                               .target = 'y',
                               .newY = shown,
                               .action = action});
        };
        onY("y log 100", "LogXButton", "100", "2.0000023859237", "log(y)");
        onY("y ln 1", "LnXButton", "1", "0", "ln(y)");
        onY("y exp 1", "ExpXButton", "1", "2.71828182845905", "exp(y)");
        onY("y sinh 30", "SinhXButton", "30", "5343237290762.23", "sinh(y)");
        onY("y cosh 0", "CoshXButton", "0", "1", "cosh(y)");
        onY("y tanh 1000", "TanhXButton", "1000", "1", "tanh(y)");

        // A failed check: its message, no label, still a step; the
        // hyperbolic functions leave GonioUsed alone even then.
        auto unchecked = [](const char* name, const char* button, char target, int unit,
                            const char* message, const char* action) {
            // Without a function label the action column is left with the name of the angle unit:
            // "degree" for unit 1, "grad" for unit 2 and nothing for radian.
            addClickRow(name, {.button = button,
                               .x = "",
                               .target = target,
                               .unit = unit,
                               .message = message,
                               .action = action});
        };
        unchecked("log of empty x", "LogXButton", 'x', 0, kNotX, "");
        unchecked("ln of empty y", "LnXButton", 'y', 0, kNotY, "");
        // The exponential doesn't depend on the angle unit, yet the unit's name is expected in its
        // failed step too.
        unchecked("exp of empty x", "ExpXButton", 'x', 1, kNotX, "degree");
        unchecked("sinh of empty x", "SinhXButton", 'x', 1, kNotX, "degree");
        unchecked("cosh of empty y", "CoshXButton", 'y', 2, kNotY, "grad");
        unchecked("tanh of empty x", "TanhXButton", 'x', 0, kNotX, "");
        // Text that can't be converted brings two reports, the conversion error and the message of
        // the operand check. An empty box brings only the message.
        addClickRow("log of two separators",
                    {.button = "LogXButton",
                     .x = "1.2.3",
                     .message = kNotX,
                     .error = "'1.2.3' is not a valid floating point value.",
                     .action = ""});
    }

    void logarithmsExponentialHyperbolic() { runClick(); }

    // Covers the order of decisions for a factorial: the operand is rounded to a 64-bit integer, 0
    // and 1 are answered at once, and only then do fractions count as a reason to refuse.
    void factorial_data() {
        addClickColumn();
        auto gives = [](const char* name, char target, const char* v, const char* shown) {
            // For y the operand goes to the second box and x gets a 4, which has a factorial of
            // its own. A nullptr for newX or newY means that the box keeps its text.
            const bool x = target == 'x';
            addClickRow(name, {.button = "nFactXButton",
                               .x = x ? v : "4",
                               .y = x ? "" : v,
                               .target = target,
                               .newX = x ? shown : nullptr,
                               .newY = x ? nullptr : shown,
                               .action = x ? "x !" : "y !"});
        };
        gives("0", 'x', "0", "1");
        gives("1", 'x', "1", "1");
        gives("5", 'x', "5", "120");
        // A fraction is accepted as long as it rounds to 0 or 1, so 0.3, 1.4 and -0.5 all give 1.
        // Halves go to the even neighbour, which is why 0.5 becomes 0.
        gives("0.3 rounds to 0", 'x', "0.3", "1");
        gives("0.5 rounds to 0", 'x', "0.5", "1");
        gives("1.4 rounds to 1", 'x', "1.4", "1");
        gives("-0.5 rounds to 0", 'x', "-0.5", "1");
        gives("20", 'x', "20", "2.43290200817664E18");
        // To fifteen digits 170! is 7.25741561530800E306, and the zeros at the end are dropped.
        gives("170, the extended product", 'x', "170", "7.257415615308E306");
        gives("y 5", 'y', "5", "120");
        gives("y 0", 'y', "0", "1");

        auto refuses = [](const char* name, char target, const char* v, const char* why) {
            const bool x = target == 'x';
            // Static, because the rows are used only after this function has returned. Adding to a
            // deque leaves its earlier elements where they are, so the pointers already handed out
            // stay valid.
            static std::deque<QByteArray> texts; // the rows point into these
            // The target letter fills each %1 and the reason fills %2, as in "Cannot calculate the
            // x! (x-factorial) value because x is negative".
            texts.push_back(
                QStringLiteral("Cannot calculate the %1! (%1-factorial) value because %1 %2")
                    .arg(QChar::fromLatin1(target), QString::fromLatin1(why))
                    .toUtf8());
            // A refusal logs no step, while an operand that fails its check, as in the last rows
            // of this table, does.
            addClickRow(name, {.button = "nFactXButton",
                               .x = x ? v : "4",
                               .y = x ? "" : v,
                               .target = target,
                               .message = texts.back().constData(),
                               .steps = 0});
        };
        refuses("-0.6 rounds to -1", 'x', "-0.6", "is negative");
        refuses("-3", 'x', "-3", "is negative");
        // The lowest 64-bit integer still rounds and is then refused as negative. -1E19 below
        // can't be rounded at all and ends in an error instead.
        refuses("-2^63", 'x', "-9223372036854775808", "is negative");
        refuses("1.5 rounds to 2", 'x', "1.5", "is not an integer");
        // 2.5 rounds to the even 2, which differs from the operand, and the same comparison
        // catches 1.5 against 2.
        refuses("2.5 rounds to 2", 'x', "2.5", "is not an integer");
        // This is the double next to 2, so the comparison with the rounded value must be exact,
        // without a tolerance.
        refuses("a hair above 2", 'x', "2.0000000000000004", "is not an integer");
        // 170.5 rounds to the even 170, which is within the limit, so the reason given is the
        // fraction and not the size.
        refuses("170.5", 'x', "170.5", "is not an integer");
        refuses("171", 'x', "171", "is greater than 170");
        refuses("10000000000", 'x', "10000000000", "is greater than 170");
        refuses("y -0.6", 'y', "-0.6", "is negative");
        refuses("y 2.5", 'y', "2.5", "is not an integer");
        refuses("y 171", 'y', "171", "is greater than 170");

        // Beyond the 64-bit range the rounding itself is invalid.
        addClickRow("1E19", {.button = "nFactXButton", .x = "1E19", .error = kInvalid, .steps = 0});
        addClickRow("-1E19",
                    {.button = "nFactXButton", .x = "-1E19", .error = kInvalid, .steps = 0});
        // A failed check still logs a step.
        addClickRow("empty x", {.button = "nFactXButton", .message = kNotX, .action = ""});
        addClickRow("empty y, degree", {.button = "nFactXButton",
                                        .x = "4",
                                        .target = 'y',
                                        .unit = 1,
                                        .message = kNotY,
                                        .action = "degree"});
        addClickRow("two separators", {.button = "nFactXButton",
                                       .x = "1.2.3",
                                       .message = kNotX,
                                       .error = "'1.2.3' is not a valid floating point value.",
                                       .action = ""});
    }

    void factorial() { runClick(); }

    void normalProbability_data() {
        addClickColumn();
        // Both handlers leave WorkValue (0 in a fresh window) alone.
        auto gives = [](const char* name, const char* button, char target, const char* v,
                        const char* shown) {
            const bool x = target == 'x';
            // Wrapped in a QByteArray so that the characters are compared. Two plain char pointers
            // would be compared by address.
            const bool forward = QByteArray(button) == "NormXbutton";
            addClickRow(name, {.button = button,
                               .x = x ? v : "3",
                               .y = x ? "" : v,
                               .target = target,
                               .newX = x ? shown : nullptr,
                               .newY = x ? nullptr : shown,
                               .action = forward ? (x ? "prob(x)" : "prob(y)")
                                                 : (x ? "x(prob)" : "y(prob)"),
                               .workValue = 0.0});
        };
        // The result is the area to the right of the operand, so it falls as the operand grows: 0
        // gives 0.5, 1.96 gives 0.025 and -1.96 gives 0.975. The leading blank stands where a
        // minus sign would go.
        gives("prob 0", "NormXbutton", 'x', "0", " 0.50000");
        gives("prob 1", "NormXbutton", 'x', "1", " 0.15865");
        gives("prob 1.96", "NormXbutton", 'x', "1.96", " 0.02500");
        gives("prob -1.96", "NormXbutton", 'x', "-1.96", " 0.97500");
        gives("prob 3", "NormXbutton", 'x', "3", " 0.00135");
        // The limits -5 and 5 are accepted. The area beyond 5 is about 0.0000003 and vanishes in
        // five decimals.
        gives("prob 5", "NormXbutton", 'x', "5", " 0.00000");
        gives("prob -5", "NormXbutton", 'x', "-5", " 1.00000");
        gives("prob of y 1.96", "NormXbutton", 'y', "1.96", " 0.02500");
        gives("x of 0.025", "InvNormXbutton", 'x', "0.025", " 1.96000");
        gives("x of 0.975", "InvNormXbutton", 'x', "0.975", "-1.96000");
        // The inverse answers in steps of 0.0001, so the fifth decimal is 0: the exact value
        // 1.64485 appears as 1.64490.
        gives("x of 0.05", "InvNormXbutton", 'x', "0.05", " 1.64490");
        gives("x of 0.1", "InvNormXbutton", 'x', "0.1", " 1.28160");
        gives("x of 0.3", "InvNormXbutton", 'x', "0.3", " 0.52440");
        gives("x of 0.5", "InvNormXbutton", 'x', "0.5", " 0.00000");
        gives("x of 0.000001", "InvNormXbutton", 'x', "0.000001", " 4.75370");
        gives("x of 0.999999", "InvNormXbutton", 'x', "0.999999", "-4.75370");
        gives("x of y 0.025", "InvNormXbutton", 'y', "0.025", " 1.96000");

        // Refusals: a message; only the frequency range empties the box.
        auto refuses = [](const char* name, const char* button, char target, const char* v,
                          const char* message, bool empties) {
            const bool x = target == 'x';
            // An empty text for newX or newY means that the box must be cleared, and nullptr that
            // it keeps what was typed. At most one of them is set, for the box of the target.
            addClickRow(name, {.button = button,
                               .x = x ? v : "3",
                               .y = x ? "" : v,
                               .target = target,
                               .newX = x && empties ? "" : nullptr,
                               .newY = !x && empties ? "" : nullptr,
                               .message = message,
                               .steps = 0,
                               .workValue = 0.0});
        };
        const char* const outOfRangeX = "The value of X must be > -5 and < +5)";
        const char* const outOfRangeY = "The value of Y must be > -5 and < +5)";
        const char* const notRealX = "The value of X is not a valid real";
        const char* const notRealY = "The value of Y is not a valid real";
        refuses("prob 5.0001", "NormXbutton", 'x', "5.0001", outOfRangeX, false);
        refuses("prob -5.0001", "NormXbutton", 'x', "-5.0001", outOfRangeX, false);
        refuses("prob of y 5.0001", "NormXbutton", 'y', "5.0001", outOfRangeY, false);
        refuses("prob of 1.2.3", "NormXbutton", 'x', "1.2.3", notRealX, false);
        refuses("prob of y 1.2.3", "NormXbutton", 'y', "1.2.3", notRealY, false);
        refuses("prob of empty x", "NormXbutton", 'x', "", notRealX, false);
        // Written like a number but beyond the double range of about 1.8E308, so it is reported as
        // no valid real and not as outside -5 to 5.
        refuses("prob of 1E400", "NormXbutton", 'x', "1E400", notRealX, false);
        refuses("x of 1.2.3", "InvNormXbutton", 'x', "1.2.3", notRealX, false);
        refuses("x of y abc", "InvNormXbutton", 'y', "abc", notRealY, false);
        refuses("x of 0", "InvNormXbutton", 'x', "0", kFrequencyRange, true);
        refuses("x of 1", "InvNormXbutton", 'x', "1", kFrequencyRange, true);
        refuses("x of -0.2", "InvNormXbutton", 'x', "-0.2", kFrequencyRange, true);
        refuses("x of 0.0000009", "InvNormXbutton", 'x', "0.0000009", kFrequencyRange, true);
        refuses("x of 0.9999991", "InvNormXbutton", 'x', "0.9999991", kFrequencyRange, true);
        refuses("x of y 0", "InvNormXbutton", 'y', "0", kFrequencyRange, true);
        refuses("x of y 1.5", "InvNormXbutton", 'y', "1.5", kFrequencyRange, true);
    }

    void normalProbability() { runClick(); }

    // There and back: the five-decimal text, with its leading blank, is read
    // again; each direction logs its own step.
    void probabilityThereAndBack() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.EditX->SetText(QStringLiteral("1.96"));
        f.EditY->SetText(QStringLiteral("2"));
        c.click(f.NormXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral(" 0.02500"));
        c.click(f.InvNormXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral(" 1.96000"));
        QVERIFY(c.boxes.messages.isEmpty());
        QVERIFY(c.boxes.errors.isEmpty());
        // The column holds the step number padded to six characters, then x and y as they stand
        // after the click, then the label. y is carried along though it took no part.
        QCOMPARE(c.column(1), (QStringList{"     1", " 0.02500", "2", "prob(x)", ""}));
        QCOMPARE(c.column(2), (QStringList{"     2", " 1.96000", "2", "x(prob)", ""}));
        QCOMPARE(f.EditY->text(), QStringLiteral("2"));
    }

    // Under a comma separator the results carry the comma, and both the
    // comma and the point are read.
    void probabilityWithDecimalComma() {
        // Declared before the window, so it is destroyed after it and the comma stays in force for
        // the window's whole life.
        SeparatorForTest comma(U',');
        Calculator c;
        setDecimalSeparator(U','); // the window starts with the point
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.EditX->SetText(QStringLiteral("1.96"));
        c.click(f.NormXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral(" 0,02500"));
        c.click(f.InvNormXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral(" 1,96000"));
        f.EditX->SetText(QStringLiteral("-1,96"));
        c.click(f.NormXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral(" 0,97500"));
        c.click(f.InvNormXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral("-1,96000"));
        QVERIFY(c.boxes.messages.isEmpty());
        QVERIFY(c.boxes.errors.isEmpty());
        QCOMPARE(c.unit.StepCount, 4);
        // Shows that none of the clicks switched the separator back, on which the texts compared
        // above depend.
        QCOMPARE(decimalSeparator(), U',');
    }

    // A text that is no number is reported by the probability handlers
    // themselves: unlike the operand check they disable nothing.
    void notARealDisablesNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("onX");
        QTest::newRow("x -> prob") << "NormXbutton" << true;
        QTest::newRow("prob -> x") << "InvNormXbutton" << true;
        QTest::newRow("y -> prob") << "NormXbutton" << false;
        QTest::newRow("prob -> y") << "InvNormXbutton" << false;
    }

    void notARealDisablesNothing() {
        QFETCH(QString, button);
        QFETCH(bool, onX);
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        TEdit* box = onX ? f.EditX : f.EditY;
        box->SetText(QStringLiteral("1.2.3"));
        // x is the target in a fresh window, so only the y rows have to switch.
        if (!onX)
            c.click(f.RadioButton2);
        // Collects the state of every widget in the group, so that the comparison after the click
        // notices a change in any of them, not just in the button clicked.
        auto enabledStates = [&f] {
            QList<bool> states;
            for (QWidget* w : widgetsOf(f, disableGroup()))
                states << w->isEnabled();
            return states;
        };
        const QList<bool> before = enabledStates();
        // If the buttons were off from the start, equal states before and after would prove
        // nothing.
        QVERIFY(f.NormXbutton->isEnabled() && f.InvNormXbutton->isEnabled());
        c.click(f.findChild<TButton*>(button));
        QCOMPARE(c.boxes.messages, QStringList{onX ? "The value of X is not a valid real"
                                                   : "The value of Y is not a valid real"});
        QCOMPARE(enabledStates(), before);
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(box->text(), QStringLiteral("1.2.3"));
        if (onX) {
            // Whereas the operand check of x turns the x buttons off.
            c.click(f.LogXButton);
            // The same text in the same box does disable buttons through the operand check, which
            // shows that the comparison above could have failed.
            QVERIFY(!f.NormXbutton->isEnabled());
        }
    }

    // Every transformation that the reference table of exponential,
    // logarithms and hyperbolic functions holds, through the window in
    // radian, against values worked out in 320-bit arithmetic; every
    // function of the table has its transformation.
    void matchesHighPrecisionReference() {
        const auto rows = readTable(VANTOREL_UNARY_REFERENCE);
        const std::set<std::string> functions = functionsOf(rows);
        Calculator c;
        c.click(c->ScRadioButton);
        QStringList problems;
        std::set<std::string> swept;
        for (const Transformation& row : transformationRows()) {
            // An empty name marks a transformation that this table doesn't cover, and it is
            // skipped.
            const std::string name = referenceName(row, reference::kUnary);
            if (name.empty())
                continue;
            const auto tally = sweepFunction(c, rows, name.c_str(), row.name);
            // Keeps a nearly empty sweep from passing unnoticed.
            QVERIFY2(tally.cases > 200, row.name);
            swept.insert(name);
            // Every text is that of the correctly rounded result.
            problems << tally.faults << tally.differences;
        }
        // Fails when the table holds a function that no transformation swept, which the loop alone
        // wouldn't show.
        QVERIFY(swept == functions);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Both probability directions through the window against the tables of
    // C(a) and of the grid search worked out independently: "x -> prob" of
    // a >= 0 shows 1 - C(a), "prob -> x" of P > 0.5 shows -g.
    void probabilityMatchesReference() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        QStringList problems;
        auto check = [&](TButton* button, const std::string& operand, long double result,
                         int line) {
            // The sweep logs well over a thousand steps in one window, so the table is emptied
            // each time the count reaches 200.
            if (c.unit.StepCount >= 200)
                c.click(f.ClrTableButton);
            f.EditX->SetText(QString::fromStdString(operand));
            c.click(button);
            const QString expected = QString::fromStdString(fixedText(result, U'.'));
            // Differences are collected instead of ending the test, so one run lists them all. The
            // line number is that of the reference table.
            if (f.EditX->text() != expected || !c.boxes.messages.isEmpty())
                problems << QStringLiteral("line %1 (%2): shown %3, expected %4")
                                .arg(line)
                                .arg(QString::fromStdString(operand), f.EditX->text(), expected);
            // Otherwise one message would count against every operand that follows.
            c.boxes.clear();
        };
        int forward = 0;
        int stride = 0;
        for (const auto& row : readTable(VANTOREL_NORMAL_C_REFERENCE)) {
            const double a = number(row.words.at(0));
            // The stride counts only rows inside the range, because the earlier conditions end the
            // test first. Every fourth of those is used, beginning with the first.
            if (a < 0 || a > 5 || stride++ % 4 != 0)
                continue;
            // The operand is typed exactly as the table writes it. Subtracting from 1.0L works in
            // long double, so nothing is rounded to double before the five decimals are formed.
            check(f.NormXbutton, row.words.at(0), 1.0L - number(row.words.at(1)), row.line);
            ++forward;
        }
        int inverse = 0;
        stride = 0;
        for (const auto& row : readTable(VANTOREL_NORMAL_INVERSE_REFERENCE)) {
            const double P = number(row.words.at(0));
            if (P < 0.5 || P > 0.999999 || stride++ % 5 != 0)
                continue;
            const double g = number(row.words.at(1));
            // At exactly 0.5 the value is passed on without negation, since a negated zero could
            // be expected as "-0.00000" while the window shows " 0.00000".
            check(f.InvNormXbutton, row.words.at(0), P > 0.5 ? -g : g, row.line);
            ++inverse;
        }
        qInfo() << "x -> prob:" << forward << "arguments; prob -> x:" << inverse << "arguments";
        // These minimums make sure that the filters and strides left enough rows to test.
        QVERIFY(forward > 400);
        QVERIFY(inverse > 1000);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Every factorial from 0 to 170: the text of the extended product.
    void factorialMatchesAscendingProduct() {
        const auto rows = readTable(VANTOREL_FACTORIAL_REFERENCE);
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        SweepTally tally;
        for (const auto& row : rows)
            sweepOne(c, f.nFactXButton, row, row.words.at(0), number(row.words.at(1)),
                     number(row.words.at(2)), ShownValue::Extended, tally);
        qInfo().noquote() << tally.summary(QStringLiteral("factorial"));
        // 0 to 170 inclusive makes 171 cases, so a missing or extra row in the table is noticed.
        QCOMPARE(tally.cases, 171);
        QVERIFY2(tally.faults.isEmpty(), qPrintable(tally.faults.join('\n')));
    }
};

// Supplies main, which creates the application object and runs the tests. The moc file has to be
// included after the class because Q_OBJECT is used in a source file here, not in a header.
QTEST_MAIN(ScientificTest)
#include "scientific_test.moc"
