// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace vcl {

// Runs one event handler the way the message loop does: an error that leaves the handler ends it and goes to
// the error report, whatever was thrown, and the program goes on. Nothing is thrown through Qt's signal
// machinery.
void HandleEvent(const std::function<void()> &handler) noexcept;

class Exception;

// Where HandleEvent sends an error. The widget part sets its error box here (SetUpPlatform); until a report
// is set, messages go to Qt's warning output, so code without windows still goes on.
using TErrorReport = std::function<void(const Exception &error)>;
void SetErrorReport(TErrorReport report);

// Connects a control's signal to a window's handler, guarded by HandleEvent. The signal's arguments (the
// sender, the checked state, ...) are not passed on: no handler of ours uses them.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection Bind(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        HandleEvent([receiver, handler] { (receiver->*handler)(); });
    });
}

} // namespace vcl
