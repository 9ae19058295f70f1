# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Formats the manual PAGE as `man` shows it (MAN), failing on any warning
# from the formatter, and checks that the sections a reader looks for are
# there.
execute_process(COMMAND ${MAN} --warnings -l ${PAGE}
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings -l ${PAGE} (${result}):\n${warnings}")
endif()
foreach(text "NAME" "SYNOPSIS" "OPTIONS" "ENVIRONMENT"
             "LC_NUMERIC" "QT_SCALE_FACTOR" "vantorel-calculator ${VERSION}")
    string(FIND "${page}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the manual page lacks \"${text}\":\n${page}")
    endif()
endforeach()
message(STATUS "manual page formats without warnings")
