# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

vantorel_calculator_test(random_use_test ${CMAKE_CURRENT_LIST_DIR}/random_use_test.cpp)
set_tests_properties(random_use_test PROPERTIES TIMEOUT 300)

# Pasted, dropped and long texts, and every kind of decimal separator.
vantorel_calculator_test(input_test ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp)
# Running out of memory while reading an operand is a fault, not a bad value.
vantorel_calculator_test(out_of_memory_test ${CMAKE_CURRENT_LIST_DIR}/out_of_memory_test.cpp)
# A change rule runs for a changed text only, on every path of an edit.
vantorel_calculator_test(change_event_test ${CMAKE_CURRENT_LIST_DIR}/change_event_test.cpp)
