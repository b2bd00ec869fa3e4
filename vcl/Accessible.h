// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

struct QMetaObject;

namespace vcl {

// Gives every widget of exactly the class `type` the role `role` for screen readers, in place of the
// anonymous pane Qt makes of a widget it does not know. Its name and description are the widget's accessible
// ones.
void UseAccessibleRole(const QMetaObject &type, QAccessible::Role role);

} // namespace vcl
