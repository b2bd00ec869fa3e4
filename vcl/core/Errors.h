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

    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

// Raised by StrToInt for a text that is not a whole number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace vcl
