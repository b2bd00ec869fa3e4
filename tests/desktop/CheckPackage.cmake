# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DOUT=<scratch dir> -DMAKE_PROGRAM=<build tool> -P CheckPackage.cmake
# Builds the Debian package from the install rules and checks that it holds the seven programs, their entries
# and their icons under /usr, that it depends on Qt's widgets library, on libcanberra, on libwayland-client
# (which asks a Wayland compositor for its system bell) and on the fonts, and on the exact Qt it was built with
# if and only if the build compiled one of Qt's private headers, and that it recommends what a Wayland desktop
# needs to show the programs and to sound the alarm.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/cmake/ClocksPrograms.cmake)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB -C ${CONFIG} -B ${OUT} --config ${BUILD}/CPackConfig.cmake OUTPUT_VARIABLE log
                ERROR_VARIABLE log RESULT_VARIABLE failed)
file(GLOB package ${OUT}/*.deb)
if(failed OR NOT package)
    message(FATAL_ERROR "cpack -G DEB failed:\n${log}")
endif()

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb --field ${package} Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb --field ${package} Recommends OUTPUT_VARIABLE recommends
                COMMAND_ERROR_IS_FATAL ANY)

set(errors "")
foreach(program IN LISTS CLOCKS_PROGRAMS)
    foreach(file usr/bin/${program} usr/share/applications/${program}.desktop
                 usr/share/icons/hicolor/scalable/apps/${program}.svg)
        if(NOT contents MATCHES " \\./${file}\n")
            string(APPEND errors "the package lacks /${file}\n")
        endif()
    endforeach()
endforeach()
foreach(dependency libqt6widgets6 libcanberra0 libwayland-client0 fonts-liberation)
    if(NOT depends MATCHES "${dependency}")
        string(APPEND errors "the package does not depend on ${dependency}: ${depends}\n")
    endif()
endforeach()
# Qt's private headers sit in a folder named with Qt's version (QtGui/6.4.2/QtGui/qpa/...). Which headers each
# source took, the compiler told the build tool: Ninja keeps it in its log, the Makefile generators beside the
# objects.
if(EXISTS ${BUILD}/build.ninja)
    execute_process(COMMAND ${MAKE_PROGRAM} -C ${BUILD} -t deps OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
else()
    file(GLOB_RECURSE records ${BUILD}/*.o.d)
    set(headers "")
    foreach(record IN LISTS records)
        file(READ ${record} text)
        string(APPEND headers "${text}")
    endforeach()
endif()
string(REGEX MATCH "[^ \n]*/Qt[A-Za-z]+/([0-9]+\\.[0-9]+\\.[0-9]+)/Qt[A-Za-z]+/(private|qpa)/[^ \n]+" private
       "${headers}")
set(version "${CMAKE_MATCH_1}")
string(REGEX MATCH "qt6-base(-private)?-abi \\(= ([^)]*)\\)" exact "${depends}")
if(private AND NOT CMAKE_MATCH_2 STREQUAL version)
    string(APPEND errors "the build compiled Qt's private ${private}, but the package does not depend on Qt "
                         "${version} exactly: ${depends}\n")
elseif(NOT private AND exact)
    string(APPEND errors "the package depends on one Qt exactly (${exact}), but the build compiled none of "
                         "Qt's private headers\n")
endif()
foreach(recommendation qt6-wayland libcanberra-pulse sound-theme-freedesktop)
    if(NOT recommends MATCHES "${recommendation}")
        string(APPEND errors "the package does not recommend ${recommendation}: ${recommends}\n")
    endif()
endforeach()

if(errors)
    message(FATAL_ERROR "${errors}")
endif()
