# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

vantorel_calculator_test(window_test ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp)
vantorel_calculator_test(shell_test ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp)
vantorel_calculator_test(grid_test ${CMAKE_CURRENT_LIST_DIR}/grid_test.cpp)
vantorel_calculator_test(speech_test ${CMAKE_CURRENT_LIST_DIR}/speech_test.cpp)
vantorel_calculator_test(text_fit_test ${CMAKE_CURRENT_LIST_DIR}/text_fit_test.cpp)
# A 1920 x 1080 screen at a scale factor of 2: 960 x 540 for the windows.
vantorel_offscreen_screen(full_hd 1920 1080)
vantorel_calculator_test(placement_test ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp)
set_tests_properties(placement_test PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/full_hd.json;QT_SCALE_FACTOR=2;LC_ALL=C.UTF-8;QT_FONT_DPI=96")
vantorel_calculator_test(appearance_test ${CMAKE_CURRENT_LIST_DIR}/appearance_test.cpp)
vantorel_calculator_test(style_icons_test ${CMAKE_CURRENT_LIST_DIR}/style_icons_test.cpp)
# The message boxes' caption.
vantorel_calculator_test(message_box_test ${CMAKE_CURRENT_LIST_DIR}/message_box_test.cpp)
