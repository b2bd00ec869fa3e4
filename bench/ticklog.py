# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# Loaded by gdb: logs the monotonic time at which the clock starts ("start") and of every tick ("tick") of the
# program under gdb, without stopping it, to the file named in TICKLOG; the program's pid goes to TICKPID.
import os
import time

import gdb


class Logger(gdb.Breakpoint):
    def __init__(self, function, tag, log):
        super().__init__(function, internal=True)
        self.tag = tag
        self.log = log

    def stop(self):
        self.log.write(f"{self.tag} {time.monotonic():.6f}\n")
        self.log.flush()
        if self.tag == "start":
            with open(os.environ["TICKPID"], "w") as pid:
                pid.write(f"{gdb.selected_inferior().pid}\n")
        return False


gdb.execute("set pagination off")
gdb.execute("set confirm off")
log = open(os.environ["TICKLOG"], "w")
Logger("TClockWithTimer::Start", "start", log)
Logger("TClockWithTimer::TimerTick", "tick", log)
