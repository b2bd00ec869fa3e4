// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Beep.h"

#include "vcl/SystemBell.h"

#include <QApplication>
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <canberra.h>
#include <wayland-client.h>

#include <condition_variable>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace vcl {

namespace {
std::function<void()> &BeepSink()
{
    static std::function<void()> sink;
    return sink;
}

// Whether the X server's bell is heard. A desktop that takes the bell over (GNOME's window managers) switches
// the server's own audible bell off and plays the bell itself, as its user set it, sound or flash; elsewhere
// the server rings its own bell, which almost no computer can sound. Asked at every beep, as a window manager
// may start, end or be replaced while the program runs; a round trip to the X server costs far less than the
// second between two beeps. Where the server cannot be asked (no XKB, no Xlib display), no desktop is known
// to take its bell over.
bool DesktopTakesXBell()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *const display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard)
        return false;
    const bool audible = XkbGetControls(display, XkbControlsEnabledMask, keyboard) != Success ||
                         (keyboard->ctrls->enabled_ctrls & XkbAudibleBellMask) != 0;
    XkbFreeKeyboard(keyboard, 0, True);
    return !audible;
}

// The Wayland compositor's system bell, where it offers one. Asked once, at the first beep, and kept with its
// connection to the end of the program. The connection is our own, to the compositor Qt connects to: Qt 6.4
// gives a program no access to its own, and Qt's Wayland platform does not ring the bell in every version.
const TSystemBell *SystemBell()
{
    static const std::unique_ptr<TSystemBell> bell = TSystemBell::Offered(wl_display_connect(nullptr));
    return bell.get();
}

// Rings the platform's bell where one is heard: under X11 where the desktop takes the X bell over, on Wayland
// where the compositor offers its system bell. False where the sound theme's bell has to sound instead.
bool PlatformBellRung()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        if (!DesktopTakesXBell())
            return false;
        QApplication::beep();
        return true;
    }
    const TSystemBell *const bell = platform.startsWith(QLatin1String("wayland")) ? SystemBell() : nullptr;
    return bell && bell->Ring();
}

struct TProplistDeleter
{
    void operator()(ca_proplist *p) const { ca_proplist_destroy(p); }
};
using TProplist = std::unique_ptr<ca_proplist, TProplistDeleter>;

TProplist MakeProplist(std::initializer_list<std::pair<const char *, const char *>> properties)
{
    ca_proplist *raw = nullptr;
    if (ca_proplist_create(&raw) != CA_SUCCESS)
        return nullptr;
    TProplist list(raw);
    for (const auto &[key, value] : properties)
        ca_proplist_sets(list.get(), key, value);
    return list;
}

// The desktop sound theme's bell, played through libcanberra on a thread of its own: connecting to the sound
// server and starting a sound wait for the server, and the clock that beeps must never wait. Beeps that come
// while one is still being started merge with it. Without a sound server the bell stays silent and says so
// once.
class TThemeBell
{
public:
    explicit TThemeBell(std::string program) : FProgram(std::move(program)) {}
    // Never destroyed (see ThemeBell()), so the thread is never joined.
    ~TThemeBell() = delete;
    TThemeBell(const TThemeBell &) = delete;
    TThemeBell &operator=(const TThemeBell &) = delete;

    void Ring()
    {
        {
            const std::lock_guard lock(FMutex);
            FPending = true;
        }
        FWake.notify_one();
    }

private:
    // To the end of the program, or until it is clear that no sound can be played.
    void Run()
    {
        ca_context *const context = Open();
        if (!context)
            return;
        const TProplist bell = MakeProplist({{CA_PROP_EVENT_ID, "bell"},
                                             {CA_PROP_EVENT_DESCRIPTION, "Signalton"},
                                             // A user's mixer setting for system sounds applies.
                                             {CA_PROP_MEDIA_ROLE, "event"}});
        std::unique_lock lock(FMutex);
        for (;;) {
            FWake.wait(lock, [this] { return FPending; });
            FPending = false;
            lock.unlock();
            const int result = ca_context_play_full(context, 0, bell.get(), nullptr, nullptr);
            if (result != CA_SUCCESS)
                Tell(result);
            lock.lock();
        }
    }

    // The context, connected to the sound server; null, and said once, where there is none.
    ca_context *Open()
    {
        ca_context *context = nullptr;
        int result = ca_context_create(&context);
        if (result == CA_SUCCESS) {
            const TProplist identity = MakeProplist(
                {{CA_PROP_APPLICATION_NAME, FProgram.c_str()}, {CA_PROP_APPLICATION_ID, FProgram.c_str()}});
            ca_context_change_props_full(context, identity.get());
            result = ca_context_open(context);
            if (result != CA_SUCCESS)
                ca_context_destroy(std::exchange(context, nullptr));
        }
        if (result != CA_SUCCESS)
            Tell(result);
        return context;
    }

    // One German line, the first time the bell cannot sound.
    void Tell(int result)
    {
        if (std::exchange(FTold, true))
            return;
        if (result == CA_ERROR_NOTFOUND)
            std::fprintf(stderr, "%s: kein Signalton (das Klangthema hat keinen Klang \"bell\").\n",
                         FProgram.c_str());
        else
            std::fprintf(stderr, "%s: kein Signalton (kein Tonserver erreichbar).\n", FProgram.c_str());
    }

    const std::string FProgram;
    bool FTold = false;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FPending = false;
    // Last, so that it starts once everything it uses is ready.
    std::thread FThread{[this] { Run(); }};
};

// Made at the first beep, with the context it opens, and kept to the end of the program. Never destroyed: a
// sound server that stops answering holds the bell's thread, and joining it would hold the program's end.
TThemeBell &ThemeBell()
{
    static auto *const bell = new TThemeBell(QCoreApplication::applicationName().toStdString());
    return *bell;
}
} // namespace

void Beep()
{
    if (BeepSink())
        BeepSink()();
    else if (!PlatformBellRung())
        ThemeBell().Ring();
}

void SetBeepSink(std::function<void()> sink)
{
    BeepSink() = std::move(sink);
}

} // namespace vcl
