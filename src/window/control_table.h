// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of the main window, one entry each (control_entry.h says
// what an entry holds). The window is built from these entries (layout.cpp)
// and so are its object names, tab order and handler wiring; the tests read
// them too. The transformation buttons' entries come from their rows in
// transformation_buttons.h.
//
// The order of the entries is the order of creation, which is also the
// stacking order: a later control lies above an earlier one.
#pragma once

#include "window/control_entry.h"
#include "window/control_set.h"
#include "window/transformation_buttons.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace vantorel {

namespace detail {

// Every control but the transformation buttons.
inline constexpr ControlEntry kFixedControls[] = {
    // Pictures first: every control lies above them.
    {VANTOREL_CONTROL(Flower1Image), .place = {568, 0, 118, 33},
     .text = u":/images/flower_wide.jpg", .spoken = u"flowers"},
    {VANTOREL_CONTROL(Flower3Image), .place = {0, 52, 97, 65}, .text = u":/images/flower_small.jpg",
     .spoken = u"flowers"},
    {VANTOREL_CONTROL(flower2Image), .place = {8, 0, 113, 38}, .text = u":/images/flower_wide.jpg",
     .spoken = u"flowers"},
    {VANTOREL_CONTROL(Image1), .place = {565, 368, 121, 85}, .text = u":/images/flower_bed.jpg",
     .spoken = u"flowers"},
    {VANTOREL_CONTROL(Image3), .place = {435, 368, 121, 85}, .text = u":/images/flower_tall.jpg",
     .spoken = u"flowers"},
    {VANTOREL_CONTROL(Image2), .place = {305, 368, 121, 85}, .text = u":/images/flower_bed.jpg",
     .spoken = u"flowers"},

    {VANTOREL_CONTROL(ResultMemo), .place = {152, 288, 161, 24}, .font = {13, Weight::Bold},
     .colour = Colour::Light3D, .tab = 0, .readOnly = true,
     .hint = u"here the result of the (x,y) operations is displayed", .spoken = u"result z",
     .onChange = &TForm1::ResultMemoChange},
    {VANTOREL_CONTROL(MoveToXButton), .place = {152, 320, 81, 25}, .font = {16}, .tab = 1,
     .text = u"z -> x", .onClick = &TForm1::MoveToXButtonClick},
    {VANTOREL_CONTROL(MoveToYButton), .place = {240, 320, 73, 25}, .font = {16}, .tab = 2,
     .text = u"z -> y", .onClick = &TForm1::MoveToYButtonClick},

    {VANTOREL_CONTROL(OprerationsPanel), .place = {152, 240, 401, 42}, .colour = Colour::Silver,
     .tab = 3, .spoken = u"two-operand operations"},
    {VANTOREL_CONTROL(PlusButton), .parent = &TForm1::OprerationsPanel, .place = {8, 8, 73, 24},
     .font = {17}, .tab = 3, .text = u"x + y", .onClick = &TForm1::PlusButtonClick},
    {VANTOREL_CONTROL(MinusButton), .parent = &TForm1::OprerationsPanel, .place = {88, 8, 73, 24},
     .font = {17}, .tab = 2, .text = u"x - y", .onClick = &TForm1::MinusButtonClick},
    {VANTOREL_CONTROL(MultiplyButton), .parent = &TForm1::OprerationsPanel,
     .place = {168, 8, 73, 24}, .font = {17}, .tab = 1, .text = u"x * y",
     .hint = u"x multiplied with y", .onClick = &TForm1::MultiplyButtonClick},
    {VANTOREL_CONTROL(DivideButton), .parent = &TForm1::OprerationsPanel, .place = {248, 8, 65, 24},
     .font = {16}, .tab = 0, .text = u"x \u00F7 y", .hint = u"x divided by y",
     .onClick = &TForm1::DivideButtonClick},
    {VANTOREL_CONTROL(XtoPowerYButton), .parent = &TForm1::OprerationsPanel,
     .place = {320, 8, 73, 24}, .font = {16}, .tab = 4, .text = u"x ^ y",
     .hint = u"x to the power y", .onClick = &TForm1::XtoPowerYButtonClick},

    {VANTOREL_CONTROL(TransfXPanel), .place = {152, 48, 401, 185}, .colour = Colour::Silver,
     .tab = 4, .spoken = u"transformations"},
    {VANTOREL_CONTROL(EditX), .parent = &TForm1::TransfXPanel, .place = {8, 8, 233, 24},
     .font = {13, Weight::Bold}, .colour = Colour::ButtonFace, .tab = 0,
     .hint = u"write here the value of x", .spoken = u"x", .onChange = &TForm1::EditXChange,
     .onEnter = &TForm1::EditXEnter, .onExit = &TForm1::EditXExit},
    {VANTOREL_CONTROL(EditY), .parent = &TForm1::TransfXPanel, .place = {8, 40, 233, 24},
     .font = {13, Weight::Bold}, .colour = Colour::ButtonFace, .tab = 24,
     .hint = u"write here the value of y", .spoken = u"y", .onChange = &TForm1::EditYChange,
     .onEnter = &TForm1::EditYEnter, .onExit = &TForm1::EditYExit},
    {VANTOREL_CONTROL(CX_Button), .parent = &TForm1::TransfXPanel, .place = {248, 8, 33, 25},
     .font = {11}, .tab = 22, .text = u"Cx", .onClick = &TForm1::CX_ButtonClick},
    {VANTOREL_CONTROL(ClearXButton), .parent = &TForm1::TransfXPanel, .place = {288, 8, 41, 25},
     .font = {13}, .tab = 7, .text = u"clr x", .onClick = &TForm1::ClearXButtonClick},
    {VANTOREL_CONTROL(CY_button), .parent = &TForm1::TransfXPanel, .place = {248, 40, 33, 25},
     .font = {11}, .tab = 25, .text = u"Cy", .onClick = &TForm1::CY_ButtonClick},
    {VANTOREL_CONTROL(ClearYbutton), .parent = &TForm1::TransfXPanel, .place = {288, 40, 41, 25},
     .font = {13}, .tab = 26, .text = u"clr y", .onClick = &TForm1::ClearYButtonClick},
    {VANTOREL_CONTROL(XComboBox), .parent = &TForm1::TransfXPanel, .place = {248, 96, 57, 21},
     .font = {11}, .tab = 20, .text = u"radian\ndegree\ngrad", .hint = u"units for angles",
     .spoken = u"angle unit", .onChange = &TForm1::XComboBoxChange},
    {VANTOREL_CONTROL(Edit6), .parent = &TForm1::TransfXPanel, .place = {312, 96, 81, 24},
     .font = {13}, .colour = Colour::MoneyGreen, .tab = 27, .text = u" <- angle unit",
     .readOnly = true, .spoken = u"angle unit label"},

    {VANTOREL_CONTROL(TransfXMemo), .place = {0, 124, 145, 105}, .font = {16},
     .colour = Colour::MoneyGreen, .tab = 5,
     .text = u"\n   transformation      \n        of x or y", .readOnly = true,
     .spoken = u"transformation target"},
    {VANTOREL_CONTROL(Table), .place = {144, 360, 134, 108}, .font = {11}, .tab = 6,
     .spoken = u"tracking table"},
    {VANTOREL_CONTROL(ClrTableButton), .place = {0, 424, 137, 25}, .font = {16}, .tab = 7,
     .text = u"clear table", .onClick = &TForm1::ClrTableButtonClick},

    {VANTOREL_CONTROL(Panel1), .place = {564, 40, 129, 316}, .colour = Colour::ScrollBar, .tab = 8,
     .spoken = u"keypad"},
    {VANTOREL_CONTROL(Memo1), .parent = &TForm1::Panel1, .place = {20, 8, 89, 65}, .font = {11},
     .colour = Colour::MoneyGreen, .tab = 14,
     .text = u"Enter values via \nkeyboard or via\nkey panel below", .readOnly = true,
     .spoken = u"keypad hint"},
    {VANTOREL_CONTROL(RadioGroup1), .parent = &TForm1::Panel1, .place = {20, 78, 89, 55},
     .font = {11}, .tab = 11, .text = u"Select", .spoken = u"entry target"},
    {VANTOREL_CONTROL(RadioButton1), .parent = &TForm1::Panel1, .place = {36, 96, 57, 17},
     .font = {11}, .tab = 12, .text = u"Enter X", .checked = true,
     .onClick = &TForm1::RadioButton1Click},
    {VANTOREL_CONTROL(RadioButton2), .parent = &TForm1::Panel1, .place = {36, 112, 65, 17},
     .font = {11}, .tab = 13, .text = u"Enter Y", .onClick = &TForm1::RadioButton1Click},
    {VANTOREL_CONTROL(Button1), .parent = &TForm1::Panel1, .place = {20, 150, 25, 25}, .font = {11},
     .tab = 0, .text = u"1", .onClick = &TForm1::Button1Click},
    {VANTOREL_CONTROL(Button2), .parent = &TForm1::Panel1, .place = {52, 150, 25, 25}, .font = {11},
     .tab = 1, .text = u"2", .onClick = &TForm1::Button2Click},
    {VANTOREL_CONTROL(Button3), .parent = &TForm1::Panel1, .place = {84, 150, 25, 25}, .font = {11},
     .tab = 2, .text = u"3", .onClick = &TForm1::Button3Click},
    {VANTOREL_CONTROL(Button4), .parent = &TForm1::Panel1, .place = {20, 184, 25, 25}, .font = {11},
     .tab = 3, .text = u"4", .onClick = &TForm1::Button4Click},
    {VANTOREL_CONTROL(Button5), .parent = &TForm1::Panel1, .place = {52, 184, 25, 25}, .font = {11},
     .tab = 4, .text = u"5", .onClick = &TForm1::Button5Click},
    {VANTOREL_CONTROL(Button6), .parent = &TForm1::Panel1, .place = {84, 184, 25, 25}, .font = {11},
     .tab = 5, .text = u"6", .onClick = &TForm1::Button6Click},
    {VANTOREL_CONTROL(Button7), .parent = &TForm1::Panel1, .place = {20, 216, 25, 25}, .font = {11},
     .tab = 6, .text = u"7", .onClick = &TForm1::Button7Click},
    {VANTOREL_CONTROL(Button8), .parent = &TForm1::Panel1, .place = {52, 216, 25, 25}, .font = {11},
     .tab = 7, .text = u"8", .onClick = &TForm1::Button8Click},
    {VANTOREL_CONTROL(Button9), .parent = &TForm1::Panel1, .place = {84, 216, 25, 25}, .font = {11},
     .tab = 8, .text = u"9", .onClick = &TForm1::Button9Click},
    {VANTOREL_CONTROL(Button13), .parent = &TForm1::Panel1, .place = {36, 248, 25, 25},
     .font = {19, Weight::Bold}, .tab = 16, .text = u".", .onClick = &TForm1::Button13Click},
    {VANTOREL_CONTROL(Button10), .parent = &TForm1::Panel1, .place = {68, 248, 25, 25},
     .font = {11}, .tab = 9, .text = u"0", .onClick = &TForm1::Button10Click},
    {VANTOREL_CONTROL(Button11), .parent = &TForm1::Panel1, .place = {4, 284, 55, 25},
     .font = {11, Weight::Plain, Face::Arial}, .tab = 10, .text = u"Clear last",
     .onClick = &TForm1::Button11Click},
    {VANTOREL_CONTROL(Button12), .parent = &TForm1::Panel1, .place = {64, 284, 60, 25},
     .font = {11, Weight::Plain, Face::Arial}, .tab = 15, .text = u"Clear x or y",
     .onClick = &TForm1::Button12Click},

    {VANTOREL_CONTROL(HelpButton), .place = {504, 0, 41, 38}, .font = {13}, .tab = 9,
     .text = u"Help", .onClick = &TForm1::HelpButtonClick},

    {VANTOREL_CONTROL(Panel2), .place = {232, 0, 265, 38}, .tab = 10, .text = u"Panel2",
     .spoken = u"mode"},
    {VANTOREL_CONTROL(RadioGroup2), .parent = &TForm1::Panel2, .place = {8, 2, 249, 30},
     .colour = Colour::ButtonFace, .tab = 0, .spoken = u"calculator mode"},
    {VANTOREL_CONTROL(ElRadioButton), .parent = &TForm1::Panel2, .place = {16, 12, 121, 17},
     .font = {11}, .colour = Colour::ButtonFace, .tab = 2, .text = u"Elementary mode",
     .checked = true, .onClick = &TForm1::ElRadioButtonClick},
    {VANTOREL_CONTROL(ScRadioButton), .parent = &TForm1::Panel2, .place = {144, 12, 105, 17},
     .font = {11}, .colour = Colour::ButtonFace, .tab = 1, .text = u"Scientific mode",
     .onClick = &TForm1::ScRadioButtonClick},

    // Beneath Button14, and never turned on: the exchange runs through the button.
    {VANTOREL_CONTROL(InterChangeMemo), .place = {488, 54, 57, 59}, .font = {15, Weight::Bold},
     .colour = Colour::MoneyGreen, .tab = 11, .text = u" x -> y\n y -> x", .readOnly = true,
     .startsOff = true, .spoken = u"exchange label"},
    {VANTOREL_CONTROL(MoveToStorButton), .place = {320, 320, 73, 25}, .font = {16}, .tab = 12,
     .text = u"z -> s", .onClick = &TForm1::MoveToStorButtonClick},
    {VANTOREL_CONTROL(StorEdit), .place = {320, 288, 145, 21}, .colour = Colour::Light3D, .tab = 13,
     .readOnly = true, .spoken = u"store s"},
    {VANTOREL_CONTROL(StoToYbutton), .place = {472, 320, 81, 25}, .font = {16}, .tab = 14,
     .text = u"s -> y", .onClick = &TForm1::StoToYbuttonClick},
    {VANTOREL_CONTROL(StoToXbutton), .place = {400, 320, 65, 25}, .font = {16}, .tab = 15,
     .text = u"s -> x", .onClick = &TForm1::StoToXbuttonClick},
    {VANTOREL_CONTROL(FlowersButton), .place = {152, 0, 73, 38}, .font = {13}, .tab = 16,
     .text = u"Flowers", .onClick = &TForm1::FlowersButtonClick},
    {VANTOREL_CONTROL(ClearAllButton), .place = {24, 332, 89, 29}, .font = {16}, .tab = 17,
     .text = u"clear all", .onClick = &TForm1::ClearAllButtonClick},
    {VANTOREL_CONTROL(Button14), .place = {488, 56, 57, 57}, .font = {13}, .tab = 18,
     .text = u"  x -> y    y -> x", .wordWrap = true, .onClick = &TForm1::InterChangeMemoClick},

    {VANTOREL_CONTROL(Edit2), .place = {0, 288, 145, 28}, .font = {16},
     .colour = Colour::MoneyGreen, .tab = 19, .text = u"        result (z)", .readOnly = true,
     .spoken = u"result label"},
    {VANTOREL_CONTROL(Edit3), .place = {0, 240, 145, 28}, .font = {16},
     .colour = Colour::MoneyGreen, .tab = 20, .text = u"   (x,y) operations", .readOnly = true,
     .spoken = u"operations label"},
    {VANTOREL_CONTROL(Edit4), .place = {104, 88, 41, 24}, .font = {13, Weight::Bold},
     .colour = Colour::MoneyGreen, .tab = 21, .text = u"   Y", .readOnly = true,
     .spoken = u"y label"},
    {VANTOREL_CONTROL(Edit5), .place = {104, 56, 41, 24}, .font = {13, Weight::Bold},
     .colour = Colour::MoneyGreen, .tab = 22, .text = u"   X", .readOnly = true,
     .spoken = u"x label"},
    {VANTOREL_CONTROL(Edit7), .place = {0, 376, 137, 28}, .font = {16},
     .colour = Colour::MoneyGreen, .tab = 23, .text = u"  tracking table", .readOnly = true,
     .spoken = u"tracking table label"},
    {VANTOREL_CONTROL(Edit8), .place = {472, 288, 81, 24}, .font = {13},
     .colour = Colour::MoneyGreen, .tab = 24, .text = u" <-  store (s)", .readOnly = true,
     .spoken = u"store label"},
};

// The entry of a transformation's button, from its row.
constexpr ControlEntry buttonEntry(const TransformationButton& row) {
    // A field not named here keeps its default, so a transformation button has no colour of its
    // own, starts enabled and carries no handler in its entry. The names must stay in the order in
    // which ControlEntry declares its members, or the initialiser does not compile. A row with an
    // empty startCaption shows its caption for x, and a non-empty one is shown instead of it.
    return {.name = row.name,
            .slot = row.slot,
            .parent = &TForm1::TransfXPanel,
            .place = row.place,
            .font = {13},
            .tab = row.tab,
            .text = row.startCaption.empty() ? row.caption.x : row.startCaption,
            .hint = row.hint};
}

} // namespace detail

// The transformation buttons come last: they lie on the transformation
// panel, where no two controls overlap, so their place in the stacking
// order shows nowhere.
inline constexpr auto kControls = [] {
    // The two sizes are added when compiling, so the loops below fill the array exactly. No entry
    // is left with a null slot, which kind() would dereference.
    std::array<ControlEntry, std::size(detail::kFixedControls) + std::size(kTransformationButtons)>
        all{};
    // One counter runs on through both loops, so the first transformation button gets the place
    // right after the last fixed control. These places are the ControlIds: an entry put in the
    // middle shifts every id after it, so ids should be taken by name through VANTOREL_ID and not
    // written as numbers.
    std::size_t i = 0;
    // The written order is kept, because it decides the stacking and because tableIsSound() wants
    // each panel ahead of its children.
    for (const ControlEntry& entry : detail::kFixedControls)
        all[i++] = entry;
    // The parent of these buttons, TransfXPanel, is one of the fixed controls, so appending the
    // rows here also keeps the parent ahead of its children.
    for (const TransformationButton& row : kTransformationButtons)
        all[i++] = detail::buttonEntry(row);
    return all;
}();

inline constexpr std::size_t kControlCount = kControls.size();
// A ControlSet has two words of 64 bits, so it can hold the ids 0 to 127; id 128 would index a
// third word that does not exist. The same limit keeps every place within the eight bits of a
// ControlId, so the casts from std::size_t in this header lose nothing.
static_assert(kControlCount <= ControlSet::kCapacity);

// The place of a control's entry in the table; meant for constant
// expressions, where a name without an entry does not compile.
constexpr ControlId controlIndex(std::string_view name) {
    // The comparison is by text, since the string_view on the right turns the entry's name into
    // one too. The first match is the only one, because tableIsSound() refuses two entries with
    // the same name.
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (kControls[i].name == name)
            return static_cast<ControlId>(i);
    // In a constant expression, reaching a throw is a compile error, which is how a name without
    // an entry is caught. The function is constexpr and not consteval, so a call at run time is
    // possible too, and there an unknown name throws this string as an exception.
    throw "the control has no entry in the control table";
}

// Being consteval, this wrapper rules out the run-time case of controlIndex(): the search is done
// by the compiler, and an unknown name can only end in a compile error.
consteval ControlId controlId(std::string_view name) {
    return controlIndex(name);
}

// The place of a member's entry, checked when compiled: the member must
// exist and have an entry.
#define VANTOREL_ID(member)                                                                        \
    (static_cast<void>(&::vantorel::TForm1::member), ::vantorel::controlId(#member))

// The id is used as an index without a check, so it must be a place in kControls, as VANTOREL_ID
// and kTabChain give. The pointer is read from the form at each call, so the result is whatever
// the member holds at that moment. A const form still yields a widget that can be changed, which
// lets callers switch its state.
inline QWidget* controlOf(const TForm1& form, ControlId id) {
    return kControls[id].slot->get(form);
}

namespace detail {

// Appends the children of `parent` in their tab order; a panel's children
// come in the panel's turn.
template <std::size_t N>
constexpr void appendTabChain(PanelMember parent, std::array<ControlId, N>& chain,
                              std::size_t& size) {
    // Sized for the whole table, because the number of children is known only after the loop. Just
    // the first `count` places are valid; the rest are zeros, and zero is itself the id of the
    // first entry, so they must stay out of the sort and of the walk below.
    std::array<ControlId, kControlCount> children{};
    std::size_t count = 0;
    // A null parent picks the controls that lie directly on the window. An entry without a tab
    // place is skipped, and if it is a panel, its children are skipped with it, since they are
    // reached only through the panel.
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (kControls[i].parent == parent && kControls[i].tab != kNoTab)
            children[count++] = static_cast<ControlId>(i);
    // Entries stand in creation order, which can differ from the tab order: on OprerationsPanel
    // PlusButton comes first in the table with tab 3, while DivideButton has tab 0 and so leads
    // after sorting. std::sort leaves the order of equal keys open, which does not matter as long
    // as tableIsSound() forbids equal tab places under one parent.
    std::sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(count),
              [](ControlId a, ControlId b) { return kControls[a].tab < kControls[b].tab; });
    for (std::size_t i = 0; i < count; ++i) {
        const ControlEntry& child = kControls[children[i]];
        // A panel takes no place itself; its children are put where it would stand. On the window
        // ResultMemo (0), MoveToXButton (1) and MoveToYButton (2) are followed by OprerationsPanel
        // (3), so the chain goes on with DivideButton and the other four operations before
        // TransfXPanel (4) has its turn. The recursion ends because a parent must precede its
        // children in the table, so panels cannot contain each other in a circle.
        if (child.kind() == ControlKind::Panel)
            appendTabChain(child.slot->panel, chain, size);
        else if (takesFocus(child.kind()))
            chain[size++] = children[i];
    }
}

// This count ignores tab places and parents on purpose of comparison: it is reached independently
// of appendTabChain(), so kTabChain can hold the two results against each other.
consteval std::size_t focusableCount() {
    std::size_t count = 0;
    for (const ControlEntry& e : kControls)
        if (takesFocus(e.kind()))
            ++count;
    return count;
}

} // namespace detail

// Every control that takes the focus, in the order in which the Tab key
// visits them: the window's controls by their tab places, and a panel's
// controls, by theirs, when the panel's turn comes.
inline constexpr auto kTabChain = [] {
    // The array starts filled with zeros, and each zero is a valid id, so an unfilled place would
    // pass for the first entry of the table. The size check below rules that out.
    std::array<ControlId, detail::focusableCount()> chain{};
    std::size_t size = 0;
    detail::appendTabChain(nullptr, chain, size);
    // The chain comes out short when a focusable control has kNoTab, or when a panel above it has.
    // It cannot come out too long, since a control has one parent and is visited at most once.
    if (size != chain.size())
        throw "a control that takes the focus has no place in the tab order";
    return chain;
}();

namespace detail {

// Handlers are only forbidden here, never demanded: an entry with all four pointers null fits
// every kind. The transformation buttons rely on this, as their entries come without an onClick.
constexpr bool eventsFit(const ControlEntry& e) {
    switch (e.kind()) {
    // An edit box may have the other three events: EditX and EditY use onChange, onEnter and
    // onExit together.
    case ControlKind::Edit:
        return e.onClick == nullptr;
    case ControlKind::Memo:
    case ControlKind::ComboBox:
        return e.onClick == nullptr && e.onEnter == nullptr && e.onExit == nullptr;
    case ControlKind::Button:
    case ControlKind::RadioButton:
        return e.onChange == nullptr && e.onEnter == nullptr && e.onExit == nullptr;
    // Panels, radio groups, pictures and the grid take no handler at all. A kind newly added to
    // ControlKind also lands here, and its handlers are refused until it gets a case of its own.
    default:
        return e.onClick == nullptr && e.onChange == nullptr && e.onEnter == nullptr &&
               e.onExit == nullptr;
    }
}

consteval bool tableIsSound() {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlEntry& e = kControls[i];
        if (!eventsFit(e))
            throw "the control has no such event";
        // Comparing with the earlier entries only still covers each pair once. One side is made a
        // string_view so that the characters are compared; two plain `const char*` would be
        // compared by address.
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(kControls[j].name) == e.name)
                throw "the control has two entries";
        // A null parent means the window itself, so there is no panel to look for.
        if (e.parent != nullptr) {
            // The parent is a panel created earlier.
            bool found = false;
            // The slot of a control that is not a panel has a null `panel`, so this test works
            // only because e.parent is known not to be null here; otherwise any such control would
            // count as the parent. Stopping before i also keeps a panel from being its own parent.
            for (std::size_t j = 0; j < i; ++j)
                found = found || kControls[j].slot->panel == e.parent;
            if (!found)
                throw "the parent is no panel created before the control";
        }
        // Only controls of the same parent compete: OprerationsPanel has tab 3 on the window and
        // PlusButton has tab 3 on that panel. Gaps are allowed, since the places are only sorted,
        // and kNoTab is left out because several controls may share it.
        for (std::size_t j = 0; j < i; ++j)
            if (e.tab != kNoTab && kControls[j].parent == e.parent && kControls[j].tab == e.tab)
                throw "two controls of one parent share a tab place";
    }
    return true;
}

} // namespace detail

// The function has no path that returns false. A broken rule reaches a throw, the condition is
// then no constant expression, and compiling stops at the throw whose text names the rule.
static_assert(detail::tableIsSound());

} // namespace vantorel
