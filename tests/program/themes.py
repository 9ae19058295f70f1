# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop colour scheme as users set one: qt6ct, Debian's Qt
configuration tool, is the platform theme, and its configuration in a
private XDG_CONFIG_HOME names the scheme. The program keeps its own style;
only the palette comes from the theme."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
# qt6ct's own dark scheme, and the high-contrast schemes of the tests.
DARK = "/usr/share/qt6ct/colors/darker.conf"
BLACK_ON_WHITE = os.path.join(HERE, "..", "data", "schemes", "black-on-white.conf")
WHITE_ON_BLACK = os.path.join(HERE, "..", "data", "schemes", "white-on-black.conf")


def scheme_environment(scheme, folder):
    """The environment variables under which a Qt program takes the colour
    scheme (a qt6ct scheme file); the configuration is written to folder."""
    os.makedirs(os.path.join(folder, "qt6ct"), exist_ok=True)
    with open(os.path.join(folder, "qt6ct", "qt6ct.conf"), "w") as conf:
        conf.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\n"
                   % os.path.abspath(scheme))
    return {"XDG_CONFIG_HOME": folder, "QT_QPA_PLATFORMTHEME": "qt6ct"}


def scheme_colours(scheme):
    """The colours of a scheme: for "active_colors", "disabled_colors" and
    "inactive_colors", the 21 colours in the order of QPalette::ColorRole,
    each as (red, green, blue)."""
    groups = {}
    with open(scheme) as lines:
        for line in lines:
            key, _, value = line.partition("=")
            if key.strip().endswith("_colors"):
                groups[key.strip()] = [tuple(int(c.strip()[i:i + 2], 16) for i in (3, 5, 7))
                                       for c in value.split(",")]
    return groups
