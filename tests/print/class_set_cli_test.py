#!/usr/bin/env python3
"""morvalit-cli class-set: writes the PDF and, with --json, the teacher's sheet as data that
matches the built-in sentences' letters and decrypts by the cipher's own command; the same seed
gives the same data; bad input gets one line on standard error, exit 1 or 2, and no file. The
drawing program it starts is its own: morvalit-cli loads no Qt, and without that program
class-set says so in one line.
Usage: class_set_cli_test.py <morvalit-cli>"""

import json
import os
import shutil
import subprocess
import sys
import tempfile


def run(program, *args):
    return subprocess.run([program, "class-set", *args], capture_output=True, text=True)


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        pdf = os.path.join(folder, "klasse.pdf")
        args = ["--count", "5", "--side", "6", "--kind", "decrypt", "--lang", "de", "--seed",
                "7", "--paper", "a4", "-o", pdf, "--json"]
        first = run(program, *args)
        check(first.returncode == 0, f"status {first.returncode}: {first.stderr}")
        check(first.stderr == "", f"standard error: {first.stderr!r}")
        with open(pdf, "rb") as file:
            check(file.read(5) == b"%PDF-", "no PDF written")
        data = json.loads(first.stdout)
        check(data["count"] == 5 and len(data["sheets"]) == 5, "five sheets")
        check(data["pages"] == 6, f"pages {data['pages']}")
        keys = [sheet["key"] for sheet in data["sheets"]]
        check(len(set(keys)) == 5, "distinct grilles")
        for sheet in data["sheets"]:
            decrypted = subprocess.run(
                [program, "decrypt", "--key", sheet["key"], sheet["ciphertexts"][0]],
                capture_output=True, text=True, check=True).stdout.strip()
            text = sheet["texts"][0]
            check(decrypted.startswith(text), f"{sheet['number']}: {decrypted} for {text}")
        again = run(program, *args)
        check(json.loads(again.stdout)["sheets"] == data["sheets"], "same seed, same set")
        other = run(program, *[("8" if value == "7" else value) for value in args])
        check([s["key"] for s in json.loads(other.stdout)["sheets"]] != keys,
              "another seed, other grilles")

        bad = [
            (["--count", "61"], 2, "--count"),
            (["--side", "13"], 2, "--side"),
            (["--paper", "a3"], 2, "--paper"),
            (["--side", "4"], 1, "No sentence of the built-in list fits"),
            (["--messages", os.path.join(folder, "none.txt")], 1, "cannot be read"),
            (["--messages", os.devnull], 1, "holds no message"),
            (["-o", os.path.join(folder, "missing", "x.pdf")], 1, "cannot be written"),
        ]
        for extra, status, words in bad:
            target = os.path.join(folder, "bad.pdf")
            options = ["--seed", "1"] + (extra if "-o" in extra else ["-o", target] + extra)
            result = run(program, *options)
            check(result.returncode == status,
                  f"{extra}: status {result.returncode}, {result.stderr!r}")
            first_line = result.stderr.splitlines()[0] if result.stderr else ""
            check(first_line.startswith("morvalit-cli: ") and words in first_line,
                  f"{extra}: {result.stderr!r}")
            check(status == 2 or len(result.stderr.splitlines()) == 1,
                  f"{extra}: more than one line: {result.stderr!r}")
            check(sorted(os.listdir(folder)) == ["klasse.pdf"], f"{extra}: left {os.listdir(folder)}")

        long_list = os.path.join(folder, "list.txt")
        with open(long_list, "w", encoding="utf-8") as file:
            file.write("Hallo Welt\nDieser Satz ist viel zu lang für vier mal vier\n")
        result = run(program, "--side", "4", "--messages", long_list, "-o", pdf + "2")
        check(result.returncode == 1 and "line 2" in result.stderr, result.stderr)
        os.remove(long_list)
        check(not os.path.exists(pdf + "2"), "a file left after a bad list")
    check_separate_program(program)
    return 0


def check_separate_program(program):
    libraries = subprocess.run(["ldd", program], capture_output=True, text=True, check=True)
    check("libQt6" not in libraries.stdout, f"morvalit-cli loads Qt:\n{libraries.stdout}")
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "bin"))
        alone = os.path.join(folder, "bin", "morvalit-cli")
        shutil.copy(program, alone)
        result = run(alone, "--seed", "1", "-o", os.path.join(folder, "x.pdf"))
        check(result.returncode == 1, f"without its program: status {result.returncode}")
        check(result.stderr.startswith("morvalit-cli: cannot run ") and
              "morvalit-class-set" in result.stderr and len(result.stderr.splitlines()) == 1,
              f"without its program: {result.stderr!r}")
        check(not os.path.exists(os.path.join(folder, "x.pdf")), "a PDF without its program")


if __name__ == "__main__":
    sys.exit(main())
