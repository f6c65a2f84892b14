"""The command-line cases: arguments, standard input and environment, and the exact standard
output, standard error and exit status expected. Published examples name their source."""

from dataclasses import dataclass, field


@dataclass
class Case:
    name: str
    args: list
    stdout: bytes = b""
    stderr: bytes = b""
    status: int = 0
    stdin: bytes = b""
    env: dict = field(default_factory=dict)


HINT = b"Run 'morvalit-cli --help' or 'morvalit-cli <command> --help' for usage.\n"
STANDARD_TEXT = "KOMM UND BRING VELMO NACH TRELLINGEN"
STANDARD_CIPHER = b"KROMEBMMRLI LON NGIUNND AGVEC NEH LT"
# The grille of dcode.fr's 'Turning Grille' example (FLEISSNERGRILLE), as a key.
DCODE_KEY = "3121"
EVERYTHING2 = "O#O#O#/#O####/###O##/#O##O#/O#####/##O###"


def paint(position, letter):
    code = {1: b"31", 2: b"34", 3: b"32", 4: b"36"}[position]
    return b"\x1b[" + code + b"m" + letter + b"\x1b[0m"


# dcode.fr's square, each letter in the colour of its position; the padding G uncoloured.
DCODE_COLOURED = b"".join([
    paint(2, b"S"), paint(4, b"L"), paint(4, b"L"), paint(3, b"R"), b"\n",
    paint(3, b"G"), paint(4, b"E"), paint(1, b"F"), paint(1, b"L"), b"\n",
    paint(3, b"R"), paint(3, b"I"), paint(2, b"S"), paint(1, b"E"), b"\n",
    paint(1, b"I"), paint(2, b"N"), paint(2, b"E"), b"G\n",
])

DCODE_JSON = b"""{
  "text": "SLLRGEFLRISEINEG",
  "key": "3121",
  "pattern": [
    "####",
    "##OO",
    "###O",
    "O###"
  ],
  "side": 4,
  "direction": "clockwise",
  "blocks": 1,
  "block_size": 16,
  "text_length": 15,
  "squares": [
    [
      "SLLR",
      "GEFL",
      "RISE",
      "INEG"
    ]
  ],
  "pad": "G"
}
"""

SHOW_STANDARD = b"""1       2       3       4
O#OO##  #####O  ######  #O##O#
#O###O  ##O#O#  O#####  ###O##
######  ##O##O  #O#OO#  O#####
#OO#O#  #####O  ######  O##O##
#####O  ##O###  O###O#  #O#O##
######  #O##O#  ##OO#O  O#####
key: 010203123
uncovers 36 of 36 cells (complete)
"""

# A German sentence through the standard grille in two blocks, padded with X.
CAT_CIPHER = ("DWIEA   SRCKMAHUFLEATNZA  ESDEOFEMT FXAXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")
# Figures from the small models of tests/data (the tests set MORVALIT_MODEL_DIR to them).
CAT_BROKEN = (b"1. 7.995 bits/char  side 6  key 010203123  clockwise\n"
              b"   DIE KATZE SCHLAEFT AUF DEM WARMEN SOFAXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
              b"2. 8.503 bits/char  side 6  key 232021301  clockwise\n"
              b"    AUF DEM WARMEN SODIE KATZE SCHLAEFTXXXXXXXXXXXXXXXXXXFAXXXXXXXXXXXXXXXX\n")
CAT_JSON = b"""{
  "language": "de",
  "candidates": [
    {
      "text": "DIE KATZE SCHLAEFT AUF DEM WARMEN SOFAXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
      "key": "010203123",
      "side": 6,
      "direction": "clockwise",
      "bits_per_char": 7.994791666666667,
      "turn_uncertain": false
    }
  ],
  "keys_tried": 262144,
  "interrupted": false,
  "timed_out": false
}
"""

CASES = [
    # Encrypting
    Case("encrypt-standard-grille", ["encrypt", "--standard", "--pad", "X", STANDARD_TEXT],
         stdout=STANDARD_CIPHER + b"\n"),
    Case("encrypt-everything2-example", ["encrypt", "--pattern", EVERYTHING2,
                                         "WOWYOUAREBEAUTIFULHOWABOUTDINNERXOXO"],
         stdout=b"WBOHWEIYANUOTWNOAIEUBFARRXUOOLXUETOD\n"),
    Case("encrypt-dcode-example-padded", ["encrypt", "--key", DCODE_KEY, "--pad", "G",
                                          "FLEISSNERGRILLE"], stdout=b"SLLRGEFLRISEINEG\n"),
    Case("encrypt-pattern-file", ["encrypt", "-f", "standard.txt", "--pad=X", STANDARD_TEXT],
         stdout=STANDARD_CIPHER + b"\n"),
    Case("encrypt-letters-from-stdin", ["encrypt", "--key", DCODE_KEY, "--letters", "--pad", "Q"],
         stdin="Grüße, Köln!\n".encode(), stdout=b"SQQOEQGRLNSUEEKQ\n"),
    Case("encrypt-counterclockwise", ["encrypt", "--key", DCODE_KEY, "-d", "ccw", "--pad", "Q",
                                      "GRUESSEKOELN"], stdout=b"QSSOEEGRLNQUEQQK\n"),
    Case("encrypt-two-blocks", ["encrypt", "--key", DCODE_KEY, "--pad", ".",
                                "FLEISSNERGRILLEXYZ"],
         stdout=b"SLLRGEFLRISEINEX......YZ........\n"),
    Case("encrypt-utf8-one-cell-per-character", ["encrypt", "--key", "0", "ÄÖÜß"],
         stdout="ÄÖßÜ\n".encode()),
    Case("encrypt-random-grille-reports-its-key", ["encrypt", "--random", "4", "--seed", "5",
                                                   "--pad", "X", "ABCDEFGHIJKLMNOP"],
         stdout=b"IAJMENBFOKGPHCLD\n", stderr=b"morvalit-cli: random grille, seed 5, key 2031\n"),
    Case("encrypt-square", ["encrypt", "--standard", "--pad", "X", "--square", STANDARD_TEXT],
         stdout=b"KROMEB\nMMRLI \nLON NG\nIUNND \nAGVEC \nNEH LT\n"),
    Case("encrypt-square-coloured", ["encrypt", "--key", DCODE_KEY, "--pad", "G", "--square",
                                     "--color=always", "FLEISSNERGRILLE"], stdout=DCODE_COLOURED),
    Case("encrypt-square-always-beats-no-color", ["encrypt", "--key", DCODE_KEY, "--pad", "G",
                                                  "--square", "--color", "always",
                                                  "FLEISSNERGRILLE"],
         env={"NO_COLOR": "1"}, stdout=DCODE_COLOURED),
    Case("encrypt-square-auto-not-a-terminal", ["encrypt", "--key", DCODE_KEY, "--pad", "G",
                                                "--square", "FLEISSNERGRILLE"],
         stdout=b"SLLR\nGEFL\nRISE\nINEG\n"),
    Case("encrypt-json", ["encrypt", "--key", DCODE_KEY, "--pad", "G", "--json",
                          "FLEISSNERGRILLE"], stdout=DCODE_JSON),
    Case("encrypt-empty-text", ["encrypt", "--standard", "--pad", "X"], stdin=b"\n",
         stdout=b"\n"),
    # Decrypting
    Case("decrypt-dcode-example", ["decrypt", "--key", DCODE_KEY, "SLLRGEFLRISEINEG"],
         stdout=b"FLEISSNERGRILLEG\n"),
    Case("decrypt-everything2-example-from-stdin", ["decrypt", "--pattern", EVERYTHING2],
         stdin=b"WBOHWEIYANUOTWNOAIEUBFARRXUOOLXUETOD\r\n",
         stdout=b"WOWYOUAREBEAUTIFULHOWABOUTDINNERXOXO\n"),
    Case("decrypt-random-grille-by-key", ["decrypt", "--key", "2031", "IAJMENBFOKGPHCLD"],
         stdout=b"ABCDEFGHIJKLMNOP\n"),
    Case("decrypt-random-grille-by-seed", ["decrypt", "--random", "4", "--seed", "5",
                                           "IAJMENBFOKGPHCLD"], stdout=b"ABCDEFGHIJKLMNOP\n"),
    Case("decrypt-counterclockwise", ["decrypt", "--key", DCODE_KEY, "--direction",
                                      "counterclockwise", "QSSOEEGRLNQUEQQK"],
         stdout=b"GRUESSEKOELNQQQQ\n"),
    Case("decrypt-square-rows", ["decrypt", "--standard", "--square"],
         stdin=b"KROMEB\nMMRLI \nLON NG\nIUNND \nAGVEC \nNEH LT\n",
         stdout=STANDARD_TEXT.encode() + b"\n"),
    Case("decrypt-json", ["decrypt", "--key", DCODE_KEY, "--json", "SLLRGEFLRISEINEG"],
         stdout=b'{\n  "text": "FLEISSNERGRILLEG",\n  "key": "3121",\n  "pattern": [\n'
                b'    "####",\n    "##OO",\n    "###O",\n    "O###"\n  ],\n  "side": 4,\n'
                b'  "direction": "clockwise",\n  "blocks": 1,\n  "block_size": 16\n}\n'),
    # Showing and making grilles
    Case("show-standard", ["show", "--standard"], stdout=SHOW_STANDARD),
    Case("show-same-grille-by-key", ["show", "--key", "010203123"], stdout=SHOW_STANDARD),
    Case("show-incomplete-odd-grille", ["show", "--pattern", "O##/###/###"],
         stdout=b"1    2    3    4\nO##  ##O  ###  ###\n###  ###  ###  ###\n###  ###  ##O  O##\n"
                b"key: 0--\nuncovers 4 of 9 cells\n"),
    Case("show-open-centre-first-position-only", ["show", "--key", "--0"],
         stdout=b"1    2    3    4\n###  ###  ###  ###\n#O#  ###  ###  ###\n###  ###  ###  ###\n"
                b"key: --0\nuncovers 1 of 9 cells\n"),
    Case("random-grille", ["random", "6", "--seed", "42"],
         stdout=b"###O#O\nO#####\n#O#O##\n######\nO##OO#\n###O##\nkey: 132022101\nseed: 42\n"),
    Case("random-key-only", ["random", "6", "--seed", "42", "--only", "key"],
         stdout=b"132022101\n"),
    Case("random-json", ["random", "3", "--seed", "1", "--json"],
         stdout=b'{\n  "key": "130",\n  "pattern": [\n    "##O",\n    "OO#",\n    "###"\n  ],\n'
                b'  "side": 3,\n  "seed": 1\n}\n'),
    Case("version", ["--version"], stdout=b"morvalit-cli 1.0\n"),
    # Bad input: exit status 1
    Case("key-wrong-digit", ["encrypt", "--key", "0171", "x"], status=1,
         stderr=b"morvalit-cli: key: character 3 is '7', not a digit 0 to 3 or '-'\n"),
    Case("key-wrong-length", ["show", "--key", "01234"], status=1,
         stderr=b"morvalit-cli: key: 5 characters; a key has m*m characters for side 2m or "
                b"m*(m+1)+1 for side 2m+1 (4, 9, 16, ... or 3, 7, 13, ...), side at most 100\n"),
    Case("pattern-not-square", ["show", "--pattern", "O##/##/###"], status=1,
         stderr=b"morvalit-cli: pattern line 2: 2 cells, but line 1 has 3\n"),
    Case("pattern-file-foreign-character", ["show", "--pattern-file", "foreign-crlf.txt"],
         status=1, stderr=b"morvalit-cli: pattern line 5: column 5: 'x' is neither 'O' (hole) "
                          b"nor '#'\n"),
    Case("pattern-two-holes-in-one-orbit", ["encrypt", "--pattern", "O###/####/####/O###", "x"],
         status=1, stderr=b"morvalit-cli: holes at row 1, column 1 and row 4, column 1 fall on "
                          b"the same cells under the quarter turn\n"),
    Case("pattern-file-missing", ["show", "--pattern-file", "no-such-grille.txt"], status=1,
         stderr=b"morvalit-cli: cannot read 'no-such-grille.txt': No such file or directory\n"),
    Case("invalid-utf8", ["encrypt", "--standard"], stdin=b"Gr\xfc\xdfe\n", status=1,
         stderr=b"morvalit-cli: invalid UTF-8 at byte 2\n"),
    Case("ciphertext-not-whole-blocks", ["decrypt", "--key", DCODE_KEY, "SLLRGEFLRISEINE"],
         status=1, stderr=b"morvalit-cli: ciphertext has 15 characters, not a whole number of "
                          b"blocks of 16\n"),
    # Usage errors: exit status 2
    Case("no-grille", ["encrypt", "x"], status=2,
         stderr=b"morvalit-cli: no grille given: use --standard, --key, --pattern, "
                b"--pattern-file or --random\n" + HINT),
    Case("two-grilles", ["show", "--standard", "--key", "0"], status=2,
         stderr=b"morvalit-cli: Requires at most 1 options be given from [-s,--standard,-k,--key,"
                b"-p,--pattern,-f,--pattern-file,-r,--random]\n" + HINT),
    Case("no-subcommand", [], status=2, stderr=b"morvalit-cli: A subcommand is required\n" + HINT),
    Case("unknown-option", ["encrypt", "--standard", "--bogus", "x"], status=2,
         stderr=b"morvalit-cli: The following argument was not expected: --bogus\n" + HINT),
    Case("bad-direction", ["show", "--standard", "--direction", "sideways"], status=2,
         stderr=b"morvalit-cli: --direction: sideways not in {cw,ccw,clockwise,counterclockwise,"
                b"counter-clockwise}\n" + HINT),
    Case("pad-two-characters", ["encrypt", "--standard", "--pad", "XY", "x"], status=2,
         stderr=b"morvalit-cli: --pad takes exactly one character, not 'XY'\n" + HINT),
    Case("random-side-too-large", ["random", "101"], status=2,
         stderr=b"morvalit-cli: side: Value 101 not in range 2 to 100\n" + HINT),
    Case("decrypt-random-without-seed", ["decrypt", "--random", "4", "IAJMENBFOKGPHCLD"],
         status=2, stderr=b"morvalit-cli: decrypt with --random needs the --seed that made the "
                          b"grille\n" + HINT),
    Case("bad-color", ["show", "--standard", "--color", "sometimes"], status=2,
         stderr=b"morvalit-cli: --color: sometimes not in {auto,always,never}\n" + HINT),
    # Breaking a ciphertext alone
    Case("break-two-blocks", ["break", "--size", "6", "--direction", "cw", "--top", "2", "--quiet",
                              CAT_CIPHER], stdout=CAT_BROKEN),
    Case("break-every-side-and-direction", ["break", "--top", "1"], stdin=CAT_CIPHER.encode(),
         stdout=CAT_BROKEN.split(b"\n2.")[0] + b"\n"),
    Case("break-json", ["break", "--size", "6", "--direction", "cw", "--top", "1", "--json",
                        CAT_CIPHER], stdout=CAT_JSON),
    Case("break-empty-text", ["break", ""], status=1,
         stderr=b"morvalit-cli: the ciphertext is empty\n"),
    Case("break-no-side-fits", ["break", "ABCDEFG"], status=1,
         stderr=b"morvalit-cli: no grille side fits 7 characters (the length must be a multiple "
                b"of side x side)\n"),
    Case("break-given-side-does-not-fit", ["break", "--size", "3", "ABCDEFGHIJKLMNOP"], status=1,
         stderr=b"morvalit-cli: the side does not fit 16 characters (the length must be a "
                b"multiple of side x side)\n"),
    Case("break-unknown-language", ["break", "--lang", "xx", "ABCD"], status=1,
         stderr=b"morvalit-cli: unknown language 'xx' (known: de, en, es, it, pt, pl, cs, fr)\n"),
    Case("break-auto-says-its-choice", ["break", "--lang", "auto", "--size", "6", "--direction",
                                        "cw", "--top", "2", "--quiet", CAT_CIPHER],
         stdout=CAT_BROKEN, stderr=b"morvalit-cli: language de (chosen by the letter "
                                   b"frequencies)\n"),
    Case("break-auto-json", ["break", "--lang", "auto", "--size", "6", "--direction", "cw",
                             "--top", "1", "--json", CAT_CIPHER], stdout=CAT_JSON),
    Case("break-auto-without-models", ["break", "--lang", "auto", CAT_CIPHER], status=1,
         env={"MORVALIT_MODEL_DIR": "/nonexistent"},
         stderr=b"morvalit-cli: no language models in /nonexistent (they are built from the "
                b"fortunes)\n"),
    Case("break-without-models", ["break", CAT_CIPHER], status=1,
         env={"MORVALIT_MODEL_DIR": "/nonexistent"},
         stderr=b"morvalit-cli: cannot open the language model /nonexistent/de-spaces.lm: No such "
                b"file or directory\n"),
    Case("break-top-zero", ["break", "--top", "0", "ABCD"], status=2,
         stderr=b"morvalit-cli: --top: Value 0 not in range 1 to 100\n" + HINT),
]
