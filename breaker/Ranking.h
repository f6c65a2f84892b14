// The candidates of a break in the order shown. Letters only, the readings of one grille (its
// quarter turns and both directions) are also told apart by how their words follow each other:
// each pays a weight (see JudgeSettings) of its word-pair bits beyond the cheapest of them. The
// candidates come cheapest first by bits per character, at least top of them, and on through the
// winner's last quarter turn when its next best turn stays within kCloseBits of it, those turns
// marked.
#pragma once

#include "BreakPlan.h"
#include "Grille.h"
#include "Judging.h"

#include <string>
#include <vector>

namespace breaker {

struct Candidate {
    cipher::Grille grille{cipher::Grille::minSide};
    cipher::Direction direction = cipher::Direction::Clockwise;
    // The figure the candidates are ranked by: the decryption's cost in bits per character
    // judged as a message (see MessageJudge), each text as a message of its own and the figure
    // over all of them. Lower is likelier.
    double bitsPerCharacter = 0;
    double searchBitsPerCharacter = 0;      // the language model's alone, as the search scored it
    std::vector<std::u32string> plaintexts; // one per ciphertext, in their order
    std::u32string plaintext;               // the plaintexts joined in that order
    // per plaintext, the characters before its padding: the message as the judge read it (all
    // of them written backwards)
    std::vector<std::size_t> messageLengths;
    bool rotationClose = false; // one of the quarter turns that scored too close to tell
    bool backwards = false;     // the plaintext was written backwards; shown the right way
};

class Ranking {
public:
    // Quarter turns whose judged costs differ by less than this many bits are all shown.
    static constexpr double kCloseBits = 3.0;

    // wordPairWeight: that of the language's JudgeSettings.
    static std::vector<Candidate> candidates(const BreakPlan& plan,
                                             const std::vector<JudgedKey>& judged, std::size_t top,
                                             double wordPairWeight);

    // A decryption's bits and word-pair bits; sameGrilleAs is the place of the first decryption
    // of its grille in any quarter turn and direction.
    struct WordPairScore {
        std::size_t sameGrilleAs = 0;
        double bits = 0;
        double wordPairBits = 0;
    };
    // Each decryption's bits with weight times what its word pairs cost beyond the cheapest of
    // its grille.
    static std::vector<double> withWordPairs(const std::vector<WordPairScore>& scores,
                                             double weight);

    // A decryption to place: sameGrilleAs is the place of the first decryption of its grille in
    // any quarter turn of one layout.
    struct Placing {
        std::size_t sameGrilleAs = 0;
        double bits = 0;
        double bitsPerCharacter = 0;
    };
    struct Order {
        std::vector<std::size_t> order; // cheapest bits per character first
        std::size_t shown = 0;
        bool close = false; // the winner's next best turn is within kCloseBits
    };
    static Order order(const std::vector<Placing>& placings, std::size_t top);
};

} // namespace breaker
