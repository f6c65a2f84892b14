// Finds the grille and plaintext of turning-grille ciphertexts alone, one text or several
// written with one grille and broken together: every side that fits each text and every
// direction is searched (exhaustively up to 4^10 keys, by simulated annealing beyond),
// the keys ranked by the language model's bits per character, and the best three keys judged
// again as messages in their four quarter turns and both directions (see MessageJudge). The
// candidates come ranked by that judged figure; with a crib, only those of which one text
// holds it.
#pragma once

#include "AnnealingSearch.h"
#include "Direction.h"
#include "Grille.h"
#include "LanguageModel.h"
#include "SearchControl.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace breaker {

class RotationJudge;
class WordPairModel;

struct BreakRequest {
    // One or more texts of one grille, each one character per cell, blocks in a row.
    std::vector<std::u32string> ciphertexts;
    // How errors name each text (a file name, say); empty: "text 1", "text 2", ..., and a
    // single text goes unnamed.
    std::vector<std::string> names;
    std::vector<int> sides; // empty: every side whose square divides each text's length
    std::optional<cipher::Direction> direction; // empty: both directions
    const LanguageModel* model = nullptr;
    const RotationJudge* judge = nullptr; // optional word evidence
    // Letters only, optional: the language's model with word spaces, which the judging reads
    // the decryptions with (see MessageJudge).
    const LanguageModel* spacedModel = nullptr;
    // Letters only with the spaced model, optional: the language's word pairs, which tell the
    // readings of a grille apart when a single text is broken (see MessageJudge).
    const WordPairModel* wordPairs = nullptr;
    std::u32string crib;    // as typed; folded as the ciphertext was written; required
    bool backwards = false; // also try the plaintext written backwards before encryption
    std::size_t top = 3;
    std::uint64_t seed = kDefaultSeed;
    double timeLimitSeconds = 0; // 0: no limit
    unsigned threads = 0;        // 0: every core
    const std::atomic<bool>* interrupt = nullptr;
    std::function<void(const Progress&)> onProgress;
};

struct Candidate {
    cipher::Grille grille{cipher::Grille::minSide};
    cipher::Direction direction = cipher::Direction::Clockwise;
    // The figure the candidates are ranked by: the decryption's cost in bits per character
    // judged as a message (see MessageJudge), each text as a message of its own and the figure
    // over all of them. Lower is likelier.
    double bitsPerCharacter = 0;
    double modelBitsPerCharacter = 0;       // the language model's alone, as the search scored it
    std::vector<std::u32string> plaintexts; // one per ciphertext, in their order
    std::u32string plaintext;               // the plaintexts joined in that order
    bool rotationClose = false; // one of the quarter turns that scored too close to tell
    bool backwards = false;     // the plaintext was written backwards; shown the right way
};

struct BreakResult {
    std::vector<Candidate> candidates;
    bool interrupted = false;
    bool timedOut = false;
    std::uint64_t keysTried = 0;
};

class Breaker {
public:
    // Throws BreakError with a user-facing message for an empty text, a length that no side
    // fits or texts that share no side (see sidesToSearch).
    static BreakResult run(const BreakRequest& request);

    static std::vector<int> fittingSides(std::size_t length);
    // The sides to search: the request's (empty: every side) that fit every text. Throws
    // BreakError, one line naming the text, for an empty text, one that no side fits, or texts
    // that share no side.
    static std::vector<int> sidesToSearch(const BreakRequest& request);
    // The texts laid one after another, as the search reads them.
    static std::u32string joined(const std::vector<std::u32string>& ciphertexts);
    // Whether a ciphertext was written with word spaces (it holds characters besides letters).
    static bool hasWordSpaces(const std::u32string& ciphertext);
};

} // namespace breaker
