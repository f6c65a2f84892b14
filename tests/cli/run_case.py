#!/usr/bin/env python3
"""Runs one named case of cases.py against the built morvalit-cli and compares standard output,
standard error and exit status. Usage: run_case.py <morvalit-cli> <case name>, or
run_case.py --list for the names of all cases."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cases import CASES  # noqa: E402


def run(program, case, env):
    """Runs the case with standard output captured, sent to /dev/full or closed, and standard
    input from case.stdin or the file case.stdin_path."""
    here = os.path.dirname(os.path.abspath(__file__))
    stdin = os.open(case.stdin_path, os.O_RDONLY) if case.stdin_path else subprocess.PIPE
    stdout = {"pipe": subprocess.PIPE, "full": open("/dev/full", "wb"),
              "closed": subprocess.DEVNULL}[case.output]
    close_stdout = (lambda: os.close(1)) if case.output == "closed" else None
    child = subprocess.Popen([program] + case.args, stdin=stdin, stdout=stdout,
                             stderr=subprocess.PIPE, env=env, cwd=here,
                             preexec_fn=close_stdout)
    out, err = child.communicate(None if case.stdin_path else case.stdin)
    return subprocess.CompletedProcess(child.args, child.returncode, out or b"", err)


def main():
    if sys.argv[1:] == ["--list"]:
        print(";".join(c.name for c in CASES))
        return 0
    program, name = sys.argv[1], sys.argv[2]
    case = next(c for c in CASES if c.name == name)
    env = {k: v for k, v in os.environ.items() if k != "NO_COLOR"}
    env.update(case.env)
    result = run(program, case, env)
    failures = []
    for what, got, expected in (("exit status", result.returncode, case.status),
                                ("standard output", result.stdout, case.stdout),
                                ("standard error", result.stderr, case.stderr)):
        if got != expected:
            failures.append(f"{what}:\n  expected {expected!r}\n  got      {got!r}")
    if failures:
        print(f"case {name}: morvalit-cli {' '.join(case.args)}")
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
