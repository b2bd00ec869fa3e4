// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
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

// The default report of an error that left a handler: a modal critical box with the message and a full stop,
// titled with the application's title, with one OK button. The program goes on afterwards.
void ShowException(const QString &message);

// Test seam: while a sink is set, reports go to it instead of a box. An empty sink restores the box.
using TErrorSink = std::function<void(const QString &title, const QString &text)>;
void SetErrorSink(TErrorSink sink);

} // namespace vcl
