// SPDX-License-Identifier: MIT
#include "vcl/core/Errors.h"

namespace vcl {

Exception::Exception(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}

} // namespace vcl
