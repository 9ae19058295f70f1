# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch folder and checks what lands where, and
# that the installed desktop entry and metainfo agree (APP_ID, LICENSE,
# APPSTREAMCLI).
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(desktop_entry usr/share/applications/${APP_ID}.desktop)
set(metainfo usr/share/metainfo/${APP_ID}.metainfo.xml)
set(expected
    usr/bin/vantorel-calculator
    ${desktop_entry}
    ${metainfo}
    usr/share/icons/hicolor/scalable/apps/vantorel-calculator.svg
    usr/share/icons/hicolor/48x48/apps/vantorel-calculator.png
    usr/share/icons/hicolor/256x256/apps/vantorel-calculator.png
    usr/share/man/man1/vantorel-calculator.1.gz
    usr/share/doc/vantorel-calculator/README.md)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${WORK_DIR}/${path})
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
# The Debian package's own files go into the package only.
foreach(path usr/share/doc/vantorel-calculator/copyright
             usr/share/doc/vantorel-calculator/changelog.Debian.gz usr/share/lintian)
    if(EXISTS ${WORK_DIR}/${path})
        message(FATAL_ERROR "cmake --install lays out a file of the Debian package: ${path}")
    endif()
endforeach()

# The desktop entry names the installed binary and icon.
file(READ ${WORK_DIR}/${desktop_entry} entry)
foreach(line "Exec=vantorel-calculator" "Icon=vantorel-calculator"
             "Categories=Utility;Calculator;")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "desktop entry lacks ${line}")
    endif()
endforeach()

# One id: the metainfo's, its launchable, and the desktop entry's file name.
file(READ ${WORK_DIR}/${metainfo} component)
string(REGEX MATCH "<id>([^<]*)</id>" _ "${component}")
set(id "${CMAKE_MATCH_1}")
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${component}")
set(launchable "${CMAKE_MATCH_1}")
if(NOT id STREQUAL APP_ID OR NOT launchable STREQUAL "${APP_ID}.desktop")
    message(FATAL_ERROR "ids disagree: desktop entry ${APP_ID}.desktop, metainfo id '${id}', "
                        "launchable '${launchable}'")
endif()
string(REGEX MATCH "<project_license>([^<]*)</project_license>" _ "${component}")
if(NOT CMAKE_MATCH_1 STREQUAL LICENSE)
    message(FATAL_ERROR "metainfo names the licence '${CMAKE_MATCH_1}', the program's is ${LICENSE}")
endif()
# AppStream's own check of the installed tree: the launchable desktop entry
# and the icon are found where a software centre looks for them.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --pedantic --no-net ${WORK_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed:\n${output}")
endif()
message(STATUS "install layout complete")
