# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

vantorel_calculator_test(random_use_test ${CMAKE_CURRENT_LIST_DIR}/random_use_test.cpp)
set_tests_properties(random_use_test PROPERTIES TIMEOUT 300)
