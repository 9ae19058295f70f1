// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's colours: the layout's colours behind the controls, the
// window's own background, and every text on one of these in a colour that
// reads there (toolkit/contrast.h). Some of these colours are the desktop
// palette's, so all of them are set again when the palette changes.
#include "core/tform1.h"

#include "toolkit/contrast.h"
#include "window/control_table.h"

#include <QApplication>
#include <QScrollArea>
#include <array>

namespace vantorel {

namespace {

const QColor kSilver(192, 192, 192);
const QColor kMoneyGreen(192, 220, 192);

// Colours of the layout, in the palette in force.
QColor colourOf(Colour colour, const QPalette& palette) {
    switch (colour) {
    case Colour::Silver:
        return kSilver;
    case Colour::MoneyGreen:
        return kMoneyGreen;
    case Colour::Light3D:
    case Colour::ScrollBar: // the palette has no colour of its own for it
        return palette.color(QPalette::Midlight);
    case Colour::ButtonFace:
        return palette.color(QPalette::Button);
    case Colour::Default:
        break;
    }
    return {};
}

// Boxes show their colour behind the text; the others on their whole face.
QPalette::ColorRole colourRole(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::Memo ? QPalette::Base
                                                                  : QPalette::Window;
}

// The roles a control of the kind draws its texts in: a box its text, a
// panel's caption and a radio button their window text (which a panel
// hands on to the radio buttons on it), a frame's title the text colour.
std::span<const QPalette::ColorRole> textRoles(ControlKind kind) {
    static constexpr std::array<QPalette::ColorRole, 1> box{QPalette::Text};
    static constexpr std::array<QPalette::ColorRole, 1> face{QPalette::WindowText};
    static constexpr std::array<QPalette::ColorRole, 2> frame{QPalette::WindowText, QPalette::Text};
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::Memo:
        return box;
    case ControlKind::Panel:
    case ControlKind::RadioButton:
        return face;
    case ControlKind::RadioGroup:
        return frame;
    default:
        return {};
    }
}

// The layout's colour that a control's texts stand on: its own, or, for a
// frame or radio button without one, the colour of the panel it lies on.
Colour backgroundOf(const ControlEntry& entry) {
    if (entry.colour != Colour::Default || entry.parent == nullptr ||
        (entry.kind() != ControlKind::RadioGroup && entry.kind() != ControlKind::RadioButton))
        return entry.colour;
    for (const ControlEntry& panel : kControls)
        if (panel.slot->panel == entry.parent)
            return panel.colour;
    return Colour::Default;
}

} // namespace

void TForm1::ApplyColours() {
    ApplyBackground();
    for (const ControlEntry& entry : kControls)
        ApplyColoursOf(entry);
}

void TForm1::ApplyBackground() {
    const QPalette palette = QApplication::palette();

    // The window's background: the palette's, tinted a fifth of the way
    // towards its inactive highlight, also around the content of an
    // enlarged window.
    QColor background = palette.color(QPalette::Window);
    const QColor tint = palette.color(QPalette::Inactive, QPalette::Highlight);
    background.setRgb((background.red() * 4 + tint.red()) / 5,
                      (background.green() * 4 + tint.green()) / 5,
                      (background.blue() * 4 + tint.blue()) / 5);
    for (QWidget* area : {client_, scroller_->viewport()}) {
        QPalette colours;
        colours.setColor(QPalette::Window, background);
        area->setBackgroundRole(QPalette::Window);
        area->setPalette(colours);
        area->setAutoFillBackground(true);
    }
}

void TForm1::ApplyColoursOf(const ControlEntry& entry) {
    const Colour colour = backgroundOf(entry);
    if (colour == Colour::Default)
        return;
    // Built from the application's palette: only the roles set here are
    // the control's own, the others follow the palette.
    QWidget* control = entry.slot->get(*this);
    const QPalette::ColorRole role = colourRole(entry.kind());
    control->setPalette(withTextOn(QPalette(), role, colourOf(colour, QApplication::palette()),
                                   textRoles(entry.kind())));
    if (entry.colour != Colour::Default)
        control->setAutoFillBackground(true);
}

} // namespace vantorel
