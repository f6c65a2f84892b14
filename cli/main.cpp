// morvalit-cli: the turning-grille cipher on the command line. Each subcommand registers itself
// with one call.

#include "BreakCommand.h"
#ifdef MORVALIT_CLASS_SET
#include "ClassSetForward.h"
#endif
#include "CommandRunner.h"
#include "DecryptCommand.h"
#include "EncryptCommand.h"
#include "RandomCommand.h"
#include "ShowCommand.h"

#include <iostream>

namespace {

constexpr const char* footer = R"(Pattern:
  One line per row, one character per cell: 'O' (capital letter O) for a hole, '#' for a
  closed cell. No two holes may fall on the same cell under the quarter turn.

Key:
  One character per cell of the top-left block, row by row: the m x m quadrant for side 2m,
  m rows by m+1 columns for side 2m+1. A digit 0-3 is the number of clockwise quarter turns that
  carry that cell onto its hole; '-' means no hole. An odd side ends with one more character
  for the centre: '0' open, '-' closed. The length gives the side: m*m characters for side 2m,
  m*(m+1)+1 for side 2m+1. The standard grille's key is 010203123.

Text:
  UTF-8; one character is one cell. A text longer than the grille holds is cut into blocks,
  each written through the grille into a square of its own; cells the text does not reach are
  filled with random capital letters (--pad-seed) or a given character (--pad). encrypt and
  decrypt write each block as soon as it is read, so that a text of any size takes little
  memory: when the input turns out bad (status 1), the blocks before the fault are written.

Exit status:
  0 success; 1 bad input (text, pattern, key, ciphertext length, an unreadable file or
  standard input) or output that cannot be written; 2 usage error (an unknown command or
  option, a bad option value); 3 break found nothing before its time limit; 130 interrupted
  by Ctrl+C.

Examples:
  morvalit-cli encrypt --standard 'KOMM UND BRING VELMO NACH TRELLINGEN'
  morvalit-cli encrypt --random 8 --seed 7 --letters 'Meet me at the old bridge!'
  morvalit-cli decrypt --key 010203123 'KROMEBMMRLI LON NGIUNND AGVEC NEH LT'
  morvalit-cli show --standard
  morvalit-cli random 10 --seed 42
  morvalit-cli break 'KROMEBMMRLI LON NGIUNND AGVEC NEH LT'
  morvalit-cli class-set --count 30 --side 6 --kind decrypt --lang de --seed 7 -o klasse.pdf

Run 'morvalit-cli <command> --help' for the options of each command.)";

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Encrypt and decrypt with a turning grille (Fleissner grille)", "morvalit-cli");
    app.set_version_flag("--version", "morvalit-cli " MORVALIT_VERSION);
    app.require_subcommand(1);
    app.footer(footer);

    cli::addEncryptCommand(app);
    cli::addDecryptCommand(app);
    cli::addShowCommand(app);
    cli::addRandomCommand(app);
    cli::addBreakCommand(app);
#ifdef MORVALIT_CLASS_SET
    cli::addClassSetForward(app);
#endif

    return cli::CommandRunner::run(app, argc, argv, std::cout, std::cerr);
}
