# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Operand entry, one concern a file: the keypad; the entry target and its
# captions; the enter and exit rules of the operand boxes; button
# availability and the two modes.
vantorel_calculator_test(keypad_test keypad_test.cpp)
vantorel_calculator_test(captions_test captions_test.cpp)
vantorel_calculator_test(entry_test entry_test.cpp)
vantorel_calculator_test(availability_test availability_test.cpp)
# The focus and the keyboard: the tab order; where the focus goes after a
# handler turns off the focused control; keyboard-only use with the
# context menus; the Edit menu, from the mouse and the keyboard.
vantorel_calculator_test(tab_order_test tab_order_test.cpp)
vantorel_calculator_test(focus_move_test focus_move_test.cpp)
vantorel_calculator_test(keyboard_test keyboard_test.cpp)
vantorel_calculator_test(edit_menu_test edit_menu_test.cpp)

# The same rules as plain functions, without a window.
add_executable(rules_test ${CMAKE_CURRENT_LIST_DIR}/rules_test.cpp)
target_link_libraries(rules_test PRIVATE vantorel_calculator Qt6::Test)
add_test(NAME rules_test COMMAND rules_test)
set_tests_properties(rules_test PROPERTIES LABELS unit)
# The key chords against the mouse: each does what a click on its control
# does, and nothing while the control is off.
vantorel_calculator_test(chord_test chord_test.cpp)
