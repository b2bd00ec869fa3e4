// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/KeyRepeat.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QSet>
#include <QWindow>

#include <X11/XKBlib.h>
// Xlib's names of its event types would stand in for Qt's.
#undef KeyPress
#undef KeyRelease

#include <algorithm>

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
    TKeyRepeats(QObject *parent, quint32 repeatWait) : QObject(parent), FRepeatWait(repeatWait)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TKeyRepeats::Unsure);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &TKeyRepeats::Unsure);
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
            if (!key->isAutoRepeat()) {
                FHeld.remove(code);
                FUnsure.remove(code);
            }
            return false;
        }
        bool repeated = key->isAutoRepeat();
        if (!repeated && code != 0) {
            repeated = FHeld.contains(code);
            // The window system's times, in milliseconds, which wrap.
            const auto time = static_cast<quint32>(key->timestamp());
            if (repeated && FUnsure.remove(code))
                repeated = time - FHeld.value(code) <= FRepeatWait;
            FHeld.insert(code, time);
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
    // Where the focus moves to another window, a key's release may go to no window of this program (under X11
    // without a window manager, when the window that had the focus closes on the press), or to another
    // program. A key held before is then taken as held on only if its next press comes as soon as the server
    // repeats it; a later one is a press of its own.
    void Unsure()
    {
        const QList<quint32> keys = FHeld.keys();
        FUnsure = QSet<quint32>(keys.cbegin(), keys.cend());
    }

    // The keys pressed and not yet released, by their physical codes, with the time of their last press.
    QHash<quint32, quint32> FHeld;
    // Those held keys whose release may have gone elsewhere.
    QSet<quint32> FUnsure;
    // How long after a press the server repeats a held key at the latest, in milliseconds: its delay before
    // the first repeat and a second for a busy server.
    quint32 FRepeatWait;
};
} // namespace

void UseOneActionPerHeldKey()
{
    // Elsewhere the platform marks repeats itself, so that a press that is not marked is never one.
    quint32 repeatWait = 0;
    if (Display *const display = X11Display()) {
        // Where the server has no XKB, its releases stay, and with them Qt's guess.
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
        unsigned int delay = 660, interval = 40;
        XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval);
        repeatWait = std::max(delay, interval) + 1000;
    }
    qGuiApp->installEventFilter(new TKeyRepeats(qGuiApp, repeatWait));
}

} // namespace vcl
