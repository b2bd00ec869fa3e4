// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <version>

// TWhere: the place in a test that called a helper, so that a failing helper reports the test's line.
// std::source_location where the standard library offers it to this compiler; libstdc++ 12 offers it only to
// compilers with __builtin_source_location, which clang 14 lacks, so there the same two builtins give the
// file and line (evaluated at the call site, as default arguments).
#if defined(__cpp_lib_source_location)
#include <source_location>
using TWhere = std::source_location;
#else
class TWhere
{
public:
    static constexpr TWhere
    current(const char *file = __builtin_FILE(),
            std::uint_least32_t line = static_cast<std::uint_least32_t>(__builtin_LINE())) noexcept
    {
        return TWhere(file, line);
    }
    constexpr const char *file_name() const noexcept { return FFile; }
    constexpr std::uint_least32_t line() const noexcept { return FLine; }

private:
    constexpr TWhere(const char *file, std::uint_least32_t line) noexcept : FFile(file), FLine(line) {}
    const char *FFile;
    std::uint_least32_t FLine;
};
#endif
