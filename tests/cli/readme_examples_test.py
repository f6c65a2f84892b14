#!/usr/bin/env python3
"""Runs every '$ morvalit-cli ...' example of README.md and compares what it prints with the
lines shown under it (lines starting 'morvalit-cli:' are standard error, the rest standard
output). README.md is read when the test runs, so a changed example needs no change here.

An encrypt example with random padding (no --pad, no --pad-seed) differs from run to run in
its padding cells only: the same command with --square --color=always colours the text's cells
and leaves the padding plain, and that mask says which characters must match; the padding
cells must hold capital letters. Usage: readme_examples_test.py <morvalit-cli> <README.md>"""

import re
import shlex
import subprocess
import sys

COLOURED = re.compile("\x1b\\[3[1-6]m(.)\x1b\\[0m|(.)", re.DOTALL)


def examples(readme):
    """(command line, shown lines) for each '    $ morvalit-cli' line."""
    found = []
    lines = readme.split("\n")
    for i, line in enumerate(lines):
        if line.startswith("    $ morvalit-cli "):
            shown = []
            for following in lines[i + 1:]:
                if not following.startswith("    ") or following.startswith("    $ "):
                    break
                shown.append(following[4:])
            found.append((line[6:], shown))
    return found


def run(program, args):
    result = subprocess.run([program] + args, capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines(), result.stderr.splitlines()


def text_mask(program, args):
    """For each cell of the ciphertext, whether text (not padding) fills it."""
    squares = subprocess.run([program] + args + ["--square", "--color=always"],
                             capture_output=True, check=True, text=True).stdout
    cells = [m for m in COLOURED.finditer(squares) if m.group(0) != "\n"]
    return [m.group(1) is not None for m in cells]


def padded_line_matches(program, args, shown, got):
    mask = text_mask(program, args)
    if not (len(shown) == len(got) == len(mask)):
        return False
    return all(s == g if text else "A" <= s <= "Z" for s, g, text in zip(shown, got, mask))


def check(program, command, shown):
    args = shlex.split(command)[1:]
    status, out, err = run(program, args)
    if status != 0:
        return [f"exit status {status}: {err}"]
    shown_err = [line for line in shown if line.startswith("morvalit-cli:")]
    shown_out = [line for line in shown if not line.startswith("morvalit-cli:")]
    problems = []
    if shown_err != err:
        problems.append(f"standard error\n  shown {shown_err}\n  got   {err}")
    random_padding = args[0] == "encrypt" and not {"--pad", "--pad-seed"} & set(args)
    if random_padding and len(shown_out) == len(out) == 1:
        if not padded_line_matches(program, args, shown_out[0], out[0]):
            problems.append(f"text cells differ\n  shown {shown_out[0]}\n  got   {out[0]}")
    elif shown_out != out:
        problems.append("standard output\n  shown " + "\n        ".join(shown_out) +
                        "\n  got   " + "\n        ".join(out))
    return problems


def main():
    program, readme_path = sys.argv[1], sys.argv[2]
    with open(readme_path, encoding="utf-8") as readme:
        found = examples(readme.read())
    if not found:
        print("README.md shows no '$ morvalit-cli' example")
        return 1
    failed = 0
    for command, shown in found:
        problems = check(program, command, shown)
        if problems:
            failed += 1
            print(f"$ {command}\n" + "\n".join(problems))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
