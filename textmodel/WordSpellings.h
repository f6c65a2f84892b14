// How a word of a word list (one line, UTF-8) is spelled in the texts the breaker judges: in
// capitals as letters-only texts fold it (Ä to AE, ß to SS) and as cells read it with word
// spaces (Ä as A, ß as S). A line with an apostrophe, or that is not UTF-8, is no word.
#pragma once

#include <string>
#include <vector>

namespace breaker {

class WordSpellings {
public:
    // The line's spellings, each once (none for no word).
    static std::vector<std::string> of(std::string line);
};

} // namespace breaker
