# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch folder and checks what lands where.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
    usr/bin/vantorel-calculator
    usr/share/applications/vantorel-calculator.desktop
    usr/share/metainfo/example.vantorel.Calculator.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/vantorel-calculator.svg
    usr/share/icons/hicolor/48x48/apps/vantorel-calculator.png
    usr/share/icons/hicolor/256x256/apps/vantorel-calculator.png
    usr/share/doc/vantorel-calculator/README.md)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${WORK_DIR}/${path})
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
# The desktop entry names the installed binary and icon.
file(READ ${WORK_DIR}/usr/share/applications/vantorel-calculator.desktop entry)
foreach(line "Exec=vantorel-calculator" "Icon=vantorel-calculator"
             "Categories=Utility;Calculator;")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "desktop entry lacks ${line}")
    endif()
endforeach()
message(STATUS "install layout complete")
