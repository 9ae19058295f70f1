// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/style.h"

#include "toolkit/contrast.h"
#include "toolkit/deferred_icon.h"

#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <array>
#include <optional>
#include <utility>

namespace vantorel {

namespace {

// Each text of a palette with the background it is drawn on.
constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 5> kTextPairs = {{
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
}};

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("windows"))) {}

    using QProxyStyle::polish;

    // Qt hands every application palette, the desktop's or one set by the
    // program, to the style before the windows use it. The texts of the
    // active and inactive groups are made to read on their backgrounds;
    // disabled texts keep the platform's greyed look.
    void polish(QPalette& palette) override {
        QProxyStyle::polish(palette);
        const QPalette original = palette;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (const auto& [text, background] : kTextPairs)
                if (const QColor ink =
                        textColourOn(original.color(group, background), original, group, text);
                    ink != original.color(group, text))
                    palette.setColor(group, text, ink);
    }

    using QProxyStyle::drawItemText;

    // A disabled button's caption is drawn flat, in its greyed colour
    // (greyedTextOn) on the button's face: less contrast than an enabled
    // caption's, where a high-contrast palette may give it a colour as
    // bright. The "windows" style etches it, with a copy in the palette's
    // light colour one pixel down and right; on a dark palette that copy
    // stands out more than the caption and makes the disabled button look
    // bolder than the enabled ones.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override {
        if (enabled || textRole != QPalette::ButtonText) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        const QColor face = palette.color(QPalette::Disabled, QPalette::Button);
        QPalette greyed = palette;
        greyed.setColor(
            palette.currentColorGroup(), QPalette::ButtonText,
            greyedTextOn(face, textColourOn(face, palette, QPalette::Active, QPalette::ButtonText),
                         palette.color(QPalette::Disabled, QPalette::ButtonText)));
        QProxyStyle::drawItemText(painter, rect, flags, greyed, true, text, textRole);
    }

    using QProxyStyle::drawPrimitive;

    // A radio button's indicator: a light centre with a dark mark on any
    // palette (radioMarkOn), so a checked button reads as checked on the
    // layout's own panels; the option's window colour is the panel's.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorRadioButton || option == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette& p = option->palette;
        const auto [centre, mark] = radioMarkOn(p.color(QPalette::Window), p.color(QPalette::Base),
                                                p.color(QPalette::Text));
        QStyleOption fitted(*option);
        fitted.palette.setColor(p.currentColorGroup(), QPalette::Base, centre);
        fitted.palette.setColor(p.currentColorGroup(), QPalette::Text, mark);
        QProxyStyle::drawPrimitive(element, &fitted, painter, widget);
    }

    using QProxyStyle::standardIcon;

    // The arrow of a menu bar's or tool bar's extension button, which shows
    // only when the items do not fit: read when it is first drawn. Qt makes
    // it with the menu bar, and it would be the first picture the program
    // reads before its window maps.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton &&
            which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // The option and the widget may be gone by then: the option is
        // copied, the widget asked for only while it stands.
        std::optional<QStyleOption> kept;
        if (option != nullptr)
            kept = *option;
        const QPointer<const QWidget> from(widget);
        const QPointer<QStyle> base(baseStyle());
        return deferredIcon([which, kept, from, base] {
            return base != nullptr ? base->standardIcon(which, kept ? &*kept : nullptr, from)
                                   : QIcon();
        });
    }

    // The grid lines: the palette's mid colour where it stands out from
    // the cells' background, else the first of its edge and text colours
    // that does.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        const int given = QProxyStyle::styleHint(hint, option, widget, returned);
        if (hint != SH_Table_GridLineColor || option == nullptr)
            return given;
        const QPalette& p = option->palette;
        const std::array<QColor, 4> others = {p.color(QPalette::Dark), p.color(QPalette::Light),
                                              p.color(QPalette::Shadow), p.color(QPalette::Text)};
        const QColor line = readableOn(p.color(QPalette::Base), QColor::fromRgba(QRgb(given)),
                                       others, kLineContrast);
        return static_cast<int>(line.rgba());
    }
};

} // namespace

QStyle* newProgramStyle() {
    return new ProgramStyle;
}

} // namespace vantorel
