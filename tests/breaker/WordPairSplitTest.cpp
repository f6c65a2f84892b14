// A text read as words costs least in its true order: its quarters turned join words that
// never follow each other and start a sentence with a word that never starts one. A cut of a
// text may start with any word.
#include "WordPairSplit.h"
#include "WordPairModel.h"
#include "WordPairTables.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Start = breaker::WordPairSplit::Start;

// "THE CAT SAT ON THE MAT." and "ON THE MAT THE DOG SAT." counted as the builder counts them.
const langmodel::WordPairTables kPairs{{".", "THE", "CAT", "SAT", "ON", "MAT", "DOG"},
                                       {2, 4, 1, 2, 2, 2, 1},
                                       {{0, 1, 1},
                                        {0, 4, 1},
                                        {1, 2, 1},
                                        {1, 5, 2},
                                        {1, 6, 1},
                                        {2, 3, 1},
                                        {3, 4, 1},
                                        {4, 1, 2},
                                        {5, 1, 1},
                                        {6, 3, 1}},
                                       {{7, 5, 2}}};

const breaker::WordPairModel& model() {
    static const breaker::WordPairModel pairs = [] {
        const auto bytes = kPairs.file();
        const auto file = std::filesystem::temp_directory_path() /
                          ("morvalit-reading-" + std::to_string(::getpid()) + ".wp");
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        const breaker::WordPairModel read(file);
        std::filesystem::remove(file);
        return read;
    }();
    return pairs;
}

std::vector<std::uint8_t> letters(const std::string& text) {
    std::vector<std::uint8_t> symbols;
    for (const char c : text) {
        symbols.push_back(static_cast<std::uint8_t>(c - 'A'));
    }
    return symbols;
}

double bits(const std::string& text, Start start) {
    return breaker::WordPairSplit::bits(model(), letters(text), start);
}

struct OrderCase {
    const char* name;
    const char* truth;
    const char* other;
    Start start;
};

void PrintTo(const OrderCase& row, std::ostream* out) {
    *out << row.name;
}

class Order : public testing::TestWithParam<OrderCase> {};

TEST_P(Order, TruthCostsLess) {
    EXPECT_LT(bits(GetParam().truth, GetParam().start), bits(GetParam().other, GetParam().start));
}

INSTANTIATE_TEST_SUITE_P(
    WordPairSplit, Order,
    testing::Values(
        OrderCase{"QuartersTurned", "THECATSATONTHEMAT", "SATONTHEMATTHECAT", Start::Sentence},
        OrderCase{"PartsReversed", "THECATSATONTHEMAT", "THEMATSATONTHECAT", Start::Sentence},
        OrderCase{"UnknownLettersAtTheEnd", "THECATSATQX", "QXTHECATSAT", Start::Sentence},
        OrderCase{"CutJoinedAtItsEnds", "SATONTHEMATTHEDOG", "MATTHEDOGSATONTHE", Start::Anywhere}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WordPairSplit, OnlyAMessageStartsAsASentence) {
    EXPECT_LT(bits("SATONTHEMAT", Start::Anywhere), bits("SATONTHEMAT", Start::Sentence));
    EXPECT_LT(bits("THECATSAT", Start::Sentence), bits("THECATSAT", Start::Anywhere));
}

TEST(WordPairSplit, LettersOfNoWordCostTheirPrice) {
    EXPECT_DOUBLE_EQ(bits("QXZ", Start::Sentence), 3 * breaker::WordPairSplit::kUnknownLetterBits);
    EXPECT_DOUBLE_EQ(bits("QXZ", Start::Anywhere), 3 * breaker::WordPairSplit::kUnknownLetterBits);
    EXPECT_DOUBLE_EQ(bits("", Start::Sentence), 0.0);
    EXPECT_DOUBLE_EQ(bits("", Start::Anywhere), 0.0);
}

} // namespace
