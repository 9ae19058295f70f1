# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package and checks its files and computed dependencies.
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
foreach(path ./usr/bin/vantorel-calculator ./usr/share/applications/vantorel-calculator.desktop
             ./usr/share/metainfo/example.vantorel.Calculator.metainfo.xml
             ./usr/share/icons/hicolor/48x48/apps/vantorel-calculator.png
             ./usr/share/icons/hicolor/scalable/apps/vantorel-calculator.svg)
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
message(STATUS "package ${packages}\nDepends: ${depends}")
