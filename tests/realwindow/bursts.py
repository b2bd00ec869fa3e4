#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
"""Prints the start of each sound burst in a recording of signed 16-bit mono samples, in seconds from its
beginning, one a line. A burst starts where the sound rises above a whisper after a tenth of a second of
silence. Usage: bursts.py RECORDING RATE."""
import array
import sys

LOUD = 300  # of 32767: far above the null sink's silence (0), far below a bell
QUIET_BEFORE = 0.1  # seconds of silence that part two bursts
BLOCK = 0.005  # seconds: the resolution of the times


def main():
    rate = int(sys.argv[2])
    samples = array.array("h")
    with open(sys.argv[1], "rb") as recording:
        data = recording.read()
    samples.frombytes(data[: len(data) - len(data) % 2])
    block = max(1, int(rate * BLOCK))
    quiet_blocks = int(QUIET_BEFORE / BLOCK)
    quiet = quiet_blocks
    for start in range(0, len(samples), block):
        loud = max((abs(s) for s in samples[start : start + block]), default=0) > LOUD
        if loud and quiet >= quiet_blocks:
            print(f"{start / rate:.3f}")
        quiet = 0 if loud else quiet + 1


main()
