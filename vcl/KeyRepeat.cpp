// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/KeyRepeat.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>
#include <QTimer>
#include <QWindow>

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
    TKeyRepeats(QObject *parent, Display *display) : QObject(parent), FDisplay(display)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TKeyRepeats::FocusMoved);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &TKeyRepeats::FocusMoved);
        FWatch.setInterval(std::chrono::milliseconds(30));
        connect(&FWatch, &QTimer::timeout, this, &TKeyRepeats::ForgetReleasedKeys);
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
    // Where the focus moves, the release of a key held now may go to no window of this program (under X11
    // without a window manager, when the window that had the focus closes on the press) or to another
    // program. The X server knows which keys are down: it is asked until the held keys are up. Elsewhere the
    // platform marks its repeats itself, so a later press that is not marked is a press of its own.
    void FocusMoved()
    {
        if (!FDisplay)
            FHeld.clear();
        else if (!FHeld.isEmpty())
            FWatch.start();
    }

    void ForgetReleasedKeys()
    {
        char keys[32] = {};
        XQueryKeymap(FDisplay, keys);
        // One bit a key, by its code.
        FHeld.removeIf([&keys](quint32 code) {
            if (code >= 256)
                return true;
            const auto bits = static_cast<unsigned>(static_cast<unsigned char>(keys[code / 8]));
            return ((bits >> (code % 8)) & 1u) == 0;
        });
        if (FHeld.isEmpty())
            FWatch.stop();
    }

    // The X server the presses come from, or null where the platform marks repeats itself.
    Display *const FDisplay;
    // The keys pressed and not yet released, by their physical codes.
    QSet<quint32> FHeld;
    QTimer FWatch;
};
} // namespace

void UseOneActionPerHeldKey()
{
    Display *const display = X11Display();
    if (display) {
        // Where the server has no XKB, its releases stay, and with them Qt's guess.
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
    }
    qGuiApp->installEventFilter(new TKeyRepeats(qGuiApp, display));
}

} // namespace vcl
