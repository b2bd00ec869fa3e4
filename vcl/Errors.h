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
    // A message that quotes text from outside the program, such as what a user typed: `format` holds "%1"
    // where `quoted` stands. The report shows the quoted text literally, never as markup or as commands.
    Exception(const QString &format, const QString &quoted);

    const QString &Message() const { return FMessage; }
    const QString &Format() const { return FFormat; }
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

// The default report of an error that left a handler: a modal critical box with the message and a full stop,
// titled with the application's title, with one OK button. The program goes on afterwards.
// The box shows plain text. A quoted text is shown as typed, except that characters which would act instead
// of being seen (controls, bidirectional and other format characters, halves of surrogate pairs) are written
// as their code, "<U+202E>"; one that holds right-to-left letters is isolated so that the sentence around it
// still reads left to right; and one too long for the screen is shortened in the middle, "1234…6789".
void ShowException(const Exception &error);

// Test seam: while a sink is set, reports go to it instead of a box, with the text the box would show. An
// empty sink restores the box.
using TErrorSink = std::function<void(const QString &title, const QString &text)>;
void SetErrorSink(TErrorSink sink);

} // namespace vcl
