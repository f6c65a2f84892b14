// A word-pair file is read only when it is whole and every word, pair and slot is sound; each
// fault gets a one-line refusal naming the file. Read, a pair seen costs less than the words apart,
// and the sentence start is a word before the first.
#include "WordPairModel.h"
#include "BreakError.h"
#include "ModelDirectory.h"
#include "ModelFormat.h"
#include "WordPairFormat.h"
#include "WordPairTables.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kTestModels = MORVALIT_TEST_MODEL_DIR;

// "THE CAT. THE CAT. THE DOG." counted as the builder counts it.
const langmodel::WordPairTables kPairs{
    {".", "THE", "CAT", "DOG"}, {3, 3, 2, 1}, {{0, 1, 3}, {1, 2, 2}, {1, 3, 1}}, {{0, 2, 2}}};

std::vector<std::uint8_t> fileOf(const std::vector<std::uint8_t>& content) {
    const langmodel::WordPairHeader header = langmodel::WordPairTables::headerOf(content);
    std::vector<std::uint8_t> file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    const auto packed = langmodel::packTables(content);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

// The file of tables whose content has the number at index (in 32-bit numbers) set to value.
std::vector<std::uint8_t> withNumber(const langmodel::WordPairTables& tables, std::size_t index,
                                     std::uint32_t value) {
    auto content = tables.content();
    std::memcpy(content.data() + 4 * index, &value, sizeof value);
    return fileOf(content);
}

class PairFile : public testing::Test {
protected:
    std::filesystem::path write(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(file_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        EXPECT_TRUE(out.good());
        return file_;
    }
    void TearDown() override { std::filesystem::remove(file_); }

    const std::filesystem::path file_ =
        std::filesystem::temp_directory_path() /
        ("morvalit-pairs-test-" + std::to_string(::getpid()) + ".wp");
};

struct Refusal {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* says; // after the file's name
};

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}

class Refused : public PairFile, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, OneLineNamingTheFile) {
    const auto file = write(GetParam().bytes());
    try {
        const breaker::WordPairModel model(file);
        FAIL() << "read";
    } catch (const breaker::BreakError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string() + GetParam().says),
                  std::string::npos)
            << error.what();
        EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
    }
}

std::vector<std::uint8_t> damagedChecksum() {
    auto bytes = kPairs.file();
    bytes[12] ^= 1;
    return bytes;
}

std::vector<std::uint8_t> cutShort() {
    auto bytes = kPairs.file();
    bytes.erase(bytes.end() - 4, bytes.end());
    return bytes;
}

std::vector<std::uint8_t> trailingByte() {
    auto content = kPairs.content();
    content.push_back('A');
    return fileOf(content);
}

// The content's numbers: 5 counts, 3 words + 1 numbers of words, 3 pairs + 1 of pairs, 2 of
// the triple, then the slots.
constexpr std::size_t kWordCountAt = 0;
constexpr std::size_t kSlotCountAt = 3;
constexpr std::size_t kLastFirstPairAt = 5 + 3 * 4;
constexpr std::size_t kSlotsAt = 5 + 3 * 4 + 1 + 3 * 3 + 1 + 2;

std::vector<std::uint8_t> slotsNamingNoWord() {
    auto content = kPairs.content();
    std::uint32_t slots = 0;
    std::memcpy(&slots, content.data() + 4 * kSlotCountAt, sizeof slots);
    for (std::uint32_t i = 0; i < slots; ++i) {
        const std::uint32_t four = 4;
        std::memcpy(content.data() + 4 * (kSlotsAt + i), &four, sizeof four);
    }
    return fileOf(content);
}

langmodel::WordPairTables tables(std::vector<std::string> words, std::vector<std::uint32_t> counts,
                                 std::vector<langmodel::WordPairTables::Pair> pairs = {},
                                 std::vector<langmodel::WordPairTables::Triple> triples = {}) {
    return {std::move(words), std::move(counts), std::move(pairs), std::move(triples)};
}

INSTANTIATE_TEST_SUITE_P(
    WordPairModel, Refused,
    testing::Values(
        Refusal{"Empty", [] { return std::vector<std::uint8_t>{}; },
                " is not a Morvalit word-pair file"},
        Refusal{"LanguageModel",
                [] {
                    auto bytes = kPairs.file();
                    std::memcpy(bytes.data(), langmodel::kMagic, sizeof langmodel::kMagic);
                    return bytes;
                },
                " is not a Morvalit word-pair file"},
        Refusal{"ChecksumWrong", damagedChecksum, " is damaged"},
        Refusal{"CutShort", cutShort, " is damaged"},
        Refusal{"SmallLetters",
                [] {
                    return tables({".", "the"}, {1, 1}).file();
                },
                " is damaged: word 1"},
        Refusal{"NoSentenceStart",
                [] {
                    return tables({"A", "THE"}, {1, 1}).file();
                },
                " is damaged: word 0"},
        Refusal{"WordTooLong",
                [] {
                    return tables({".", std::string(25, 'A')}, {1, 1}).file();
                },
                " is damaged: word 1"},
        Refusal{"WordTwice",
                [] {
                    return tables({".", "THE", "THE"}, {1, 1, 1}).file();
                },
                " is damaged: word 2 is not found"},
        Refusal{"PairOfNoWord",
                [] {
                    return tables({".", "THE"}, {1, 1}, {{0, 2, 1}}).file();
                },
                " is damaged: pair 0"},
        Refusal{"PairBeforeTheStart",
                [] {
                    return tables({".", "THE"}, {1, 1}, {{1, 0, 1}}).file();
                },
                " is damaged: pair 0"},
        Refusal{"PairsOutOfOrder",
                [] {
                    return tables({".", "A", "B"}, {1, 1, 1}, {{0, 2, 1}, {0, 1, 1}}).file();
                },
                " is damaged: pair 1"},
        Refusal{"PairNeverSeen",
                [] {
                    return tables({".", "THE"}, {1, 1}, {{0, 1, 0}}).file();
                },
                " is damaged: pair 0"},
        Refusal{"TripleOfNoWord",
                [] {
                    return tables({".", "A", "B"}, {1, 1, 1}, {{0, 1, 1}, {1, 2, 1}}, {{0, 3, 1}})
                        .file();
                },
                " is damaged: triple 0"},
        Refusal{"TriplesSeenMoreOftenThanTheirPair",
                [] {
                    return tables({".", "A", "B"}, {1, 1, 1}, {{0, 1, 1}, {1, 2, 1}}, {{0, 2, 2}})
                        .file();
                },
                " is damaged: triple 0"},
        Refusal{"TrailingByte", trailingByte, " is damaged: its sizes do not match"},
        Refusal{"MoreWordsThanTheContentHolds", [] { return withNumber(kPairs, kWordCountAt, 9); },
                " is damaged: its sizes do not match"},
        Refusal{"PairIndexBeyondThePairs", [] { return withNumber(kPairs, kLastFirstPairAt, 2); },
                " is damaged: its pairs do not match its words"},
        Refusal{"SlotsNamingNoWord", slotsNamingNoWord,
                " is damaged: its word table does not match its words"},
        Refusal{"NoWordCounted",
                [] {
                    return tables({".", "THE"}, {0, 0}).file();
                },
                " is damaged: no word is counted"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PairFile, MissingOrNoFileIsRefused) {
    EXPECT_THROW(breaker::WordPairModel("/nonexistent/de-pairs.wp"), breaker::BreakError);
    EXPECT_THROW(breaker::WordPairModel(std::filesystem::temp_directory_path()),
                 breaker::BreakError);
}

TEST_F(PairFile, PairsSeenCostLessThanWordsApart) {
    const breaker::WordPairModel model(write(kPairs.file()));
    const auto the = model.find("THE");
    const auto cat = model.find("CAT");
    ASSERT_NE(the, breaker::WordPairModel::kNoWord);
    ASSERT_NE(cat, breaker::WordPairModel::kNoWord);
    EXPECT_EQ(model.find("."), breaker::WordPairModel::kNoWord);
    EXPECT_EQ(model.find("COW"), breaker::WordPairModel::kNoWord);
    EXPECT_LT(model.bits(the, cat), model.bits(breaker::WordPairModel::kNoWord, cat));
    EXPECT_LT(model.bits(breaker::WordPairModel::kStart, the),
              model.bits(breaker::WordPairModel::kStart, cat));
    EXPECT_GT(model.bits(the, the), model.bits(the, cat));
}

// "X B C. Y B D. X B C." counted as the builder counts it, every triple kept.
const langmodel::WordPairTables kTriples{
    {".", "X", "Y", "B", "C", "D"},
    {3, 2, 1, 3, 2, 1},
    {{0, 1, 2}, {0, 2, 1}, {1, 3, 2}, {2, 3, 1}, {3, 4, 2}, {3, 5, 1}},
    {{0, 3, 2}, {1, 3, 1}, {2, 4, 2}, {3, 5, 1}}};

TEST_F(PairFile, TriplesSeenCostLessThanTheirPairsAfterAnotherWord) {
    const breaker::WordPairModel model(write(kTriples.file()));
    const auto x = model.find("X");
    const auto y = model.find("Y");
    const auto b = model.find("B");
    const auto c = model.find("C");
    const auto d = model.find("D");
    EXPECT_LT(model.bits(x, b, c), model.bits(y, b, c));
    EXPECT_LT(model.bits(y, b, d), model.bits(x, b, d));
    EXPECT_LT(model.bits(x, b, c), model.bits(b, c));
    EXPECT_DOUBLE_EQ(model.bits(breaker::WordPairModel::kNoWord, b, c), model.bits(b, c));
    // a pair the file lacks backs off to the word alone
    EXPECT_DOUBLE_EQ(model.bits(c, x, b), model.bits(x, b));
}

TEST(WordPairModelBuilt, ModelsComeWithTheirWordPairs) {
    const breaker::WordPairModel model(breaker::ModelDirectory::wordPairs(kTestModels, "de"));
    EXPECT_LT(model.bits(model.find("DIE"), model.find("KATZE")),
              model.bits(model.find("KATZE"), model.find("DIE")));
}

} // namespace
