# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` lays out, and the Debian package built from it.
include(GNUInstallDirs)

set(VANTOREL_APP_ID example.vantorel.Calculator)
set(VANTOREL_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS vantorel-calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vantorel-calculator.desktop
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel-calculator)
set(CPACK_PACKAGE_VENDOR "The Vantorel developers")
set(CPACK_PACKAGE_CONTACT "The Vantorel developers <support@vantorel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scientific calculator with a tracking table of every step")
set(CPACK_PACKAGE_DESCRIPTION
    "A one-window calculator for two operands with a result and a store.\n"
    "Operations, trigonometry in three angle units, logarithms, hyperbolic\n"
    "functions, factorial and the standard normal probability; every step is\n"
    "logged in a tracking table.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.vantorel.example")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Dependencies come from the libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
