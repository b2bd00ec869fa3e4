# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# Reads bench/run's raw results and prints the tables, in Markdown, with each figure's target and whether it
# is met: the clock programs' figures (with those of the revision compared with, where bench/run was given one),
# then every program's memory under both platforms and the beep's time.
# Usage: table.py RESULTS ROUNDS SECONDS FIDELITY_SECONDS [CORE]
import datetime
import math
import os
import platform
import re
import statistics
import sys
from pathlib import Path

import programs as program_table

results = Path(sys.argv[1])
rounds, seconds, fidelity = int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
core = sys.argv[5] if len(sys.argv) > 5 else None
clocks = program_table.clocks()
programs = [clock.name for clock in clocks]
# The part of each window that a tick may repaint (x, y, width, height in client pixels), None for nothing.
allowed = {clock.name: program_table.repaint_area(clock) for clock in clocks}
# X requests as the protocol trace shows them: the request's size in bytes, its name and its fields.
REQUEST = re.compile(r"^\d+:<:[0-9a-f]+: *(\d+): (?:([\w-]+)-)?Request\(\d+(?:,\d+)?\): (\w+)(.*)")
# Which xclock each kind of clock is held against, and how much of its CPU time a clock may take; the floor of
# Qt's repaint path for that kind.
rival = {clock.name: {"analog": "xclock", "digital": "xclock-digital"}[clock.kind] for clock in clocks}
allowance = {program: 0.9 if rival[program] == "xclock" else 1.0 for program in programs}
floor = {clock.name: f"floor-{clock.kind}" for clock in clocks}
# Targets of single programs, beyond every clock's: ledclock's tick sends its changed digits, under 1,000 image
# pixels, at most 1.1x Qt's floor; ledalarm, which shows no seconds, repaints about once a minute.
PIXELS_BELOW = {"ledclock": 1000}
FLOOR_AT_MOST = {"ledclock": 1.1}
REPAINTS_A_MINUTE_AT_MOST = {"ledalarm": 1.5}


def read(path):
    values = {}
    if path.exists():
        for line in path.read_text().splitlines():
            key, _, value = line.partition("=")
            values[key] = value
    return values


def mark(ok):
    return "ok" if ok else "**missed**"


def cpu_ms_per_minute(run):
    if "program_cpu_ns" not in run:
        return None
    ns = int(run["program_cpu_ns"]) + int(run["server_cpu_ns"])
    return ns / 1e6 * 60 / float(run["seconds"])


def running(name):
    """The CPU runs of a program, its copies side by side in every run pooled: their run times, clock ticks
    and context switches added up over their seconds. All tick once a second, each at a phase to the others
    that is fixed while it runs, and what a tick costs depends on what ran just before it; a user's clock has
    any phase, so the mean over the copies and runs is what a user pays."""
    keys = ("seconds", "program_cpu_ns", "server_cpu_ns", "program_user_ticks", "program_kernel_ticks",
            "server_user_ticks", "server_kernel_ticks", "context_switches")
    copies = [read(path) for path in sorted(results.glob(f"run.{name}.*"))]
    copies = [run for run in copies if all(key in run for key in keys)]
    if not copies:
        return {}
    pooled = {key: sum(int(run[key]) for run in copies) for key in keys if key != "seconds"}
    return {key: str(value) for key, value in pooled.items()} | {
        "seconds": str(sum(float(run["seconds"]) for run in copies))}


def kernel_share(run):
    """The kernel's part of the program's and its server's time, from their clock ticks (coarse: one tick is
    10 ms, so a minute of a clock holds only a few)."""
    keys = ("program_user_ticks", "program_kernel_ticks", "server_user_ticks", "server_kernel_ticks")
    if not all(k in run for k in keys):
        return ""
    user = int(run["program_user_ticks"]) + int(run["server_user_ticks"])
    kernel = int(run["program_kernel_ticks"]) + int(run["server_kernel_ticks"])
    return f", kernel {100 * kernel / (user + kernel):.0f} % of {user + kernel} ticks" if user + kernel else ""


def machine():
    model = ""
    if Path("/proc/cpuinfo").exists():
        found = re.search(r"^model name\s*:\s*(.+)$", Path("/proc/cpuinfo").read_text(), re.M)
        model = found.group(1) if found else ""
    return f"{model or platform.processor() or platform.machine()}, {os.cpu_count()} cores, {platform.system()} {platform.release()}"


def callgrind(program):
    """Instructions and clock ticks in the dump taken after the collection window."""
    path = results / f"callgrind.{program}.1"
    if not path.exists():
        return None, None
    text = path.read_text()
    total = int(re.search(r"^totals: (\d+)", text, re.M).group(1))
    # Calls are listed after a "cfn=" line naming the callee, by name the first time and by its id later.
    ids = set(re.findall(r"^c?fn=\((\d+)\) TClockWithTimer::TimerTick\(", text, re.M))
    ticks = 0
    callee = None
    for line in text.splitlines():
        if line.startswith("cfn="):
            callee = re.match(r"cfn=\((\d+)\)", line).group(1)
        elif line.startswith("calls=") and callee in ids:
            ticks += int(line.split("=")[1].split()[0])
    return total, ticks


def traffic(program):
    """X requests, bytes and image pixels per second in the part of the trace that xwatch measured, and
    whether any image went through shared memory (its pixels then travel outside the bytes)."""
    run = read(results / f"traffic.{program}")
    path = results / f"trace.{program}"
    if "trace_to" not in run or not path.exists():
        return None
    with path.open("rb") as trace:
        trace.seek(int(run["trace_from"]))
        text = trace.read(int(run["trace_to"]) - int(run["trace_from"])).decode(errors="replace")
    requests = size = pixels = 0
    shared = False
    for line in text.splitlines():
        match = REQUEST.match(line)
        if not match:
            continue
        requests += 1
        size += int(match.group(1))
        if match.group(3) == "PutImage":
            fields = dict(re.findall(r"([\w-]+)=(\S+)", match.group(4)))
            if match.group(2) == "MIT-SHM":
                shared = True
                pixels += int(fields["src-width"]) * int(fields["src-height"])
            else:
                pixels += int(fields["width"]) * int(fields["height"])
    secs = float(run["seconds"])
    return requests / secs, size / secs, pixels / secs, shared


def traffic_cell(program):
    figures = traffic(program)
    if figures is None:
        return "no data" + (" **missed**" if program in programs else "")
    requests, size, pixels, shared = figures
    cell = f"{requests:.1f}; {size / 1024:.1f}; {pixels:,.0f}" + (" (shared memory)" if shared else "")
    if program in PIXELS_BELOW:
        cell += f" {mark(pixels < PIXELS_BELOW[program])}"
    return cell


def fidelity_of(program):
    log = results / f"ticks.{program}"
    notes = read(results / f"fidelity.{program}")
    if not log.exists() or "end" not in notes:
        return None
    start, ticks = None, []
    for line in log.read_text().splitlines():
        tag, value = line.split()
        if tag == "start" and start is None:
            start = float(value)
        elif tag == "tick":
            ticks.append(float(value))
    end = float(notes["end"])
    ticks = [t for t in ticks if t <= end]
    elapsed = math.floor(end - start)
    errors = sorted(abs(b - a - 1.0) * 1000 for a, b in zip(ticks, ticks[1:]))
    worst = errors[-1] if errors else float("inf")
    late = sum(1 for e in errors if e > 20)
    shown = [k for k in ("dialog", "box") if notes.get(k) == "open"]
    return len(ticks), elapsed, worst, late, len(errors), shown


def copies_range(name):
    """The least and the most CPU ms a minute among the program's single copies, over all runs."""
    figures = [cpu_ms_per_minute(read(path)) for path in results.glob(f"run.{name}.*")]
    figures = [figure for figure in figures if figure is not None]
    return f"copies {min(figures):.1f} to {max(figures):.1f}" if figures else "no copies"


def unmarked_cells(name, run):
    """The pixels, X requests and wakeups of a program held to no target here."""
    drawn = read(results / f"traffic.{name}")
    if "damage_pixels" not in drawn or "context_switches" not in run:
        return []
    secs = float(drawn["seconds"])
    return [f"{int(drawn['damage_pixels']) / secs:,.0f}; {int(drawn.get('changed_pixels', '0')) / secs:,.0f}; "
            f"{int(drawn['damaged_seconds']) * 60 / secs:.0f}; {drawn.get('damage_box', 'none')} of {drawn['window']}",
            traffic_cell(name),
            f"{int(run['context_switches']) / float(run['seconds']):.2f}"]


def against_row(program):
    """The clock as the revision compared with builds it, with this build's figures as a ratio to its own."""
    name = f"{program}@against"
    run = running(name)
    cells = [f"`{program}@{against['revision']}` ({against['commit']})"]
    (total, ticks), (own_total, own_ticks) = callgrind(name), callgrind(program)
    if total and ticks:
        cell = f"{total / ticks:,.0f} ({ticks} ticks)"
        if own_total and own_ticks:
            cell += f"; this build {own_total / own_ticks / (total / ticks):.2f}x"
        cells.append(cell)
    else:
        cells.append("no data")
    theirs, own = cpu_ms_per_minute(run), cpu_ms_per_minute(running(program))
    if theirs is not None and own is not None:
        cells.append(f"{theirs:.1f}, {copies_range(name)}; this build {own:.1f}, {copies_range(program)}: "
                     f"{own / theirs:.2f}x")
    else:
        cells.append("no data")
    cells += unmarked_cells(name, run)
    return cells + [""] * (len(header) - len(cells))


def median_of(program, side, key):
    values = [float(read(results / f"start.{program}.{side}.{r}").get(key, "nan")) for r in range(1, rounds + 1)]
    return statistics.median(values), values


# The revision whose clocks bench/run measured beside this build's, if it was given one.
against = read(results / "against")
rows = []
header = [
    "program",
    "instructions per tick (<= 300,000)",
    "CPU ms per minute, program + X server (<= 0.9x `xclock`'s, <= `xclock -digital`'s; `ledclock` <= 1.1x Qt's floor)",
    "pixels sent; changed per tick; repaints per minute; repainted box",
    "X requests; KB; image pixels per tick (`ledclock` < 1,000)",
    "wakeups per second (<= 3)",
    "first frame ms vs bare window (<= 1.1x); vs a window with one button",
    "peak RSS MB vs bare window (<= +3 MB)",
    f"timer fidelity over {fidelity:.0f} s: ticks / elapsed s; worst interval error (<= 20 ms)",
]
for program in programs:
    run = running(program)
    cells = [f"`{program}`"]

    total, ticks = callgrind(program)
    if total and ticks:
        per_tick = total / ticks
        cells.append(f"{per_tick:,.0f} ({ticks} ticks) {mark(per_tick <= 300_000)}")
    else:
        cells.append("no data **missed**")

    own, theirs = cpu_ms_per_minute(run), cpu_ms_per_minute(running(rival[program]))
    if own is not None and theirs is not None:
        ratio = own / theirs
        cell = f"{own:.1f} vs {theirs:.1f} (`{rival[program]}`): {ratio:.2f}x{kernel_share(run)} "
        cell += mark(ratio <= allowance[program])
        lowest = cpu_ms_per_minute(running(floor[program]))
        if lowest:
            cell += f"; {own / lowest:.2f}x Qt's floor"
            if program in FLOOR_AT_MOST:
                cell += f" {mark(own / lowest <= FLOOR_AT_MOST[program])}"
        cells.append(cell)
    else:
        cells.append("no data **missed**")

    # Sent and changed pixels from the run that follows the drawing; CPU and wakeups from the one that does not.
    drawn = read(results / f"traffic.{program}")
    if "damage_pixels" in drawn and "context_switches" in run:
        secs = float(drawn["seconds"])
        pixels = int(drawn["damage_pixels"]) / secs
        changed = int(drawn.get("changed_pixels", "0")) / secs
        per_minute = int(drawn["damaged_seconds"]) * 60 / secs
        box = drawn.get("damage_box", "none")
        inside = True
        if box != "none":
            w, h, x, y = map(int, re.match(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", box).groups())
            area = allowed[program]
            inside = area is not None and (
                x >= area[0] and y >= area[1] and x + w <= area[0] + area[2] and y + h <= area[1] + area[3])
        ok = inside and per_minute <= REPAINTS_A_MINUTE_AT_MOST.get(program, math.inf)
        if allowed[program] is None:
            ok = ok and pixels == 0
        cells.append(f"{pixels:,.0f}; {changed:,.0f}; {per_minute:.0f}; {box} of {drawn['window']} {mark(ok)}")
        cells.append(traffic_cell(program))
        wakeups = int(run["context_switches"]) / float(run["seconds"])
        cells.append(f"{wakeups:.2f} {mark(wakeups <= 3)}")
    else:
        cells += ["no data **missed**", traffic_cell(program), "no data **missed**"]

    ratios, button_ratios, rss_differences = [], [], []
    for r in range(1, rounds + 1):
        own_run, bare_run = read(results / f"start.{program}.program.{r}"), read(results / f"start.{program}.bare.{r}")
        button_run = read(results / f"start.{program}.button.{r}")
        if "frame_ms" in own_run and "frame_ms" in bare_run:
            ratios.append(float(own_run["frame_ms"]) / float(bare_run["frame_ms"]))
        if "frame_ms" in own_run and "frame_ms" in button_run:
            button_ratios.append(float(own_run["frame_ms"]) / float(button_run["frame_ms"]))
        if "peak_rss_kb" in own_run and "peak_rss_kb" in bare_run:
            rss_differences.append((int(own_run["peak_rss_kb"]) - int(bare_run["peak_rss_kb"])) / 1024)
    if ratios:
        own_ms, _ = median_of(program, "program", "frame_ms")
        bare_ms, _ = median_of(program, "bare", "frame_ms")
        ratio = statistics.median(ratios)
        cell = f"{own_ms:.0f} vs {bare_ms:.0f}: {ratio:.2f}x {mark(ratio <= 1.1)}"
        if button_ratios:
            button_ms, _ = median_of(program, "button", "frame_ms")
            cell += f"; vs {button_ms:.0f}: {statistics.median(button_ratios):.2f}x"
        cells.append(cell)
    else:
        cells.append("no data **missed**")
    if rss_differences:
        own_mb = median_of(program, "program", "peak_rss_kb")[0] / 1024
        bare_mb = median_of(program, "bare", "peak_rss_kb")[0] / 1024
        difference = statistics.median(rss_differences)
        cells.append(f"{own_mb:.1f} vs {bare_mb:.1f}: {difference:+.1f} {mark(difference <= 3)}")
    else:
        cells.append("no data **missed**")

    fid = fidelity_of(program)
    if fid:
        count, elapsed, worst, late, intervals, shown = fid
        # A window that takes the time from edits of its own opens no dialog.
        expected_open = ["box"] if read(results / f"fidelity.{program}").get("dialog") == "none" else ["dialog", "box"]
        ok = abs(count - elapsed) <= 1 and worst <= 20 and shown == expected_open
        opened = ", ".join({"dialog": "dialog", "box": "error box"}[k] for k in shown) or "nothing"
        cells.append(f"{count} / {elapsed}; {worst:.1f} ms, {late} of {intervals} over 20 ms; opened: {opened} "
                     f"{mark(ok)}")
    else:
        cells.append("no data **missed**")
    rows.append(cells)
    if against:
        rows.append(against_row(program))

# The programs compared with; Qt's examples only where bench/run could build them.
compared = {
    "xclock": "`xclock -update 1`",
    "xclock-digital": "`xclock -digital -update 1`",
    "floor-analog": "Qt's floor: a box of 61x88 a second (`bench/tickfloor`)",
    "floor-digital": "Qt's floor: a box of 23x30 a second (`bench/tickfloor`)",
    "qt-analogclock": "Qt's `analogclock` example",
    "qt-digitalclock": "Qt's `digitalclock` example",
}
for name, label in compared.items():
    run = running(name)
    if not run and name.startswith("qt-"):
        continue
    cpu = cpu_ms_per_minute(run)
    cells = [label, "", f"{cpu:.1f}{kernel_share(run)}" if cpu is not None else "no data"]
    cells += unmarked_cells(name, run)
    rows.append(cells + [""] * (len(header) - len(cells)))

pinned = f", every program and its X server pinned to core {core}" if core is not None else ""
print(f"Measured {datetime.date.today().isoformat()} on {machine()}{pinned}, all side by side.")
print()
print("| " + " | ".join(header) + " |")
print("|" + "---|" * len(header))
for cells in rows:
    print("| " + " | ".join(cells) + " |")

print()
print("| program | resident MB under X11 | under Wayland | Wayland more (<= 5 MB) |")
print("|---|---|---|---|")
for program in program_table.names():
    x11 = read(results / f"memory.{program}.xcb").get("rss_kb", "")
    wayland = read(results / f"memory.{program}.wayland").get("rss_kb", "")
    if x11.isdigit() and wayland.isdigit():
        more = (int(wayland) - int(x11)) / 1024
        print(f"| `{program}` | {int(x11) / 1024:.1f} | {int(wayland) / 1024:.1f} | {more:+.1f} {mark(more <= 5)} |")
    else:
        print(f"| `{program}` | no data **missed** | | |")

beep = read(results / "beep")
if "first_us" in beep:
    print(f"\nBeep on {beep['platform']}: the first call {int(beep['first_us']):,} us, then a median of "
          f"{int(beep['median_us']):,} us and at most {int(beep['max_us']):,} us.")
else:
    print("\nBeep: no data **missed**")
