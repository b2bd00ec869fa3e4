// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Errors.h"

#include "vcl/Application.h"

#include <QApplication>
#include <QMessageBox>

namespace vcl {

namespace {
// Reports an error's message to the sink while one is set, otherwise in a modal box that holds the
// caller until it is closed.
TErrorSink &ErrorSink()
{
    static TErrorSink sink;
    return sink;
}
} // namespace

// The base keeps a UTF-8 copy for what(), while Message() gives the text back unconverted.
Exception::Exception(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}

void ShowException(const QString &message)
{
    const QString title = ApplicationTitle();
    const QString text = message + QLatin1Char('.');
    if (ErrorSink()) {
        ErrorSink()(title, text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

void SetErrorSink(TErrorSink sink)
{
    ErrorSink() = std::move(sink);
}

} // namespace vcl
