# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# The warnings our own code builds without, for g++ and clang++ alike, in one place (the programs' build and the
# fuzz project include it). ./test and CI make warnings errors with CMAKE_COMPILE_WARNING_AS_ERROR; a user's
# newer compiler with a new warning still builds.
set(CLOCKS_WARNINGS
    -Wall -Wextra -Wpedantic
    -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wcast-qual -Wcast-align -Wformat=2 -Wundef
    -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Wzero-as-null-pointer-constant -Wextra-semi
    -Wimplicit-fallthrough -Wnull-dereference -Wmissing-declarations -Wdouble-promotion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND CLOCKS_WARNINGS
         -Wuseless-cast -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wredundant-decls
         -Wmismatched-tags -Wredundant-tags -Wctor-dtor-privacy -Wstrict-null-sentinel)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND CLOCKS_WARNINGS
         -Winconsistent-missing-destructor-override -Wsuggest-destructor-override -Wshadow-all -Wcomma
         -Wextra-semi-stmt -Wnewline-eof -Wunreachable-code-aggressive -Wloop-analysis -Wmissing-prototypes
         -Wunused-member-function -Wunused-exception-parameter -Wmissing-variable-declarations
         -Wshorten-64-to-32 -Wimplicit-int-float-conversion -Wduplicate-enum -Wmove -Wdeprecated
         -Wheader-hygiene -Wundefined-func-template -Wreserved-identifier)
endif()

# clocks_judge_own_code(): gives the warnings to the sources of ours in every target of the tree, and only to
# them: what moc, uic and rcc write is Qt's code, as are Qt's headers (system headers through Qt's targets).
# The forms and .moc files that our sources include come from each target's generated include folder, which
# is made a system folder too (as CMake 3.27's AUTOGEN_USE_SYSTEM_INCLUDE does).
function(clocks_judge_own_code)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
                continue()
            endif()
            get_target_property(sources ${target} SOURCES)
            get_target_property(source_dir ${target} SOURCE_DIR)
            set(own "")
            foreach(source IN LISTS sources)
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
                cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
                if(source MATCHES "\\.cpp$" AND NOT generated)
                    list(APPEND own ${source})
                endif()
            endforeach()
            if(own)
                set_property(SOURCE ${own} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
                             ${CLOCKS_WARNINGS})
            endif()
            get_target_property(automoc ${target} AUTOMOC)
            get_target_property(autouic ${target} AUTOUIC)
            if(automoc OR autouic)
                get_target_property(binary_dir ${target} BINARY_DIR)
                target_include_directories(${target} SYSTEM PRIVATE
                    ${binary_dir}/${target}_autogen/include$<$<BOOL:${CMAKE_CONFIGURATION_TYPES}>:_$<CONFIG>>)
            endif()
        endforeach()
    endwhile()
endfunction()
