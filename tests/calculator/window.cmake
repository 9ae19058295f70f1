# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

vantorel_calculator_test(window_test ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp)
vantorel_calculator_test(shell_test ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp)
vantorel_calculator_test(grid_test ${CMAKE_CURRENT_LIST_DIR}/grid_test.cpp)
vantorel_calculator_test(text_fit_test ${CMAKE_CURRENT_LIST_DIR}/text_fit_test.cpp)
