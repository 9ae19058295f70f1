# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The icon's PNG sizes show what its SVG shows: each is compared with the SVG
# rendered afresh at that size, and may differ only by the rounding of one
# renderer version against another (root-mean-square error at most 0.5 % of
# the full scale; a shape moved, recoloured or drawn apart differs by
# several per cent). scripts/draw_images.py writes all three files.
#   cmake -DICONS=DIR -DWORK_DIR=DIR -DRSVG_CONVERT=PROGRAM -DCOMPARE=PROGRAM -P check_sizes.cmake
foreach(tool RSVG_CONVERT COMPARE)
    if(NOT ${tool})
        message(FATAL_ERROR "${tool} not found: ./test.sh installs it")
    endif()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(svg ${ICONS}/vantorel-calculator.svg)
foreach(size 48 256)
    set(committed ${ICONS}/vantorel-calculator-${size}.png)
    set(rendered ${WORK_DIR}/rendered-${size}.png)
    execute_process(
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --format png
                --output ${rendered} ${svg}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "rsvg-convert cannot render ${svg}")
    endif()
    # compare prints "ABSOLUTE (NORMALISED)" and exits 1 when the pictures
    # differ at all, 2 when it cannot compare them (another size, say).
    execute_process(
        COMMAND ${COMPARE} -metric RMSE ${committed} ${rendered} null:
        RESULT_VARIABLE status ERROR_VARIABLE metric)
    if(status GREATER 1 OR NOT metric MATCHES "\\(([0-9.e+-]+)\\)")
        message(FATAL_ERROR "${committed}: cannot compare with the SVG: ${metric}")
    endif()
    set(error ${CMAKE_MATCH_1})
    # if() compares numbers as floating point.
    if(error GREATER 0.005)
        message(FATAL_ERROR "${committed} differs from the SVG rendered at ${size} px "
                            "(RMSE ${error} of full scale): run scripts/draw_images.py")
    endif()
    message(STATUS "${size} px: RMSE ${error} of full scale")
endforeach()
