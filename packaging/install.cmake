# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` lays out, and the Debian package built from it.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/debian_copyright.cmake)

# The licence of the program, as in the headers of its sources.
set(VANTOREL_LICENSE GPL-3.0-or-later)
# The AppStream id; the desktop entry and the metainfo are named after it.
set(VANTOREL_APP_ID example.vantorel.calculator)
# The program announces it as its desktop file name (Wayland matches the
# window to the desktop entry by it).
target_compile_definitions(vantorel-calculator PRIVATE VANTOREL_APP_ID="${VANTOREL_APP_ID}")
set(VANTOREL_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(VANTOREL_PACKAGING ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS vantorel-calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VANTOREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VANTOREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vantorel-calculator.svg
        DESTINATION ${VANTOREL_ICONS}/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vantorel-calculator-48.png
        DESTINATION ${VANTOREL_ICONS}/48x48/apps RENAME vantorel-calculator.png)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vantorel-calculator-256.png
        DESTINATION ${VANTOREL_ICONS}/256x256/apps RENAME vantorel-calculator.png)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page carries the project's version; installed compressed, as
# man reads it and as Debian ships it. gzip -n leaves out the time stamp.
configure_file(${PROJECT_SOURCE_DIR}/packaging/vantorel-calculator.1.in
               ${VANTOREL_PACKAGING}/vantorel-calculator.1 @ONLY)
add_custom_command(
    OUTPUT ${VANTOREL_PACKAGING}/vantorel-calculator.1.gz
    COMMAND gzip -9nkf vantorel-calculator.1
    DEPENDS ${VANTOREL_PACKAGING}/vantorel-calculator.1
    WORKING_DIRECTORY ${VANTOREL_PACKAGING}
    VERBATIM)
add_custom_target(vantorel-man-page ALL DEPENDS ${VANTOREL_PACKAGING}/vantorel-calculator.1.gz)
install(FILES ${VANTOREL_PACKAGING}/vantorel-calculator.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package's own files, put into the package only (see
# debian_files.cmake.in): the copyright file, made from the licence data,
# the Debian changelog and the lintian overrides. The package revision counts the packagings of one
# version; packaging/changelog.Debian names both in its newest entry.
set(VANTOREL_DEBIAN_REVISION 1)
vantorel_debian_copyright(${PROJECT_SOURCE_DIR} ${VANTOREL_PACKAGING}/copyright
                          "2026 The Vantorel calculator developers" ${VANTOREL_LICENSE})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian
               ${VANTOREL_PACKAGING}/changelog.Debian COPYONLY)
add_custom_command(
    OUTPUT ${VANTOREL_PACKAGING}/changelog.Debian.gz
    COMMAND gzip -9nkf changelog.Debian
    DEPENDS ${VANTOREL_PACKAGING}/changelog.Debian
    WORKING_DIRECTORY ${VANTOREL_PACKAGING}
    VERBATIM)
add_custom_target(vantorel-debian-changelog ALL
                  DEPENDS ${VANTOREL_PACKAGING}/changelog.Debian.gz)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian_files.cmake.in
               ${VANTOREL_PACKAGING}/debian_files.cmake @ONLY)
set(CPACK_INSTALL_SCRIPTS ${VANTOREL_PACKAGING}/debian_files.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel-calculator)
# The version is the project's, set once in the top CMakeLists.txt.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VANTOREL_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "The Vantorel developers")
set(CPACK_PACKAGE_CONTACT "The Vantorel developers <support@vantorel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scientific calculator with a tracking table of every step")
# One string: CPack writes each line as a line of the long description.
set(CPACK_PACKAGE_DESCRIPTION
    "A one-window calculator for two operands with a result and a store.
Operations, trigonometry in three angle units, logarithms, hyperbolic
functions, factorial and the standard normal probability; every step is
logged in a tracking table.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.vantorel.example")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Dependencies come from the libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the layout is drawn in, and Qt's Wayland platform: without it
# the calculator runs through XWayland on a Wayland desktop, and not at all
# where there is no XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-crosextra-carlito, qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
