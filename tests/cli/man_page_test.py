#!/usr/bin/env python3
"""Checks the built man page of morvalit-cli: every subcommand that --help lists has its
section, the exit statuses are there, and Ä, Ö, Ü, ß survive help2man.
Usage: man_page_test.py <morvalit-cli> <morvalit-cli.1>"""

import re
import subprocess
import sys


def subcommands(program):
    help_text = subprocess.run([program, "--help"], capture_output=True, check=True,
                               text=True).stdout
    listed = help_text.split("Subcommands:\n", 1)[1].split("\n\n", 1)[0]
    return re.findall(r"^  (\S+)", listed, re.MULTILINE)


def main():
    program, page_path = sys.argv[1], sys.argv[2]
    with open(page_path, encoding="utf-8") as page_file:
        page = page_file.read()
    commands = subcommands(program)
    checks = [(f"section for '{c}'", f"\n.SS {c}\n" in page) for c in commands]
    checks += [
        ("at least the five known subcommands",
         {"encrypt", "decrypt", "show", "random", "break"} <= set(commands)),
        ("umlauts and sharp s", all(c in page for c in "ÄÖÜß")),
        ("no character lost to '?'", "??" not in page),
        ("break's options", all(o in page for o in ("--side", "--lang", "--crib", "--time", "--file",
                                                "--each-line"))),
        ("exit status 3: nothing found", re.search(r"\b3 break found nothing", page) is not None),
        ("exit status 130: interrupted", "130 interrupted" in page),
        ("an example of break", re.search(r"^morvalit-cli break ", page, re.MULTILINE)),
    ]
    failed = [name for name, passed in checks if not passed]
    for name in failed:
        print(f"man page lacks: {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
