// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/ThemeBell.h"

#include <QCoreApplication>

#include <canberra.h>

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
// The name sound themes give their bell sound.
constexpr const char *BellSound = "bell";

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

// The bell, on a thread of its own: connecting to the sound server and starting a sound wait for the server,
// and the clock that beeps must never wait.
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
            ++FRung;
        }
        FWake.notify_all();
    }

    void WaitUntilDealtWith()
    {
        std::unique_lock lock(FMutex);
        FWake.wait(lock, [this] { return FDealtWith == FRung; });
    }

private:
    // To the end of the program. Where no sound can be played, rings are dropped.
    void Run()
    {
        ca_context *const context = Open();
        const TProplist bell = MakeProplist({{CA_PROP_EVENT_ID, BellSound},
                                             {CA_PROP_EVENT_DESCRIPTION, "Signalton"},
                                             // A user's mixer setting for system sounds applies.
                                             {CA_PROP_MEDIA_ROLE, "event"}});
        std::unique_lock lock(FMutex);
        for (;;) {
            FWake.wait(lock, [this] { return FDealtWith != FRung; });
            // Rings that came while the last was being started are one sound.
            const unsigned rung = FRung;
            lock.unlock();
            if (context) {
                const int result = ca_context_play_full(context, 0, bell.get(), nullptr, nullptr);
                if (result != CA_SUCCESS)
                    Tell(result);
            }
            lock.lock();
            FDealtWith = rung;
            FWake.notify_all();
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
            std::fprintf(stderr, "%s: kein Signalton (das Klangthema hat keinen Klang \"%s\").\n",
                         FProgram.c_str(), BellSound);
        else
            std::fprintf(stderr, "%s: kein Signalton (kein Tonserver erreichbar).\n", FProgram.c_str());
    }

    const std::string FProgram;
    bool FTold = false;
    std::mutex FMutex;
    // Woken at a ring, and when rings have been dealt with.
    std::condition_variable FWake;
    // Rings asked for and rings dealt with, counted from the start; they wrap together.
    unsigned FRung = 0;
    unsigned FDealtWith = 0;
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

void RingThemeBell()
{
    ThemeBell().Ring();
}

void WaitForThemeBell()
{
    ThemeBell().WaitUntilDealtWith();
}

} // namespace vcl
