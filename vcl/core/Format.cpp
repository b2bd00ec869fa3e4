// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Format.h"

namespace vcl {

QString TwoDigits(std::int32_t value)
{
    return QString::asprintf("%2.2d", value);
}

} // namespace vcl
