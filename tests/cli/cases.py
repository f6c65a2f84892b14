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
    stdin_path: str = ""  # a file or folder to read standard input from, in place of stdin
    output: str = "pipe"  # standard output: "pipe" (compared), "full" (/dev/full), "closed"


# Three squares printed side by side, each line one row of each square: a German text through
# the grille of key 102213120, letters only, padded with X.
SIDE_BY_SIDE = (b"NDFISE EEMRNH XWXAXR\nDOCFKH TSGTUT XXDXTE\nAEALMU EINUSR XXENXX\n"
                b"ATNWZE NDUCLT ATXXAB\nDAFDTE NHEDRI XXEXNU\nRAMSEU ADMEFE XDXFXX\n")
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
CAT_BROKEN = (b"1. 1.638 bits/char  side 6  key 010203123  clockwise\n"
              b"   DIE KATZE SCHLAEFT AUF DEM WARMEN SOFA | XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
              b"2. 4.180 bits/char  side 6  key 232021301  clockwise\n"
              b"    AUF DEM WARMEN SODIE KATZE SCHL | AEFTXXXXXXXXXXXXXXXXXXFAXXXXXXXXXXXXXXXX\n")
CAT_JSON = b"""{
  "language": "de",
  "candidates": [
    {
      "text": "DIE KATZE SCHLAEFT AUF DEM WARMEN SOFAXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
      "plaintexts": [
        "DIE KATZE SCHLAEFT AUF DEM WARMEN SOFAXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"
      ],
      "message_lengths": [
        38
      ],
      "key": "010203123",
      "side": 6,
      "direction": "clockwise",
      "bits_per_char": 1.6377828433275472,
      "turn_uncertain": false,
      "backwards": false
    }
  ],
  "keys_tried": 262144,
  "interrupted": false,
  "timed_out": false
}
"""

FULL = b"morvalit-cli: cannot write the output: No space left on device\n"
CLOSED = b"morvalit-cli: cannot write the output: Bad file descriptor\n"
NO_LETTERS = b"morvalit-cli: the text has no letters, so --letters leaves nothing to encrypt\n"
ENDLESS_SEED = b"'18446744073709551616' is not a whole number from 0 to 18446744073709551615\n"
SECONDS = b"is not a number of seconds from 0 (no limit) to 31536000 (a year)\n"
# 'ABCDEFGHIJK\rMNOP' through key 0123: the square's last cell is the carriage return.
CR_CIPHER = b"AMNEIFJBKCODPGH\r"


# The same sentence in letters only, padded with X, through the standard grille, broken.
LETTERS_BROKEN = (b"1. 2.892 bits/char  side 6  key 010203123  clockwise\n"
                  b"   DIEKATZESCHLAEFTAUFDEMWARMENSOFA | XXXX\n")


# Three messages of one grille (key 021301230) that the small German model breaks only together;
# joint-1.txt to joint-3.txt hold them, the second in groups of five.
JOINT = [b"NVWHOTEIIURSHAMDMDZJTZQAMYSIWICATPLG", b"WNKMPNSIRFIOFMRGSEVBSGKHACERDWHNTEUU",
         b"DSPJSTNIXAIXWCEHTUXVTWMETPRZJUPIUBSL"]
JOINT_PLAIN = [b"NIMMDASALTERADMITPVOUHZJZWGWHISTQYIC", b"WIRSEHENUNSIMGARTENPFFVBGDUKMROSKCWH",
               b"DIETUERISTNICHTZUBSSAWXVWJLPJXXTMPUP"]
# where the judge reads each message to end, the rest read as padding
JOINT_MESSAGE_LENGTHS = [4, 8, 7]
JOINT_BROKEN = (b"1. 5.167 bits/char  side 6  key 021301230  clockwise\n" +
                b"".join(b"   %d: %s | %s\n" % (i + 1, text[:n], text[n:])
                         for i, (text, n) in enumerate(zip(JOINT_PLAIN, JOINT_MESSAGE_LENGTHS))))
JOINT_JSON = b"""{
  "language": "de",
  "candidates": [
    {
      "text": "%s",
      "plaintexts": [
        "%s",
        "%s",
        "%s"
      ],
      "message_lengths": [
        4,
        8,
        7
      ],
      "key": "021301230",
      "side": 6,
      "direction": "clockwise",
      "bits_per_char": 5.166861886428099,
      "turn_uncertain": false,
      "backwards": false
    }
  ],
  "keys_tried": 524360,
  "interrupted": false,
  "timed_out": false
}
""" % (b"".join(JOINT_PLAIN), *JOINT_PLAIN)
BLOCKS = b" (the length must be a multiple of side x side)\n"


def squares(text, side):
    """The text as encrypt --square writes it: rows of side characters, a blank line between
    squares."""
    rows = [text[i:i + side] + b"\n" for i in range(0, len(text), side)]
    return b"\n".join(b"".join(rows[i:i + side]) for i in range(0, len(rows), side))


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
         stderr=b"morvalit-cli: side: '101' is not a whole number from 2 to 100\n" + HINT),
    Case("decrypt-random-without-seed", ["decrypt", "--random", "4", "IAJMENBFOKGPHCLD"],
         status=2, stderr=b"morvalit-cli: decrypt with --random needs the --seed that made the "
                          b"grille\n" + HINT),
    Case("bad-color", ["show", "--standard", "--color", "sometimes"], status=2,
         stderr=b"morvalit-cli: --color: sometimes not in {auto,always,never}\n" + HINT),
    # Option values: in any case, and every bad one a usage error naming the option
    Case("direction-in-capitals", ["encrypt", "--key", DCODE_KEY, "-d", "CCW", "--pad", "Q",
                                   "GRUESSEKOELN"], stdout=b"QSSOEEGRLNQUEQQK\n"),
    Case("only-in-capitals", ["random", "6", "--seed", "42", "--only", "KEY"],
         stdout=b"132022101\n"),
    Case("color-in-capitals", ["encrypt", "--key", DCODE_KEY, "--pad", "G", "--square",
                               "--color", "ALWAYS", "FLEISSNERGRILLE"], stdout=DCODE_COLOURED),
    Case("largest-seed", ["random", "3", "--seed", "18446744073709551615", "--only", "key"],
         stdout=b"010\n"),
    Case("seed-negative", ["random", "8", "--seed", "-1"], status=2,
         stderr=b"morvalit-cli: --seed: '-1' is not a whole number from 0 to "
                b"18446744073709551615\n" + HINT),
    Case("seed-beyond-64-bits", ["encrypt", "--random", "4", "--seed", "18446744073709551616",
                                 "x"], status=2, stderr=b"morvalit-cli: --seed: " + ENDLESS_SEED + HINT),
    Case("pad-seed-beyond-64-bits", ["encrypt", "--standard", "--pad-seed",
                                     "18446744073709551616", "x"], status=2,
         stderr=b"morvalit-cli: --pad-seed: " + ENDLESS_SEED + HINT),
    Case("break-seed-fraction", ["break", "--seed", "1.5", "ABCD"], status=2,
         stderr=b"morvalit-cli: --seed: '1.5' is not a whole number from 0 to "
                b"18446744073709551615\n" + HINT),
    Case("random-side-not-a-number", ["random", "abc"], status=2,
         stderr=b"morvalit-cli: side: 'abc' is not a whole number from 2 to 100\n" + HINT),
    Case("random-grille-side-too-small", ["show", "--random", "1"], status=2,
         stderr=b"morvalit-cli: --random: '1' is not a whole number from 2 to 100\n" + HINT),
    Case("time-negative", ["break", "--time", "-1", "ABCD"], status=2,
         stderr=b"morvalit-cli: --time: '-1' " + SECONDS + HINT),
    Case("time-beyond-a-year", ["break", "--time", "1e10", "ABCD"], status=2,
         stderr=b"morvalit-cli: --time: '1e10' " + SECONDS + HINT),
    Case("time-not-a-number", ["break", "--time", "nan", "ABCD"], status=2,
         stderr=b"morvalit-cli: --time: 'nan' " + SECONDS + HINT),
    Case("pad-invalid-utf8", ["encrypt", "--standard", "--pad", "\udcff", "x"], status=2,
         stderr=b"morvalit-cli: --pad: invalid UTF-8 at byte 0\n" + HINT),
    Case("crib-invalid-utf8", ["break", "--crib", "\udcff", "ABCD"], status=2,
         stderr=b"morvalit-cli: --crib: invalid UTF-8 at byte 0\n" + HINT),
    Case("letters-pad-not-a-letter", ["encrypt", "--standard", "--letters", "--pad", "ä", "x"],
         status=2, stderr="morvalit-cli: --pad: 'ä' is not a capital letter A to Z, so a "
                          "--letters text cannot hold it\n".encode() + HINT),
    Case("letters-pad-small-letter", ["encrypt", "--standard", "-l", "--pad", "x", "x"],
         status=2, stderr=b"morvalit-cli: --pad: 'x' is not a capital letter A to Z, so a "
                          b"--letters text cannot hold it\n" + HINT),
    Case("lang-unknown-in-capitals", ["break", "--lang", "XX", "ABCD"], status=2,
         stderr=b"morvalit-cli: --lang: XX not in {de,en,es,it,pt,pl,cs,fr,auto}\n" + HINT),
    Case("lang-in-capitals", ["break", "--lang", "DE", "--side", "6", "--direction", "cw",
                              "--top", "1", "--quiet", CAT_CIPHER],
         stdout=CAT_BROKEN.split(b"\n2.")[0] + b"\n"),
    # Unknown subcommands
    Case("command-typo-suggested", ["encrpyt", "--standard", "x"], status=2,
         stderr=b"morvalit-cli: 'encrpyt' is not a command; did you mean 'encrypt'?\n" + HINT),
    Case("command-misspelt-suggested", ["decript"], status=2,
         stderr=b"morvalit-cli: 'decript' is not a command; did you mean 'decrypt'?\n" + HINT),
    Case("command-unknown-listed", ["frobnicate"], status=2,
         stderr=b"morvalit-cli: 'frobnicate' is not a command (commands: encrypt, decrypt, show, "
                b"random, break, class-set)\n" + HINT),
    # Line breaks: only a final "\n" or "\r\n" is dropped
    Case("encrypt-lone-final-carriage-return-kept", ["encrypt", "--key", "0", "--pad", "X",
                                                     "AB\r"], stdout=b"ABX\r\n"),
    Case("encrypt-final-crlf-dropped", ["encrypt", "--key", "0", "--pad", "X"],
         stdin=b"ABCD\r\n", stdout=b"ABDC\n"),
    Case("encrypt-carriage-return-in-last-cell", ["encrypt", "--key", "0123"],
         stdin=b"ABCDEFGHIJK\rMNOP", stdout=CR_CIPHER + b"\n"),
    Case("decrypt-carriage-return-in-last-cell", ["decrypt", "--key", "0123"],
         stdin=CR_CIPHER + b"\n", stdout=b"ABCDEFGHIJK\rMNOP\n"),
    # Line breaks that are the last cells stay when the text fills whole squares only with them
    Case("decrypt-line-breaks-in-last-cells", ["decrypt", "--key", "0", "AB\n\n"],
         stdout=b"AB\n\n\n"),
    # Long texts go through in chunks of 64 KiB: blocks, characters and line breaks cut by a
    # chunk's end come out as if read whole
    Case("encrypt-blocks-across-chunks", ["encrypt", "--standard", "--pad", "X"],
         stdin=STANDARD_TEXT.encode() * 2000 + b"\n", stdout=STANDARD_CIPHER * 2000 + b"\n"),
    Case("decrypt-blocks-across-chunks", ["decrypt", "--standard"],
         stdin=STANDARD_CIPHER * 2000, stdout=STANDARD_TEXT.encode() * 2000 + b"\n"),
    Case("encrypt-characters-across-chunks", ["encrypt", "--key", "0"],
         stdin="𝄞".encode() * 50000, stdout="𝄞".encode() * 50000 + b"\n"),
    Case("encrypt-crlf-across-chunks", ["encrypt", "--key", "0", "--pad", "X"],
         stdin=b"A" * 65535 + b"\r\n", stdout=b"A" * 65532 + b"AAXA\n"),
    Case("invalid-utf8-after-the-first-chunk", ["encrypt", "--key", "0"],
         stdin=b"A" * 70000 + b"\xe2\x82\n", status=1, stdout=b"A" * 70000,
         stderr=b"morvalit-cli: invalid UTF-8 at byte 70000\n"),
    # Letters only: nothing left is an error
    Case("letters-none-in-greek", ["encrypt", "--standard", "--letters", "Ελλάδα"], status=1,
         stderr=NO_LETTERS),
    Case("letters-none-in-digits-and-signs", ["encrypt", "--standard", "--letters"],
         stdin=b"1234 !?\n", status=1, stderr=NO_LETTERS),
    # Squares read back
    Case("decrypt-coloured-squares-refused", ["decrypt", "--key", DCODE_KEY, "--square"],
         stdin=DCODE_COLOURED, status=1,
         stderr=b"morvalit-cli: the squares hold colour codes; write them with --color never\n"),
    # Read errors are errors, never an empty text
    Case("stdin-is-a-folder-encrypt", ["encrypt", "--standard"], stdin_path="/tmp", status=1,
         stderr=b"morvalit-cli: cannot read standard input: Is a directory\n"),
    Case("stdin-is-a-folder-decrypt", ["decrypt", "--standard"], stdin_path="/tmp", status=1,
         stderr=b"morvalit-cli: cannot read standard input: Is a directory\n"),
    Case("stdin-is-a-folder-break", ["break"], stdin_path="/tmp", status=1,
         stderr=b"morvalit-cli: cannot read standard input: Is a directory\n"),
    Case("pattern-file-is-a-folder", ["show", "--pattern-file", "/tmp"], status=1,
         stderr=b"morvalit-cli: cannot read '/tmp': Is a directory\n"),
    # Output that cannot be written: one line and status 1, whatever the command and form
    Case("full-encrypt", ["encrypt", "--standard", STANDARD_TEXT], output="full", status=1,
         stderr=FULL),
    Case("full-encrypt-long-text", ["encrypt", "--standard"], stdin=b"A" * 1000000,
         output="full", status=1, stderr=FULL),
    Case("full-encrypt-json", ["encrypt", "--standard", "--json", "x"], output="full", status=1,
         stderr=FULL),
    Case("closed-encrypt-square", ["encrypt", "--standard", "--square", "x"], output="closed",
         status=1, stderr=CLOSED),
    Case("full-decrypt", ["decrypt", "--standard", STANDARD_CIPHER.decode()], output="full",
         status=1, stderr=FULL),
    Case("closed-decrypt-json", ["decrypt", "--standard", "--json", STANDARD_CIPHER.decode()],
         output="closed", status=1, stderr=CLOSED),
    Case("full-show", ["show", "--standard"], output="full", status=1, stderr=FULL),
    Case("closed-random", ["random", "8"], output="closed", status=1, stderr=CLOSED),
    Case("full-random-json", ["random", "8", "--json"], output="full", status=1, stderr=FULL),
    Case("full-break", ["break", "--side", "2", "-q", "ABCD"], output="full", status=1,
         stderr=FULL),
    Case("closed-break-json", ["break", "--side", "2", "-q", "--json", "ABCD"], output="closed",
         status=1, stderr=CLOSED),
    Case("full-help", ["--help"], output="full", status=1, stderr=FULL),
    Case("closed-command-help", ["encrypt", "--help"], output="closed", status=1, stderr=CLOSED),
    Case("full-version", ["--version"], output="full", status=1, stderr=FULL),
    # Breaking a ciphertext alone
    Case("break-two-blocks", ["break", "--side", "6", "--direction", "cw", "--top", "2", "--quiet",
                              CAT_CIPHER], stdout=CAT_BROKEN),
    Case("break-every-side-and-direction", ["break", "--top", "1"], stdin=CAT_CIPHER.encode(),
         stdout=CAT_BROKEN.split(b"\n2.")[0] + b"\n"),
    Case("break-json", ["break", "--size", "6", "--direction", "cw", "--top", "1", "--json",
                        CAT_CIPHER], stdout=CAT_JSON),
    Case("break-window-sample-whole-text-first", ["break", "--quiet", "--top", "1",
                                                   STANDARD_CIPHER.decode()],
         stdout=b"1. 5.882 bits/char  side 6  key 010203123  clockwise\n"
                b"   KOMM UND BRING VELMO NACH TRELLINGEN\n"),
    Case("break-backwards", ["break", "--quiet", "--backwards", "--top", "1",
                             "N EGDTLN NHIUECV A LLMENGM ONRKOIRMB"],
         stdout=b"1. 5.882 bits/char  side 6  key 010203123  clockwise  written backwards\n"
                b"   KOMM UND BRING VELMO NACH TRELLINGEN\n"),
    Case("break-crib-nowhere", ["break", "--quiet", "--crib", "HUND", STANDARD_CIPHER.decode()],
         status=3, stderr=b"morvalit-cli: nothing found: no decryption holds the crib\n"),
    Case("break-empty-text", ["break", ""], status=1,
         stderr=b"morvalit-cli: the ciphertext is empty\n"),
    Case("break-no-side-fits", ["break", "ABCDEFG"], status=1,
         stderr=b"morvalit-cli: no grille side fits 7 characters (the length must be a multiple "
                b"of side x side)\n"),
    Case("break-given-side-does-not-fit", ["break", "--side", "3", "ABCDEFGHIJKLMNOP"], status=1,
         stderr=b"morvalit-cli: the side does not fit 16 characters (the length must be a "
                b"multiple of side x side)\n"),
    Case("break-unknown-language", ["break", "--lang", "xx", "ABCD"], status=2,
         stderr=b"morvalit-cli: --lang: xx not in {de,en,es,it,pt,pl,cs,fr,auto}\n" + HINT),
    Case("break-size-is-side", ["break", "--size", "6", "--direction", "CW", "--top", "1",
                                "--quiet", CAT_CIPHER], stdout=CAT_BROKEN.split(b"\n2.")[0] + b"\n"),
    # ciphertexts typed as printed: groups of five, rows of the square
    Case("break-groups-as-printed", ["break", "--side", "6", "-d", "cw", "--top", "1", "-q"],
         stdin=b"DNIES CFKHO LAFDA\nEMEAT ZXEFW XTXAS\nXARMU E\n", stdout=LETTERS_BROKEN,
         stderr=b"morvalit-cli: read as printed, without its 5 spaces and 2 line breaks (36 "
                b"characters; --keep-spaces reads every character as a cell)\n"),
    Case("break-rows-as-printed-keep-their-spaces", ["break", "--side", "6", "-d", "cw", "--top",
                                                     "1", "-q"],
         stdin=b"\n".join(CAT_CIPHER.encode()[i:i + 6] for i in range(0, 72, 6)) + b"\n",
         stdout=CAT_BROKEN.split(b"\n2.")[0] + b"\n",
         stderr=b"morvalit-cli: read as printed, without its 11 line breaks (72 characters; "
                b"--keep-spaces reads every character as a cell)\n"),
    Case("break-irregular-spaces-are-cells", ["break", "--side", "6", "-d", "cw", "--top", "1",
                                              "-q", CAT_CIPHER],
         stdout=CAT_BROKEN.split(b"\n2.")[0] + b"\n"),
    Case("break-keep-spaces", ["break", "--keep-spaces", "-q"],
         stdin=b"DNIES CFKHO LAFDA\nEMEAT ZXEFW XTXAS\nXARMU E\n", status=1,
         stderr=b"morvalit-cli: no grille side fits 43 characters (the length must be a multiple "
                b"of side x side)\n"),
    Case("break-letters", ["break", "--letters", "--side", "6", "-d", "cw", "--top", "1", "-q",
                           "dnies-cfkho-lafda-emeat-zxefw-xtxas-xarmu-e"],
         stdout=LETTERS_BROKEN,
         stderr=b"morvalit-cli: read only the letters, as encrypt --letters writes them (36 of 43 "
                b"characters)\n"),
    Case("break-squares-side-by-side", ["break", "--side-by-side", "--top", "1", "-q"],
         stdin=SIDE_BY_SIDE,
         stdout=b"1. 3.104 bits/char  side 6  key 102213120  clockwise\n"
                b"   1: DIEKATZESCHLAEFTAUFDEMWARMENSOFAUNDD\n"
                b"   2: ERHUNDLIEGTUNTERDEMTISCHAMFENSTERUND\n"
                b"   3: WARTETAUFDENABEND | XXXXXXXXXXXXXXXXXXX\n",
         stderr=b"morvalit-cli: read as 3 squares printed side by side, each a ciphertext\n"),
    # read as printed, row after row across the squares, no decryption holds the crib; the
    # option is suggested
    Case("break-squares-side-by-side-suggested", ["break", "--side", "6", "--crib", "KATZE",
                                                  "-q"], stdin=SIDE_BY_SIDE, status=3,
         stderr=b"morvalit-cli: the lines look like squares printed side by side; --side-by-side "
                b"reads each as a ciphertext\n"
                b"morvalit-cli: read as printed, without its 12 spaces and 5 line breaks (108 "
                b"characters; --keep-spaces reads every character as a cell)\n"
                b"morvalit-cli: nothing found: no decryption holds the crib\n"),
    Case("break-side-by-side-needs-square-rows", ["break", "--side-by-side", "-q"],
         stdin=b"ABCDEF GHIJKL\nMNOPQR STUVWX\n", status=1,
         stderr=b"morvalit-cli: --side-by-side needs groups of one length, each a row of a square, "
                b"as many rows to a square as a row has characters\n"),
    Case("break-side-by-side-excludes-letters", ["break", "--side-by-side", "--letters", "X"],
         status=2, stderr=b"morvalit-cli: --letters excludes --side-by-side\n" + HINT),
    Case("break-squares-as-encrypt-writes-them", ["break", "--square", "--side", "6", "-d", "cw",
                                                  "--top", "1", "-q"],
         stdin=squares(CAT_CIPHER.encode(), 6),
         stdout=CAT_BROKEN.split(b"\n2.")[0] + b"\n"),
    Case("break-coloured-squares-refused", ["break", "--square", "-q"], stdin=DCODE_COLOURED,
         status=1, stderr=b"morvalit-cli: the squares hold colour codes; write them with --color "
                          b"never\n"),
    Case("break-nothing-found-in-time", ["break", "--side", "100", "--time", "0.000001", "-q",
                                         "A" * 10000], status=3,
         stderr=b"morvalit-cli: nothing found: the search ran out of time before it scored a "
                b"key\n"),
    # the English model loaded, with no time to score a key
    Case("break-language-in-capitals", ["break", "--lang", "EN", "--side", "100", "--time",
                                        "0.000001", "-q", "A" * 10000], status=3,
         stderr=b"morvalit-cli: nothing found: the search ran out of time before it scored a "
                b"key\n"),
    Case("break-auto-says-its-choice", ["break", "--lang", "auto", "--side", "6", "--direction",
                                        "cw", "--top", "2", "--quiet", CAT_CIPHER],
         stdout=CAT_BROKEN, stderr=b"morvalit-cli: language de (guessed from the "
                                   b"ciphertext)\n"),
    Case("break-auto-json", ["break", "--lang", "auto", "--side", "6", "--direction", "cw",
                             "--top", "1", "--json", CAT_CIPHER], stdout=CAT_JSON),
    Case("break-auto-without-models", ["break", "--lang", "auto", CAT_CIPHER], status=1,
         env={"MORVALIT_MODEL_DIR": "/nonexistent"},
         stderr=b"morvalit-cli: no language models in /nonexistent (they are built from the "
                b"fortunes)\n"),
    Case("break-without-models", ["break", CAT_CIPHER], status=1,
         env={"MORVALIT_MODEL_DIR": "/nonexistent"},
         stderr=b"morvalit-cli: the language model /nonexistent/de-spaces.lm is missing\n"),
    # several ciphertexts of one grille broken together
    Case("break-files-together", ["break", "-q", "--top", "1", "--file", "joint-1.txt",
                                  "joint-2.txt", "joint-3.txt"], stdout=JOINT_BROKEN,
         stderr=b"morvalit-cli: joint-2.txt: read as printed, without its 6 spaces and 1 line "
                b"break (36 characters; --keep-spaces reads every character as a cell)\n"),
    Case("break-arguments-together", ["break", "-q", "--top", "1", *(t.decode() for t in JOINT)],
         stdout=JOINT_BROKEN),
    # blank lines are no ciphertexts; a line may end in "\r\n"
    Case("break-each-line-together", ["break", "-q", "--top", "1", "--each-line"],
         stdin=JOINT[0] + b"\n\n" + JOINT[1] + b"\r\n  \n" + JOINT[2] + b"\n",
         stdout=JOINT_BROKEN),
    Case("break-each-line-json", ["break", "-q", "--top", "1", "--each-line", "--json"],
         stdin=b"\n".join(JOINT), stdout=JOINT_JSON),
    Case("break-file-unreadable", ["break", "--file", "joint-1.txt", "no-such.txt"], status=1,
         stderr=b"morvalit-cli: cannot read 'no-such.txt': No such file or directory\n"),
    Case("break-file-no-side-fits", ["break", "--keep-spaces", "--file", "joint-1.txt",
                                     "standard.txt"], status=1,
         stderr=b"morvalit-cli: standard.txt: no grille side fits 41 characters" + BLOCKS),
    # each line of a file is a text of its own, named by its line and file
    Case("break-each-line-of-files", ["break", "--each-line", "--file", "joint-1.txt",
                                      "joint-2.txt"], status=1,
         stderr=b"morvalit-cli: line 1 of joint-2.txt: read as printed, without its 5 spaces (30 "
                b"characters; --keep-spaces reads every character as a cell)\n"
                b"morvalit-cli: line 2 of joint-2.txt: read as printed, without its 1 space (6 "
                b"characters; --keep-spaces reads every character as a cell)\n"
                b"morvalit-cli: line 1 of joint-2.txt: no grille side fits 30 characters" + BLOCKS),
    Case("break-lines-of-no-common-side", ["break", "--each-line"],
         stdin=JOINT[0] + b"\n" + b"ABCDEFGHIJKLMNOPQRSTUVWXY\n", status=1,
         stderr=b"morvalit-cli: no grille side fits every text: line 2 (25 characters) fits "
                b"side 5, line 1 sides 2, 3 and 6\n"),
    Case("break-each-line-all-blank", ["break", "--each-line"], stdin=b"\n  \n", status=1,
         stderr=b"morvalit-cli: no ciphertext: every line is blank\n"),
    Case("break-each-line-not-squares", ["break", "--each-line", "--square"], status=2,
         stderr=b"morvalit-cli: --each-line excludes --square\n" + HINT),
    Case("break-argument-or-files", ["break", "ABCD", "--file", "joint-1.txt"], status=2,
         stderr=b"morvalit-cli: ciphertext excludes --file\n" + HINT),
    Case("break-top-zero", ["break", "--top", "0", "ABCD"], status=2,
         stderr=b"morvalit-cli: --top: '0' is not a whole number from 1 to 100\n" + HINT),
]
