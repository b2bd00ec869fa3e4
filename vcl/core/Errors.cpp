// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Errors.h"

namespace vcl {

namespace {
QString Composed(const QString &format, const QString &quoted)
{
    // Null, not empty, means nothing is quoted: the format then stays untouched, and an empty text
    // still replaces "%1".
    return quoted.isNull() ? format : format.arg(quoted);
}
} // namespace

Exception::Exception(const QString &message) : Exception(message, QString()) {}

// The base is built before the members, so it composes its own UTF-8 copy for what().
Exception::Exception(const QString &format, const QString &quoted)
    : std::runtime_error(Composed(format, quoted).toStdString()), FFormat(format), FQuoted(quoted),
      FMessage(Composed(format, quoted))
{}

} // namespace vcl
