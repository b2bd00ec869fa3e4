# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# The table of the programs, programs.txt, read once. Included by the build and by the install and package
# checks, which run as scripts of their own. Sets
#   CLOCKS_PROGRAMS                 the names, in the table's order
#   CLOCKS_PROGRAM_<name>_TITLE     the window's title
#   CLOCKS_PROGRAM_<name>_HEADER    the header that declares the window's class
#   CLOCKS_PROGRAM_<name>_CLASS     the window's class
#   CLOCKS_PROGRAM_<name>_POSITION  the window's outer top-left corner as designed: x,y
#   CLOCKS_PROGRAM_<name>_DOES      what the program does
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../programs.txt clocks_program_lines REGEX "^[a-z]" ENCODING UTF-8)
set(CLOCKS_PROGRAMS "")
foreach(clocks_program_line IN LISTS clocks_program_lines)
    # The clock's column is bench/'s alone.
    if(NOT clocks_program_line MATCHES "^([a-z]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)\t([0-9]+,[0-9]+)\t[^\t]+\t([^\t]+)$")
        message(FATAL_ERROR "programs.txt: not a row of seven columns separated by tabs: ${clocks_program_line}")
    endif()
    set(clocks_program_name ${CMAKE_MATCH_1})
    list(APPEND CLOCKS_PROGRAMS ${clocks_program_name})
    set(CLOCKS_PROGRAM_${clocks_program_name}_TITLE "${CMAKE_MATCH_2}")
    set(CLOCKS_PROGRAM_${clocks_program_name}_HEADER "${CMAKE_MATCH_3}")
    set(CLOCKS_PROGRAM_${clocks_program_name}_CLASS "${CMAKE_MATCH_4}")
    set(CLOCKS_PROGRAM_${clocks_program_name}_POSITION "${CMAKE_MATCH_5}")
    set(CLOCKS_PROGRAM_${clocks_program_name}_DOES "${CMAKE_MATCH_6}")
endforeach()
