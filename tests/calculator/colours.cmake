# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The contrast rule alone, and every text of the windows as painted under
# four palettes.
add_executable(contrast_test ${CMAKE_CURRENT_LIST_DIR}/contrast_test.cpp)
target_link_libraries(contrast_test PRIVATE vantorel_calculator Qt6::Test)
add_test(NAME contrast_test COMMAND contrast_test)
set_tests_properties(contrast_test PROPERTIES LABELS unit)
# The palettes: qt6ct's "darker" scheme (qt6ct is a test package) and the
# high-contrast schemes in tests/data/schemes.
vantorel_calculator_test(palette_test ${CMAKE_CURRENT_LIST_DIR}/palette_test.cpp)
target_compile_definitions(palette_test PRIVATE
    VANTOREL_SCHEMES="${PROJECT_SOURCE_DIR}/tests/data/schemes")
