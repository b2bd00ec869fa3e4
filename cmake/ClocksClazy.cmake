# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# The checks clazy runs when it is the compiler (-DCMAKE_CXX_COMPILER=clazy: ./test's second build, in
# build-clazy/), in this one place. Its warnings are errors with the others' there.
#
# Level 1 and the manual checks that hold here, but for these:
# - qproperty-without-notify: our controls' properties are there for the layouts, which set them once when a
#   window is built; nothing watches them change, so a NOTIFY signal would have no listener.
# - ifndef-define-typo: it reports a define in Qt's own qglobal.h to every file; our headers use #pragma once.
# - qt4-qstring-from-array: for code built with QT_NO_CAST_FROM_ASCII; ours takes ASCII literals into QString.
# - qt6-deprecated-api-fixes, qt6-qlatin1stringchar-to-u: aids for porting from Qt 5, which take current Qt 6
#   calls (QProcess::start with arguments, QLatin1Char) for Qt 5 ones.
# - reserve-candidates: it asks for reserve() before loops whose length is not known in advance, such as
#   the characters a text boundary finder walks.
# - jni-signatures: Android only.
# - qvariant-template-instantiation: clazy 1.14 (Debian 13) fails an assertion in it while compiling a moc file
#   and stops the build.
set(CLOCKS_CLAZY_CHECKS
    level1 no-qproperty-without-notify
    assert-with-side-effects container-inside-loop detaching-member heap-allocated-small-trivial-type
    isempty-vs-count qhash-with-char-pointer-key qproperty-type-mismatch qrequiredresult-candidates
    qstring-varargs qt-keywords qt6-fwd-fixes qt6-header-fixes qt6-qhash-signature
    raw-environment-function signal-with-return-value thread-with-slots tr-non-literal
    unexpected-flag-enumerator-value unneeded-cast use-arrow-operator-instead-of-data use-chrono-in-qtimer)

get_filename_component(clocks_compiler_name ${CMAKE_CXX_COMPILER} NAME)
if(clocks_compiler_name STREQUAL "clazy")
    list(JOIN CLOCKS_CLAZY_CHECKS "," clocks_clazy_checks)
    # Given through clazy's environment, so that the compile commands stay plain clang ones for clang-tidy.
    # What moc, uic and rcc write (the targets' _autogen and .rcc folders) is Qt's code and not judged.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CLAZY_CHECKS=${clocks_clazy_checks}
                                    "CLAZY_IGNORE_DIRS=.*(_autogen|/\\.rcc)/.*")
endif()
