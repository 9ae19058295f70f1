// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers wired to the controls' events: each control's from its entry
// in the control table, and each transformation button's click to its row
// of the transformation table.
#include "core/tform1.h"

#include "core/transformation_table.h"
#include "window/control_table.h"

namespace vantorel {

void TForm1::ConnectHandlers() {
    auto on = [this](Handler& event, FormHandler handler) {
        if (handler != nullptr)
            event = [this, handler] {
                (this->*handler)();
            };
    };
    for (const ControlEntry& entry : kControls) {
        QWidget* control = entry.slot->get(*this);
        switch (entry.kind()) {
        case ControlKind::Edit: {
            auto* box = static_cast<TEdit*>(control);
            on(box->OnChange, entry.onChange);
            on(box->OnEnter, entry.onEnter);
            on(box->OnExit, entry.onExit);
            break;
        }
        case ControlKind::Memo:
            on(static_cast<TMemo*>(control)->OnChange, entry.onChange);
            break;
        case ControlKind::ComboBox:
            on(static_cast<TComboBox*>(control)->OnChange, entry.onChange);
            break;
        case ControlKind::Button:
            on(static_cast<TButton*>(control)->OnClick, entry.onClick);
            break;
        case ControlKind::RadioButton:
            on(static_cast<TRadioButton*>(control)->OnClick, entry.onClick);
            break;
        default:
            break;
        }
    }
    // A transformation's button runs its row.
    for (const Transformation& row : kTransformations)
        (this->*row.button)->OnClick = [this, &row] {
            Transform(row);
        };
}

} // namespace vantorel
