#!/usr/bin/env python3
"""Ctrl+C (SIGINT) ends morvalit-cli break at once with status 130, while it waits for standard
input (a terminal or a pipe held open) and while it searches. Usage:
interrupt_test.py <morvalit-cli> <case name>, or interrupt_test.py --list."""

import os
import pty
import random
import signal
import subprocess
import sys
import time

PROMPT_END = 3.0  # seconds the program may take to end after Ctrl+C


def restore_default_interrupt():
    # A test runner may start us with SIGINT ignored; a shell's foreground job has it default.
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def terminal_input():
    master, slave = pty.openpty()
    return slave, [master, slave]


def held_pipe():
    read_end, write_end = os.pipe()
    return read_end, [read_end, write_end]


def no_input():
    return subprocess.DEVNULL, []


def long_ciphertext():
    letters = random.Random(5).choices("ABCDEFGHIJKLMNOPQRSTUVWXYZ", k=400)
    return ["--side", "20", "--quiet", "".join(letters)]


# name, standard input, arguments after "break", seconds before Ctrl+C, expected stderr part
CASES = [
    ("while-reading-a-terminal", terminal_input, [], 0.5, b"morvalit-cli: interrupted\n"),
    ("while-reading-a-pipe", held_pipe, [], 0.5, b"morvalit-cli: interrupted\n"),
    ("while-searching", no_input, long_ciphertext(), 2.0, b"interrupted"),
]


def run(program, name):
    _, make_input, args, delay, expected = next(c for c in CASES if c[0] == name)
    stdin, descriptors = make_input()
    child = subprocess.Popen([program, "break"] + args, stdin=stdin, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, preexec_fn=restore_default_interrupt)
    try:
        time.sleep(delay)
        if child.poll() is not None:
            print(f"ended before Ctrl+C with status {child.returncode}: {child.stderr.read()!r}")
            return 1
        child.send_signal(signal.SIGINT)
        sent = time.monotonic()
        try:
            out, err = child.communicate(timeout=PROMPT_END)
        except subprocess.TimeoutExpired:
            child.kill()
            child.communicate()
            print(f"still running {PROMPT_END} s after Ctrl+C")
            return 1
        failures = []
        if child.returncode != 130:
            failures.append(f"exit status {child.returncode}, expected 130")
        if expected not in err:
            failures.append(f"standard error {err!r} lacks {expected!r}")
        if failures:
            print("\n".join(failures))
            return 1
        print(f"ended {time.monotonic() - sent:.2f} s after Ctrl+C; output {out[:60]!r}")
        return 0
    finally:
        for descriptor in descriptors:
            os.close(descriptor)


def main():
    if sys.argv[1:] == ["--list"]:
        print(";".join(c[0] for c in CASES))
        return 0
    return run(sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    sys.exit(main())
