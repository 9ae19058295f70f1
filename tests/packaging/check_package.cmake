# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package and checks its files, its control fields and
# computed dependencies, and that lintian finds no error and no warning
# (overrides only in packaging/lintian-overrides, each with its reason).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${WORK_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb, found: ${packages}")
endif()
execute_process(COMMAND ${DPKG_DEB} --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path ./usr/bin/vantorel-calculator ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml
             ./usr/share/icons/hicolor/48x48/apps/vantorel-calculator.png
             ./usr/share/icons/hicolor/scalable/apps/vantorel-calculator.svg
             ./usr/share/man/man1/vantorel-calculator.1.gz
             ./usr/share/doc/vantorel-calculator/copyright
             ./usr/share/doc/vantorel-calculator/changelog.Debian.gz)
    string(FIND "${contents}" "${path}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "package lacks ${path}:\n${contents}")
    endif()
endforeach()
execute_process(COMMAND ${DPKG_DEB} --field ${packages} Depends OUTPUT_VARIABLE depends)
foreach(library libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc\\+\\+6)
    if(NOT depends MATCHES "${library}")
        message(FATAL_ERROR "dependencies lack ${library}: ${depends}")
    endif()
endforeach()
# What the calculator wants beside its libraries: its faces, and Qt's
# Wayland platform for a Wayland desktop.
execute_process(COMMAND ${DPKG_DEB} --field ${packages} Recommends OUTPUT_VARIABLE recommends)
foreach(package fonts-liberation fonts-crosextra-carlito qt6-wayland)
    if(NOT recommends MATCHES "(^|, )${package}(,|\n|$)")
        message(FATAL_ERROR "recommendations lack ${package}: ${recommends}")
    endif()
endforeach()
execute_process(COMMAND ${DPKG_DEB} --field ${packages} Version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version STREQUAL "${VERSION}")
    message(FATAL_ERROR "package version ${version}, the project's ${VERSION}")
endif()
# The long description: lines of text, none starting with a list separator.
execute_process(COMMAND ${DPKG_DEB} --field ${packages} Description OUTPUT_VARIABLE description)
if(description MATCHES "\n *;" OR NOT description MATCHES "\n [A-Za-z]")
    message(FATAL_ERROR "malformed long description:\n${description}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE findings ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian (${result}):\n${findings}${errors}")
endif()
message(STATUS "package ${packages}\nVersion: ${version}\nDepends: ${depends}"
               "Recommends: ${recommends}")
