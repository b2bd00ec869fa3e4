// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Events.h"

#include "vcl/Errors.h"

namespace vcl {

// Runs the handler and reports an exception derived from std::exception instead of passing it on.
void HandleEvent(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const Exception &error) {
        // Must be caught before its base std::exception; its QString needs no decoding.
        ShowException(error.Message());
    } catch (const std::exception &error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace vcl
