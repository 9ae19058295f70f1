// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The contrast rule without any window: WCAG 2 contrast ratios against
// published values, and the colour chosen for a text, a disabled text and
// a line on a background, under light, dark and high-contrast palettes.
#include "toolkit/contrast.h"

#include <QtTest>
#include <array>

using namespace vantorel;

namespace {

const QColor kMoneyGreen(192, 220, 192);

// A palette with the given colours in every group.
QPalette paletteWith(std::initializer_list<std::pair<QPalette::ColorRole, const char*>> colours,
                     const char* disabledText) {
    QPalette palette(Qt::lightGray);
    for (const auto& [role, name] : colours)
        palette.setColor(role, QColor(QLatin1String(name)));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(QLatin1String(disabledText)));
    return palette;
}

// Qt's own default colours, of qt6ct's "darker" scheme, and a black-on-white
// high-contrast palette with dark red disabled texts.
QPalette light() {
    return paletteWith({{QPalette::WindowText, "#000000"},
                        {QPalette::Text, "#000000"},
                        {QPalette::ButtonText, "#000000"},
                        {QPalette::Base, "#ffffff"},
                        {QPalette::Window, "#efefef"},
                        {QPalette::Button, "#efefef"}},
                       "#bebebe");
}

QPalette dark() {
    return paletteWith({{QPalette::WindowText, "#ffffff"},
                        {QPalette::Text, "#ffffff"},
                        {QPalette::ButtonText, "#ffffff"},
                        {QPalette::Base, "#3d3d3d"},
                        {QPalette::Window, "#222020"},
                        {QPalette::Button, "#424245"}},
                       "#808080");
}

QPalette highContrast() {
    return paletteWith({{QPalette::WindowText, "#000000"},
                        {QPalette::Text, "#000000"},
                        {QPalette::ButtonText, "#000000"},
                        {QPalette::Base, "#ffffff"},
                        {QPalette::Window, "#ffffff"},
                        {QPalette::Button, "#ffffff"}},
                       "#600000");
}

QPalette paletteNamed(const QString& name) {
    if (name == QLatin1String("dark"))
        return dark();
    if (name == QLatin1String("high contrast"))
        return highContrast();
    return light();
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // Values as WCAG's own examples and the common checkers give them.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("#777 on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("#595959 on white") << QColor("#595959") << QColor(Qt::white) << 7.0;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
        QTest::newRow("#008000 on white") << QColor("#008000") << QColor(Qt::white) << 5.14;
        QTest::newRow("white on money green") << QColor(Qt::white) << kMoneyGreen << 1.47;
        QTest::newRow("#bebebe on money green") << QColor("#bebebe") << kMoneyGreen << 1.26;
    }

    // Either way round, to the two decimals the published values have.
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(vantorel::contrastRatio(a, b) * 100) / 100, ratio);
        QCOMPARE(vantorel::contrastRatio(b, a), vantorel::contrastRatio(a, b));
    }

    void luminance() {
        QCOMPARE(relativeLuminance(Qt::black), 0.0);
        QCOMPARE(relativeLuminance(Qt::white), 1.0);
        // sRGB 128 is 21.6 % of white's light, the weights sum to one.
        QVERIFY(std::abs(relativeLuminance(QColor(128, 128, 128)) - 0.2159) < 1e-4);
        QVERIFY(std::abs(relativeLuminance(Qt::green) - 0.7152) < 1e-12);
    }

    // The preferred colour where it reads; else the first candidate that
    // does; else black or white, whichever contrasts more.
    void readableOn() {
        const QColor grey("#777777"); // black 4.69:1, white 4.48:1 on it
        const std::array<QColor, 2> candidates = {QColor("#ffffff"), QColor("#202020")};
        QCOMPARE(vantorel::readableOn(kMoneyGreen, Qt::black, candidates), QColor(Qt::black));
        QCOMPARE(vantorel::readableOn(kMoneyGreen, Qt::white, candidates), QColor("#202020"));
        QCOMPARE(vantorel::readableOn(grey, Qt::white, {}), QColor(Qt::black));
        QCOMPARE(vantorel::readableOn(QColor("#303030"), QColor("#404040"), {}), QColor(Qt::white));
        // A line needs less: Qt's default mid grey on white (1.97:1) is
        // kept, the dark scheme's on its base (1.10:1) is not.
        const std::array<QColor, 2> edges = {QColor("#302f2e"), QColor("#979797")};
        QCOMPARE(vantorel::readableOn(Qt::white, QColor("#b8b8b8"), edges, kLineContrast),
                 QColor("#b8b8b8"));
        QCOMPARE(vantorel::readableOn(QColor("#3d3d3d"), QColor("#4a4947"), edges, kLineContrast),
                 QColor("#979797"));
        QCOMPARE(vantorel::readableOn(Qt::white, QColor("#b8b8b8"), {}), QColor(Qt::black));
    }

    void textOnTheLabelColour_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("disabled");
        // Light: the palette's black stays; its disabled grey (1.26:1) is
        // replaced by black faded to 3:1.
        QTest::newRow("light") << "light" << QColor(Qt::black) << QColor("#6c7b6c");
        // Dark: white does not read on green, the palette's dark base does;
        // the palette's disabled grey keeps 2.68:1 and stays.
        QTest::newRow("dark") << "dark" << QColor("#3d3d3d") << QColor("#808080");
        // High contrast: black, and the palette's dark red for disabled.
        QTest::newRow("high contrast") << "high contrast" << QColor(Qt::black) << QColor("#600000");
    }

    // The texts of a label box on its fixed green, as the window sets them.
    void textOnTheLabelColour() {
        QFETCH(QString, palette);
        QFETCH(QColor, text);
        QFETCH(QColor, disabled);
        QPalette p = paletteNamed(palette);
        p.setResolveMask(0); // as the application's palette comes
        const std::array<QPalette::ColorRole, 1> roles = {QPalette::Text};
        const QPalette label = withTextOn(p, QPalette::Base, kMoneyGreen, roles);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(label.color(group, QPalette::Base), kMoneyGreen);
        QCOMPARE(label.color(QPalette::Active, QPalette::Text), text);
        QCOMPARE(label.color(QPalette::Inactive, QPalette::Text), text);
        QCOMPARE(label.color(QPalette::Disabled, QPalette::Text), disabled);
        QVERIFY(vantorel::contrastRatio(text, kMoneyGreen) >= kTextContrast);
        QVERIFY(vantorel::contrastRatio(disabled, kMoneyGreen) >= kDisabledTextContrast);
        // Only the roles asked for are the label's own.
        QVERIFY(label.isBrushSet(QPalette::Active, QPalette::Text));
        QVERIFY(!label.isBrushSet(QPalette::Active, QPalette::WindowText));
    }

    // A disabled text: greyed against the enabled one and still legible.
    void disabledText_data() {
        QTest::addColumn<QColor>("enabled");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<bool>("kept");
        QTest::newRow("legible grey") << QColor(Qt::black) << QColor("#707070") << true;
        QTest::newRow("hue apart") << QColor(Qt::black) << QColor("#600000") << true;
        QTest::newRow("too faint") << QColor(Qt::black) << QColor("#bebebe") << false;
        QTest::newRow("as the enabled text") << QColor("#202020") << QColor("#202020") << false;
        QTest::newRow("more contrast than enabled")
            << QColor("#505050") << QColor(Qt::black) << false;
        QTest::newRow("white on a light background")
            << QColor("#3d3d3d") << QColor(Qt::white) << false;
    }

    void disabledText() {
        QFETCH(QColor, enabled);
        QFETCH(QColor, preferred);
        QFETCH(bool, kept);
        const QColor chosen = disabledTextOn(kMoneyGreen, enabled, preferred);
        if (kept) {
            QCOMPARE(chosen, preferred);
            return;
        }
        // Faded from the enabled text to just above 3:1.
        const double contrast = vantorel::contrastRatio(chosen, kMoneyGreen);
        QVERIFY2(contrast >= kGreyedTextContrast && contrast < kGreyedTextContrast + 0.2,
                 qPrintable(QString::number(contrast)));
        QVERIFY(vantorel::contrastRatio(chosen, enabled) >= kDistinctTexts);
    }

    // A disabled button's caption on its face: the platform's grey, however
    // faint, where it is fainter than the enabled caption and apart from it.
    void greyedText_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("enabled");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Qt's faint grey")
            << QColor("#efefef") << QColor(Qt::black) << QColor("#bebebe") << true;
        QTest::newRow("dark palette")
            << QColor("#424245") << QColor(Qt::white) << QColor("#808080") << true;
        QTest::newRow("cyan as bright as white")
            << QColor(Qt::black) << QColor(Qt::white) << QColor("#9fffff") << false;
        QTest::newRow("brighter than the enabled caption")
            << QColor(Qt::black) << QColor("#c0c0c0") << QColor(Qt::white) << false;
    }

    void greyedText() {
        QFETCH(QColor, face);
        QFETCH(QColor, enabled);
        QFETCH(QColor, preferred);
        QFETCH(bool, kept);
        const QColor chosen = greyedTextOn(face, enabled, preferred);
        if (kept) {
            QCOMPARE(chosen, preferred);
            return;
        }
        const double contrast = vantorel::contrastRatio(chosen, face);
        QVERIFY2(contrast >= kGreyedTextContrast && contrast < kGreyedTextContrast + 0.2,
                 qPrintable(QString::number(contrast)));
    }

    // A radio button's indicator on its panel: a light centre that is no
    // darker than the panel, and a dark mark of 4.5:1 on it.
    void radioMark_data() {
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("centre");
        QTest::addColumn<QColor>("mark");
        QTest::newRow("light palette")
            << QColor("#cacaca") << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::white)
            << QColor(Qt::black);
        QTest::newRow("white on black")
            << QColor("#1c1c1c") << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::white)
            << QColor(Qt::black);
        QTest::newRow("dark palette") << QColor("#5e5c5b") << QColor("#3d3d3d") << QColor(Qt::white)
                                      << QColor(Qt::white) << QColor("#3d3d3d");
        QTest::newRow("centre darker than silver")
            << QColor(192, 192, 192) << QColor("#a0a0a0") << QColor(Qt::black) << QColor(Qt::white)
            << QColor(Qt::black);
        QTest::newRow("mark too faint")
            << QColor("#cacaca") << QColor(Qt::white) << QColor("#c0c0c0") << QColor(Qt::white)
            << QColor(Qt::black);
    }

    void radioMark() {
        QFETCH(QColor, panel);
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, centre);
        QFETCH(QColor, mark);
        const RadioMarkColours chosen = radioMarkOn(panel, base, text);
        QCOMPARE(chosen.centre, centre);
        QCOMPARE(chosen.mark, mark);
    }
};

QTEST_APPLESS_MAIN(ContrastTest)
#include "contrast_test.moc"
