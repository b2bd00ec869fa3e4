// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace vcl {

namespace {
QHash<QString, QAccessible::Role> &Roles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface *WithRole(const QString &className, QObject *object)
{
    const auto role = Roles().constFind(className);
    if (role == Roles().cend() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *role);
}
} // namespace

void UseAccessibleRole(const QMetaObject &type, QAccessible::Role role)
{
    if (Roles().isEmpty())
        QAccessible::installFactory(WithRole);
    Roles().insert(QString::fromLatin1(type.className()), role);
}

} // namespace vcl
