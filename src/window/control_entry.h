// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What an entry of the control table says about a control of the main
// window: its member of TForm1 (and so its kind), parent, place, font,
// colour, place in the tab order, start text and state, hint, accessible
// name and event handlers. The entries themselves are in control_table.h,
// and those of the transformation buttons come from their rows in
// transformation_buttons.h.
//
// An entry names its control once, with VANTOREL_CONTROL(member): the
// member pointer and the name string both come from that one token, so a
// misspelt name does not compile.
#pragma once

#include "core/target_texts.h"
#include "core/tform1.h"
#include "toolkit/fonts.h"

#include <QString>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vantorel {

enum class ControlKind : std::uint8_t {
    Edit,
    Memo,
    Button,
    RadioButton,
    ComboBox,
    Panel,
    RadioGroup,
    Image,
    Grid,
};

// The kind of each control class.
template <typename T> consteval ControlKind kindOf() {
    if constexpr (std::is_same_v<T, TEdit>)
        return ControlKind::Edit;
    else if constexpr (std::is_same_v<T, TMemo>)
        return ControlKind::Memo;
    else if constexpr (std::is_same_v<T, TButton>)
        return ControlKind::Button;
    else if constexpr (std::is_same_v<T, TRadioButton>)
        return ControlKind::RadioButton;
    else if constexpr (std::is_same_v<T, TComboBox>)
        return ControlKind::ComboBox;
    else if constexpr (std::is_same_v<T, TPanel>)
        return ControlKind::Panel;
    else if constexpr (std::is_same_v<T, TRadioGroup>)
        return ControlKind::RadioGroup;
    else if constexpr (std::is_same_v<T, TImage>)
        return ControlKind::Image;
    else if constexpr (std::is_same_v<T, TStringGrid>)
        return ControlKind::Grid;
    else
        static_assert(sizeof(T) == 0, "a control class without a kind");
}

using PanelMember = TPanel* TForm1::*;

// Where the window keeps a control: reads and writes its member of TForm1.
struct ControlSlot {
    QWidget* (*get)(const TForm1&);
    void (*set)(TForm1&, QWidget*);
    ControlKind kind;
    PanelMember panel; // the member itself, for a panel; else none
};

template <auto Member> struct SlotOf {
    using Control =
        std::remove_pointer_t<std::remove_cvref_t<decltype(std::declval<const TForm1&>().*Member)>>;
    static QWidget* get(const TForm1& form) { return form.*Member; }
    static void set(TForm1& form, QWidget* control) {
        form.*Member = static_cast<Control*>(control);
    }
    static constexpr PanelMember panel() {
        if constexpr (std::is_same_v<Control, TPanel>)
            return Member;
        else
            return nullptr;
    }
    static constexpr ControlSlot slot = {&get, &set, kindOf<Control>(), panel()};
};

// The colours of the layout, by the names of the platform's colours.
enum class Colour : std::uint8_t {
    Default,    // the kind's own: the window colour for boxes, the button face for the rest
    Silver,     // RGB (192, 192, 192)
    MoneyGreen, // RGB (192, 220, 192), the label boxes
    Light3D,    // the light edge of 3-D frames
    ButtonFace, // the face of buttons
    ScrollBar,  // the trough of scroll bars
};

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

using FormHandler = void (TForm1::*)();

inline constexpr int kNoTab = -1;

struct ControlEntry {
    const char* name;
    const ControlSlot* slot;
    PanelMember parent = nullptr; // none: the window
    Place place{};
    FontChoice font{};
    Colour colour = Colour::Default;
    int tab = kNoTab; // place in the tab order among the parent's children
    // Caption, title or text; the lines of a memo and the items of a combo
    // box are separated by "\n"; for a picture, its resource.
    std::u16string_view text{};
    bool readOnly = false;
    bool checked = false;
    bool startsOff = false; // disabled from the start
    bool wordWrap = false;  // a button's caption wraps over several lines
    std::u16string_view hint{};
    std::u16string_view spoken{}; // the accessible name
    FormHandler onClick = nullptr;
    FormHandler onChange = nullptr;
    FormHandler onEnter = nullptr;
    FormHandler onExit = nullptr;

    constexpr ControlKind kind() const { return slot->kind; }
};

#define VANTOREL_CONTROL(member)                                                                   \
    .name = #member, .slot = &::vantorel::SlotOf<&::vantorel::TForm1::member>::slot

// A read-only box in money green only shows a fixed text.
constexpr bool isLabelBox(const ControlEntry& e) {
    return e.readOnly && e.colour == Colour::MoneyGreen;
}

constexpr bool takesFocus(ControlKind kind) {
    return kind != ControlKind::Panel && kind != ControlKind::RadioGroup &&
           kind != ControlKind::Image;
}

} // namespace vantorel
