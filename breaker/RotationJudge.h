// Word evidence for telling the four quarter turns of a key apart: a text made of dictionary
// words costs less than one whose words are broken at a false join between quarters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace breaker {

class RotationJudge {
public:
    RotationJudge() = default;
    // Reads a word list, one word a line (e.g. /usr/share/dict/ngerman).
    explicit RotationJudge(const std::filesystem::path& wordList);

    // Debian's word list for a language code ("de": ngerman, "en": american-english).
    static std::filesystem::path wordListFor(const std::string& language);

    // Extra cost in bits of a decryption in model symbols.
    double penaltyBits(const std::vector<std::uint8_t>& symbols, bool withSpaces) const;

private:
    std::unordered_set<std::string> words_;
};

} // namespace breaker
