// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/core/Errors.h"

#include <QString>

#include <functional>

namespace vcl {

// The default report of an error that left a handler: a modal critical box with the message and a full stop,
// titled with the application's title, with one OK button. The program goes on afterwards. SetUpPlatform
// makes it the report of every handler guarded by HandleEvent.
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
