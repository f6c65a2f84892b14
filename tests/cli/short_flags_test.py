#!/usr/bin/env python3
"""A short flag means one option in every subcommand: reads the help of each subcommand and
fails when one short flag stands for two long names. Usage: short_flags_test.py <morvalit-cli>"""

import re
import subprocess
import sys

OPTION = re.compile(r"^ +-(\w),(--[\w-]+)", re.MULTILINE)


def help_text(program, *args):
    return subprocess.run([program, *args, "--help"], capture_output=True, check=True,
                          text=True).stdout


def main():
    program = sys.argv[1]
    listed = help_text(program).split("Subcommands:\n", 1)[1].split("\n\n", 1)[0]
    meanings = {}
    for command in re.findall(r"^  (\S+)", listed, re.MULTILINE):
        for short, long_name in OPTION.findall(help_text(program, command)):
            meanings.setdefault(short, {}).setdefault(long_name, []).append(command)
    clashes = {short: names for short, names in meanings.items() if len(names) > 1}
    for short, names in clashes.items():
        print(f"-{short} means " + " and ".join(f"{n} ({', '.join(c)})" for n, c in names.items()))
    if not meanings:
        print("no short flags found in the help texts")
        return 1
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
