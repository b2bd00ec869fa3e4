// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

namespace vcl {

// An error that an event handler may raise; it carries the German message the user is shown.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    // A message that quotes text from outside the program, such as what a user typed: `format` holds "%1"
    // where `quoted` stands. The report shows the quoted text literally, never as markup or as commands.
    Exception(const QString &format, const QString &quoted);

    const QString &Message() const { return FMessage; }
    const QString &Format() const { return FFormat; }
    // Null for a message that quotes nothing.
    const QString &Quoted() const { return FQuoted; }

private:
    QString FFormat;
    QString FQuoted;
    QString FMessage;
};

// Raised by StrToInt for a text that is not a whole number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace vcl
