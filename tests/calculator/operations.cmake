# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The two-operand operations, the moves and the clearing buttons; the power
# is compared with a correctly rounded table made by tools/.
vantorel_calculator_test(operations_test ${CMAKE_CURRENT_LIST_DIR}/operations_test.cpp)
target_compile_definitions(operations_test PRIVATE
    POWER_REFERENCE_FILE="${CMAKE_CURRENT_LIST_DIR}/data/power_reference.txt")
