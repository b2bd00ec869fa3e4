// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// Makes a held key what it is, on X11 as on Wayland: one press, presses that say they repeat, one release.
// Under X11 the server is asked to send no release before each repeated press: Qt's X11 platform takes a
// release for a repeat's only when the repeated press is already waiting behind it, which on a loaded machine
// it often is not, so that a held Space clicked a button again and again. The presses that follow without a
// release are then marked as repeats here. A repeated Enter is dropped: Enter acts on its press, and a held
// one acts once, as a held Space does. Needs the application object; call once.
void UseOneActionPerHeldKey();

} // namespace vcl
