# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DOUT=<scratch dir> -P CheckInstall.cmake
# Installs the build into a fresh prefix and checks, for each program of the table, the program, its menu
# entry (named with the window's caption, starting and showing that program), its icon and its manual page.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/cmake/ClocksPrograms.cmake)

file(REMOVE_RECURSE ${OUT})
# The default component is everything, and naming it leaves the build's install_manifest.txt to the user's
# own install.
# CONFIG names the configuration that was built, which a multi-configuration build must be told.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --config ${CONFIG} --prefix ${OUT} --component Unspecified
                OUTPUT_QUIET
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(errors "")
foreach(program IN LISTS CLOCKS_PROGRAMS)
    set(binary ${OUT}/bin/${program})
    set(entry ${OUT}/share/applications/${program}.desktop)
    set(icon ${OUT}/share/icons/hicolor/scalable/apps/${program}.svg)
    set(manual ${OUT}/share/man/man1/${program}.1.gz)
    foreach(file ${binary} ${entry} ${icon} ${manual})
        if(NOT EXISTS ${file})
            string(APPEND errors "missing: ${file}\n")
        endif()
    endforeach()
    if(NOT EXISTS ${entry})
        continue()
    endif()

    file(GLOB layout ${SOURCE}/${program}/*.ui)
    file(READ ${layout} ui)
    string(REGEX MATCH "<property name=\"windowTitle\">[ \n]*<string>([^<]*)</string>" found "${ui}")
    set(caption "${CMAKE_MATCH_1}")
    file(STRINGS ${entry} lines ENCODING UTF-8)
    foreach(expected "Name=${caption}" "Exec=${program}" "Icon=${program}")
        if(NOT expected IN_LIST lines)
            string(APPEND errors "${entry}: no line \"${expected}\"\n")
        endif()
    endforeach()
    if(NOT lines MATCHES "Comment=.")
        string(APPEND errors "${entry}: no comment\n")
    endif()
endforeach()

if(errors)
    message(FATAL_ERROR "${errors}")
endif()
