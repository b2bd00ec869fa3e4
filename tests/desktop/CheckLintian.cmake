# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# cmake -DLINTIAN=<lintian> -DPACKAGE_DIR=<folder with the .deb> -P CheckLintian.cmake
# Runs Debian's checker on the package and fails on any error or warning but one: the placeholder maintainer
# address, which stays until a packager sets CLOCKS_PACKAGE_MAINTAINER to a real one.
cmake_minimum_required(VERSION 3.25)
set(placeholder "clocks@localhost")

file(GLOB package ${PACKAGE_DIR}/*.deb)
if(NOT package)
    message(FATAL_ERROR "no package in ${PACKAGE_DIR}")
endif()
execute_process(COMMAND ${LINTIAN} --display-level ">=warning" ${package} OUTPUT_VARIABLE report
                ERROR_VARIABLE errors RESULT_VARIABLE status)
message("${report}")
if(status GREATER 2)
    # 0: nothing found, 2: errors found; anything else is lintian failing to run.
    message(FATAL_ERROR "lintian did not run (status ${status}): ${errors}")
endif()

string(REPLACE "\n" ";" lines "${report}")
set(findings "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[EW]: " AND NOT line MATCHES "^E: [^ ]+ bogus-mail-host(-in-debian-changelog)? (Maintainer )?${placeholder}( |$)")
        string(APPEND findings "${line}\n")
    endif()
endforeach()
if(findings)
    message(FATAL_ERROR "lintian's findings:\n${findings}")
endif()
