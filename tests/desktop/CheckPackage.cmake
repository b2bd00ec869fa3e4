# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DOUT=<scratch dir> -P CheckPackage.cmake
# Builds the Debian package from the install rules and checks that it holds the seven programs, their entries
# and their icons under /usr, that it depends on Qt's widgets library, on libcanberra, on libwayland-client
# (which asks a Wayland compositor for its system bell) and on the fonts, and that it recommends what a Wayland
# desktop needs to show the programs and to sound the alarm.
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
foreach(recommendation qt6-wayland libcanberra-pulse sound-theme-freedesktop)
    if(NOT recommends MATCHES "${recommendation}")
        string(APPEND errors "the package does not recommend ${recommendation}: ${recommends}\n")
    endif()
endforeach()

if(errors)
    message(FATAL_ERROR "${errors}")
endif()
