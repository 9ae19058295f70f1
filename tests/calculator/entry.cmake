# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Operand entry, the entry target, the focus rules, button availability and
# the two modes.
vantorel_calculator_test(entry_test entry_test.cpp)
vantorel_calculator_test(availability_test availability_test.cpp)
# Keyboard-only use: the focus after a handler turns off the focused
# control, and the menus from the keyboard.
vantorel_calculator_test(keyboard_test keyboard_test.cpp)

# The same rules as plain functions, without a window.
add_executable(rules_test ${CMAKE_CURRENT_LIST_DIR}/rules_test.cpp)
target_link_libraries(rules_test PRIVATE vantorel_calculator Qt6::Test)
add_test(NAME rules_test COMMAND rules_test)
set_tests_properties(rules_test PROPERTIES LABELS unit)
# The key chords against the mouse: each does what a click on its control
# does, and nothing while the control is off.
vantorel_calculator_test(chord_test chord_test.cpp)
