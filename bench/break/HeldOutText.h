// The held-out text of a language (the tenth of the documents the models never saw) and the
// texts BreakBench cuts from it: random cuts, whole words and messages.
#pragma once

#include "BenchSettings.h"
#include "SplitMix64.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// The held-out texts as one text in both forms: as typed with word spaces (each run of
// white space one space, punctuation, digits, case and umlauts kept, as the window and encrypt
// keep them), and letters only as encrypt --letters writes them.
struct HeldOut {
    std::u32string spaced;
    std::u32string letters;
};

// The held-out text of a language, beside the models it was held out from; exits on a fault.
HeldOut readHeldOut(const std::string& language);

// The text of a random cut (or with --whole, whole words) of side x side characters.
std::u32string cutText(const Settings& settings, const HeldOut& heldOut, int side,
                       cipher::SplitMix64& random, bool withSpaces);

// A message: whole words from the first sentence start after a random place, as many as fit
// in the square, written in the form asked for (encrypt fills the rest with random capitals).
// wordEnds, if given, receives where each word but the last ends.
std::u32string messageText(const HeldOut& heldOut, int side, cipher::SplitMix64& random, Form form,
                           std::vector<std::size_t>* wordEnds = nullptr);
// The same with at most length characters.
std::u32string messageOfLength(const HeldOut& heldOut, std::size_t length,
                               cipher::SplitMix64& random, Form form,
                               std::vector<std::size_t>* wordEnds = nullptr);

} // namespace bench
