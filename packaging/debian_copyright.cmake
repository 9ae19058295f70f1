# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's machine-readable copyright file, made from the licence data
# of the source tree so that the two cannot drift apart:
#   - .reuse/dep5 gives the header and the paragraphs of the files that carry
#     no licence header of their own;
#   - every other file carries a header with the project's own copyright and
#     licence, which a leading "Files: *" paragraph states;
#   - each licence named gets a stand-alone paragraph: a reference to Debian's
#     copy in /usr/share/common-licenses where Debian keeps one (a test checks
#     that it is the same text as ours in LICENSES/), else our text in full.

# The licences Debian keeps in /usr/share/common-licenses, with the notice
# that goes before the reference. A name missing here is copied in full.
set(_vantorel_common_GPL-3.0-or-later GPL-3)
set(_vantorel_notice_GPL-3.0-or-later [=[
This program is free software: you can redistribute it and/or modify
it under the terms of the GNU General Public License as published by
the Free Software Foundation, either version 3 of the License, or
(at your option) any later version.
.
This program is distributed in the hope that it will be useful,
but WITHOUT ANY WARRANTY; without even the implied warranty of
MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
GNU General Public License for more details.
.
On Debian systems, the complete text of the GNU General Public License
version 3 can be found in "/usr/share/common-licenses/GPL-3".]=])
set(_vantorel_common_Apache-2.0 Apache-2.0)
set(_vantorel_notice_Apache-2.0 [=[
Licensed under the Apache License, Version 2.0 (the "License");
you may not use this file except in compliance with the License.
Unless required by applicable law or agreed to in writing, software
distributed under the License is distributed on an "AS IS" BASIS,
WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
See the License for the specific language governing permissions and
limitations under the License.
.
On Debian systems, the complete text of the Apache License, Version 2.0
can be found in "/usr/share/common-licenses/Apache-2.0".]=])
set(_vantorel_common_CC0-1.0 CC0-1.0)
set(_vantorel_notice_CC0-1.0 [=[
To the extent possible under law, the authors have dedicated all
copyright and related and neighboring rights to this work to the public
domain worldwide. This work is distributed without any warranty.
.
On Debian systems, the complete text of the CC0 1.0 Universal license
can be found in "/usr/share/common-licenses/CC0-1.0".]=])

# Writes OUTPUT from SOURCE_DIR's .reuse/dep5 and LICENSES/; COPYRIGHT and
# LICENSE are those of the files with a header. Configuring runs again when
# any of the files read changes.
function(vantorel_debian_copyright source_dir output copyright license)
    set(dep5 ${source_dir}/.reuse/dep5)
    file(READ ${dep5} text)
    set(read_files ${dep5})

    # The header ends at the first empty line; the Files paragraphs follow.
    string(FIND "${text}" "\n\n" end)
    string(SUBSTRING "${text}" 0 ${end} header)
    math(EXPR end "${end} + 2")
    string(SUBSTRING "${text}" ${end} -1 paragraphs)
    # The Debian format spells the operators in lower case.
    set(previous "")
    while(NOT paragraphs STREQUAL previous)
        set(previous "${paragraphs}")
        string(REGEX REPLACE "(\nLicense:[^\n]*) AND " "\\1 and " paragraphs "\n${paragraphs}")
        string(REGEX REPLACE "(\nLicense:[^\n]*) OR " "\\1 or " paragraphs "${paragraphs}")
        string(SUBSTRING "${paragraphs}" 1 -1 paragraphs)
    endwhile()
    string(STRIP "${paragraphs}" paragraphs)

    # Every licence named, once, in order.
    set(names ${license})
    string(REGEX MATCHALL "License:[^\n]*" fields "\n${paragraphs}")
    foreach(field IN LISTS fields)
        string(REGEX REPLACE "^License:" "" field "${field}")
        string(REGEX REPLACE " (and|or|with) " ";" field "${field}")
        string(REGEX REPLACE "[() ]" "" field "${field}")
        list(APPEND names ${field})
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)

    set(result "${header}\n\nFiles: *\nCopyright: ${copyright}\nLicense: ${license}\n\n")
    string(APPEND result "${paragraphs}\n")
    foreach(name IN LISTS names)
        set(licence_file ${source_dir}/LICENSES/${name}.txt)
        if(NOT EXISTS ${licence_file})
            message(FATAL_ERROR "${dep5} names ${name}, but LICENSES/${name}.txt is missing")
        endif()
        list(APPEND read_files ${licence_file})
        if(DEFINED _vantorel_common_${name})
            set(body "${_vantorel_notice_${name}}")
        else()
            file(READ ${licence_file} body)
            string(STRIP "${body}" body)
            # Continuation lines start with a space; an empty line is " .".
            string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" body "${body}")
            string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" body "${body}")
        endif()
        string(REPLACE "\n" "\n " body "${body}")
        string(APPEND result "\nLicense: ${name}\n ${body}\n")
    endforeach()

    # Written only when it changes, so that nothing is packed again for nothing.
    set(old "")
    if(EXISTS ${output})
        file(READ ${output} old)
    endif()
    if(NOT old STREQUAL result)
        file(WRITE ${output} "${result}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${read_files})
endfunction()
