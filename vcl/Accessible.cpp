// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Accessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace vcl {

namespace {
QHash<QString, QAccessible::Role> &Roles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

const char *const HiddenFromReaders = "vcl::HiddenFromReaders";

// A control that readers pass over: neither visible nor showing to them, and without a name.
class THidden : public QAccessibleWidget
{
public:
    explicit THidden(QWidget *control) : QAccessibleWidget(control, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.offscreen = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// What works out a control's name, kept with the control as a child of its own.
class TNameSource : public QObject
{
public:
    TNameSource(QWidget *control, std::function<QString()> name) : QObject(control), FName(std::move(name))
    {
        setObjectName(Name());
    }

    static QString Name() { return QStringLiteral("vcl::TNameSource"); }
    QString Text() const { return FName(); }

private:
    std::function<QString()> FName;
};

const TNameSource *NameSource(const QWidget &control)
{
    // Found by its name, which no other object has: a class without its own meta-object cannot be asked for
    // by type.
    return static_cast<const TNameSource *>(
        control.findChild<const QObject *>(TNameSource::Name(), Qt::FindDirectChildrenOnly));
}

// A control whose name is worked out when a reader asks for it.
class TWorkedOutName : public QAccessibleWidget
{
public:
    TWorkedOutName(QWidget *control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text kind) const override
    {
        const TNameSource *source = kind == QAccessible::Name ? NameSource(*widget()) : nullptr;
        return source ? source->Text() : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *WithRole(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->property(HiddenFromReaders).toBool())
        return new THidden(widget);
    const auto role = Roles().constFind(className);
    if (role == Roles().cend())
        return nullptr;
    if (NameSource(*widget))
        return new TWorkedOutName(widget, *role);
    return new QAccessibleWidget(widget, *role);
}

void UseFactory()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(WithRole);
        return true;
    }();
}

// Sets the description of a control without telling readers that it changed: a told result is spoken through
// the window's notice, and a reader told of the new description may speak it for the focused control, a
// second time. The description is read when a reader asks for it.
void DescribeQuietly(QWidget &control, const QString &description)
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    control.setAccessibleDescription(description);
    QAccessible::installUpdateHandler(previous);
}

// Takes a told result away from its control when the focus leaves it.
class TForgetWhenLeft : public QObject
{
public:
    explicit TForgetWhenLeft(QWidget *control) : QObject(control)
    {
        setObjectName(Name());
        control->installEventFilter(this);
    }

    static QString Name() { return QStringLiteral("vcl::TForgetWhenLeft"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            DescribeQuietly(*static_cast<QWidget *>(watched), QString());
        return false;
    }
};
} // namespace

void UseAccessibleRole(const QMetaObject &type, QAccessible::Role role)
{
    UseFactory();
    Roles().insert(QString::fromLatin1(type.className()), role);
}

namespace {
// Drops the interface Qt may have made for the widget already, when the layout set its text or title, so that
// it is made again, from the factory.
void RemakeInterface(QWidget &widget)
{
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&widget)));
}
} // namespace

void UseWindowRole(QWidget &window)
{
    UseAccessibleRole(*window.metaObject(), QAccessible::Window);
    RemakeInterface(window);
}

void UseWorkedOutName(QWidget &control, std::function<QString()> name)
{
    UseFactory();
    new TNameSource(&control, std::move(name));
    RemakeInterface(control);
}

void NameChanged(QWidget &control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void HideFromReaders(QWidget &control)
{
    UseFactory();
    control.setProperty(HiddenFromReaders, true);
    RemakeInterface(control);
}

TNotice::TNotice(QWidget *window) : QWidget(window)
{
    UseAccessibleRole(staticMetaObject, QAccessible::Notification);
    // No size: it draws nothing and takes no place, and is never focused.
    setGeometry(0, 0, 0, 0);
    hide();
}

void TNotice::Show(const QString &text)
{
    // A reader speaks a notice as it appears; hidden and shown again, the same text is news again.
    hide();
    setAccessibleName(text);
    show();
}

void TellOnReturn(QWidget &control, const QString &result)
{
    if (!control.findChild<QObject *>(TForgetWhenLeft::Name(), Qt::FindDirectChildrenOnly))
        new TForgetWhenLeft(&control);
    DescribeQuietly(control, result);
}

void Tell(QWidget &control, const QString &result)
{
    TellOnReturn(control, result);
    if (!control.hasFocus())
        return;
    QWidget *window = control.window();
    auto *notice = window->findChild<TNotice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new TNotice(window);
    notice->Show(result);
}

} // namespace vcl
