# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# CLOCKS_PROGRAMS: the names of the seven programs, in the order of programs.txt, the one list of them.
# Included by the build and by the install and package checks, which run as scripts of their own.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../programs.txt clocks_program_lines REGEX "^[a-z]" ENCODING UTF-8)
set(CLOCKS_PROGRAMS "")
foreach(clocks_program_line IN LISTS clocks_program_lines)
    string(REGEX MATCH "^[a-z]+" clocks_program_name "${clocks_program_line}")
    list(APPEND CLOCKS_PROGRAMS ${clocks_program_name})
endforeach()
