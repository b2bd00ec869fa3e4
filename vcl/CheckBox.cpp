// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/CheckBox.h"

#include <QAccessibleWidget>

namespace vcl {

namespace {
// What a reader expects of a check box: its role, its text as its name, its ticked state and the action that
// toggles it. Its extents are the widget's own, which QAccessibleWidget gives.
class TAccessibleCheckBox : public QAccessibleWidget
{
public:
    explicit TAccessibleCheckBox(TCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box().checkState() == Qt::Checked;
        state.checkStateMixed = Box().checkState() == Qt::PartiallyChecked;
        state.pressed = Box().isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        // The caption without its mnemonic marks; "&&" stands for one "&".
        QString name;
        const QString caption = Box().text();
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == u'&' && i + 1 < caption.size())
                ++i;
            name.append(caption[i]);
        }
        return name;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (widget()->isEnabled())
            static_cast<TCheckBox *>(widget())->click();
    }

private:
    const TCheckBox &Box() const { return *static_cast<const TCheckBox *>(widget()); }
};

QAccessibleInterface *MakeAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(TCheckBox::staticMetaObject.className()))
        return nullptr;
    return new TAccessibleCheckBox(static_cast<TCheckBox *>(object));
}
} // namespace

TCheckBox::TCheckBox(QWidget *parent) : QCheckBox(parent)
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
}

bool TCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace vcl
