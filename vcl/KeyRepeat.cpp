// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/KeyRepeat.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>

#include <X11/XKBlib.h>
// Xlib's names of its event types would stand in for Qt's.
#undef KeyPress
#undef KeyRelease

namespace vcl {

namespace {
Display *X11Display()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

class TKeyRepeats : public QObject
{
public:
    explicit TKeyRepeats(QObject *parent) : QObject(parent)
    {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &TKeyRepeats::ForgetReleasedKeys);
    }

protected:
    // A key event comes to its window first and then to the focused control: marked at the window, it reaches
    // every control, and Qt's own handling of Enter in dialogs and boxes, as a repeat.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !watched->isWindowType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // The physical key; 0 for an event made up without one, which is left as it is.
        const quint32 code = key->nativeScanCode();
        if (event->type() == QEvent::KeyRelease) {
            if (!key->isAutoRepeat())
                FHeld.remove(code);
            return false;
        }
        bool repeated = key->isAutoRepeat();
        if (!repeated && code != 0) {
            repeated = FHeld.contains(code);
            FHeld.insert(code);
        }
        if (!repeated)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
        if (key->isAutoRepeat())
            return false;
        // The marked copy comes back through this filter as a repeat and goes on.
        QKeyEvent repeat(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true,
                         static_cast<quint16>(key->count()), key->device());
        repeat.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &repeat);
        key->setAccepted(repeat.isAccepted());
        return true;
    }

private:
    // While another program has the keyboard, the release of a key held here goes there. Under X11 the server
    // tells which keys are down; a key still down was pressed before and goes on repeating.
    void ForgetReleasedKeys()
    {
        Display *const display = X11Display();
        if (!display) {
            FHeld.clear();
            return;
        }
        char keys[32] = {};
        XQueryKeymap(display, keys);
        // One bit a key, by its code.
        FHeld.removeIf([&keys](quint32 code) {
            if (code >= 256)
                return true;
            const auto bits = static_cast<unsigned>(static_cast<unsigned char>(keys[code / 8]));
            return ((bits >> (code % 8)) & 1u) == 0;
        });
    }

    // The keys pressed and not yet released, by their physical codes.
    QSet<quint32> FHeld;
};
} // namespace

void UseOneActionPerHeldKey()
{
    if (Display *const display = X11Display()) {
        // Where the server has no XKB, its releases stay, and with them Qt's guess.
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
    }
    qGuiApp->installEventFilter(new TKeyRepeats(qGuiApp));
}

} // namespace vcl
