# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version is set once, in the top CMakeLists.txt (VERSION here, with
# the Debian REVISION). The files that carry it must say the same: the
# manual page made by the build, the package CPack builds, and the newest
# entries of the AppStream releases and of the Debian changelog, which keep
# the history by hand.
set(faults "")

file(STRINGS ${BUILD_DIR}/packaging/vantorel-calculator.1 title REGEX "^\\.TH ")
if(NOT title MATCHES "\"vantorel-calculator ${VERSION}\"")
    string(APPEND faults "manual page: ${title}\n")
endif()

include(${BUILD_DIR}/CPackConfig.cmake)
if(NOT CPACK_PACKAGE_VERSION STREQUAL VERSION OR NOT CPACK_DEBIAN_PACKAGE_RELEASE STREQUAL REVISION)
    string(APPEND faults "package: ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\n")
endif()

file(READ ${SOURCE_DIR}/packaging/${APP_ID}.metainfo.xml component)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${component}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND faults "metainfo, newest release: '${CMAKE_MATCH_1}'\n")
endif()

file(STRINGS ${SOURCE_DIR}/packaging/changelog.Debian entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^vantorel-calculator \\(${VERSION}-${REVISION}\\) ")
    string(APPEND faults "Debian changelog, newest entry: ${entry}\n")
endif()

if(faults)
    message(FATAL_ERROR "The project's version is ${VERSION}-${REVISION}, but\n${faults}")
endif()
message(STATUS "version ${VERSION}-${REVISION} everywhere")
