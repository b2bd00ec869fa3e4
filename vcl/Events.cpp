// SPDX-License-Identifier: MIT
#include "vcl/Events.h"

#include "vcl/Errors.h"

namespace vcl {

void HandleEvent(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const Exception &error) {
        ShowException(error);
    } catch (const std::exception &error) {
        ShowException(Exception(QString::fromLocal8Bit(error.what())));
    }
}

} // namespace vcl
