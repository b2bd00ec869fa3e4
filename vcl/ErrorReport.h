// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace vcl {

// The default report of an error that left a handler: a modal critical box with the message and a full stop,
// titled with the application's title, with one OK button. The program goes on afterwards. SetUpPlatform
// makes it the report of every handler guarded by HandleEvent.
void ShowException(const QString &message);

// Test seam: while a sink is set, reports go to it instead of a box. An empty sink restores the box.
using TErrorSink = std::function<void(const QString &title, const QString &text)>;
void SetErrorSink(TErrorSink sink);

} // namespace vcl
