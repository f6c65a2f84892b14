// Word pairs are counted within sentences, the first word after the sentence start; words are
// spelled as letters-only texts spell them, and a run of letters too long for a word breaks the
// chain of pairs. The file written is the one the breaker reads.
#include "WordPairCounter.h"
#include "WordPairModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct CountCase {
    const char* name;
    std::vector<const char*> texts;
    const char* counted;
};

void PrintTo(const CountCase& row, std::ostream* out) {
    *out << row.name;
}

// The counts as lines: "WORDS PAIRS", then "WORD COUNT" per word, "FIRST NEXT COUNT" per pair,
// "+PAIR THIRD COUNT" per triple kept.
std::string listed(const langmodel::WordPairTables& tables) {
    std::string text =
        std::to_string(tables.words.size()) + ' ' + std::to_string(tables.pairs.size()) + '\n';
    for (std::size_t i = 0; i < tables.words.size(); ++i) {
        text += tables.words[i] + ' ' + std::to_string(tables.counts[i]) + '\n';
    }
    for (const auto& pair : tables.pairs) {
        text += std::to_string(pair.first) + ' ' + std::to_string(pair.next) + ' ' +
                std::to_string(pair.count) + '\n';
    }
    for (const auto& triple : tables.triples) {
        text += '+' + std::to_string(triple.pair) + ' ' + std::to_string(triple.third) + ' ' +
                std::to_string(triple.count) + '\n';
    }
    return text;
}

class Counted : public testing::TestWithParam<CountCase> {};

TEST_P(Counted, Tables) {
    langmodel::WordPairCounter counter;
    for (const char* text : GetParam().texts) {
        counter.add(text);
    }
    EXPECT_EQ(listed(counter.tables()), GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(
    WordPairCounter, Counted,
    testing::Values(CountCase{"Nothing", {}, "1 0\n. 0\n"},
                    CountCase{
                        "SentencesEndAtMarks",
                        {"Der Bär schläft. Wer? Der Bär!"},
                        "5 4\n. 3\nDER 2\nBAER 2\nSCHLAEFT 1\nWER 1\n0 1 2\n0 4 1\n1 2 2\n2 3 1\n"
                        "+0 2 2\n"},
                    CountCase{"TriplesSeenTwiceAreKept",
                              {"Der Hund bellt. Der Hund schläft. Der Hund bellt."},
                              "5 4\n. 3\nDER 3\nHUND 3\nBELLT 2\nSCHLAEFT 1\n0 1 3\n1 2 3\n2 3 "
                              "2\n2 4 1\n+0 2 3\n+1 3 2\n"},
                    CountCase{"TextsDoNotRunTogether",
                              {"ein Hund", "Hund ein"},
                              "3 4\n. 2\nEIN 2\nHUND 2\n0 1 1\n0 2 1\n1 2 1\n2 1 1\n"},
                    CountCase{"PunctuationAndDigitsSeparateWords",
                              {"it's 42 km"},
                              "4 3\n. 1\nIT 1\nS 1\nKM 1\n0 1 1\n1 2 1\n2 3 1\n"},
                    CountCase{"TooLongRunBreaksThePairs",
                              {"die Donaudampfschifffahrtsgesellschaft fuhr"},
                              "3 1\n. 1\nDIE 1\nFUHR 1\n0 1 1\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WordPairCounter, WrittenFileIsReadByTheBreaker) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("morvalit-pairs-" + std::to_string(::getpid()) + ".wp");
    langmodel::WordPairCounter counter;
    counter.add("Der Hund bellt. Der Hund schläft.");
    counter.write(file);
    const breaker::WordPairModel model(file);
    std::filesystem::remove(file);
    const std::uint32_t der = model.find("DER");
    const std::uint32_t hund = model.find("HUND");
    ASSERT_NE(der, breaker::WordPairModel::kNoWord);
    ASSERT_NE(hund, breaker::WordPairModel::kNoWord);
    EXPECT_EQ(model.find("KATZE"), breaker::WordPairModel::kNoWord);
    EXPECT_LT(model.bits(der, hund), model.bits(hund, der));
}

} // namespace
