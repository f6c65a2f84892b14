// The word table: every word put in is found and nothing else, built in memory or mapped from a
// file; a table file that is not whole is refused in one line naming it, and no table, however
// made, makes a lookup read outside it or run on.
#include "WordSet.h"
#include "BreakError.h"
#include "BreakModels.h"
#include "ModelFormat.h"
#include "SplitMix64.h"
#include "WordTableFormat.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace {

struct LookupRow {
    const char* name;
    const char* word;
    bool found;
};

void PrintTo(const LookupRow& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<std::string> kWords = {"HAUS", "HAUSTUER", "TUER", "A", "HAUS"};

const LookupRow kLookups[] = {
    {"ListedWord", "HAUS", true},
    {"LongerListedWord", "HAUSTUER", true},
    {"OneLetterWord", "A", true},
    {"PrefixOfAWord", "HAU", false},
    {"WordAndMore", "HAUSE", false},
    {"SmallLetters", "haus", false},
    {"Empty", "", false},
};

class Lookup : public testing::TestWithParam<LookupRow> {};

TEST_P(Lookup, FindsTheListedWordsOnly) {
    const LookupRow& row = GetParam();
    EXPECT_EQ(breaker::WordSet::fromWords(kWords).contains(row.word), row.found);
}

INSTANTIATE_TEST_SUITE_P(Words, Lookup, testing::ValuesIn(kLookups),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

// A list without words (all refused by their spelling, say) makes a table of free slots only.
TEST(WordSet, AListWithoutWordsFindsNothing) {
    const auto words = breaker::WordSet::fromWords({});
    EXPECT_EQ(words.size(), 0U);
    EXPECT_FALSE(words.contains("A"));
}

std::filesystem::path scratch(const std::string& name) {
    const auto folder =
        std::filesystem::path(testing::TempDir()) / ("word-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder / name;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << file;
}

// A random word of 1 to 12 of the letters A to D: many share their start.
std::string randomWord(cipher::SplitMix64& random) {
    std::string word(1 + random.below(12), 'A');
    for (auto& letter : word) {
        letter = static_cast<char>('A' + random.below(4));
    }
    return word;
}

// So many words crowd the table: words collide and their probes run on past its end.
TEST(WordSet, AMappedTableOfManyWordsFindsEachAndNoOther) {
    cipher::SplitMix64 random(29);
    std::set<std::string> listed;
    while (listed.size() < 20000) {
        listed.insert(randomWord(random));
    }
    std::vector<std::string> others;
    for (int i = 0; i < 20000; ++i) {
        if (auto word = randomWord(random); listed.count(word) == 0) {
            others.push_back(std::move(word));
        }
    }
    const auto file = scratch("many.wt");
    writeBytes(file, langmodel::buildWordTable({listed.begin(), listed.end()}));
    const auto words = breaker::WordSet::open(file);
    EXPECT_EQ(words.size(), listed.size());
    for (const auto& word : listed) {
        EXPECT_TRUE(words.contains(word)) << word;
    }
    ASSERT_FALSE(others.empty());
    for (const auto& word : others) {
        EXPECT_FALSE(words.contains(word)) << word;
    }
}

// A table made by hand, its checksum right: every slot taken, each pointing past the words.
// A lookup must neither read there nor probe for ever.
TEST(WordSet, ATableOfSlotsPointingNowhereFindsNothing) {
    constexpr std::uint32_t kSlots = 16;
    langmodel::WordTableHeader header{};
    std::memcpy(header.magic, langmodel::kWordTableMagic, sizeof header.magic);
    header.slots = kSlots;
    header.words = 1;
    header.wordBytes = 4;
    std::vector<std::uint8_t> bytes(sizeof header + kSlots * 4 + header.wordBytes, 0xff);
    bytes[sizeof header + kSlots * 4] = 3; // "a word of 3" with only 3 bytes after it
    header.checksum =
        langmodel::tablesChecksum(bytes.data() + sizeof header, bytes.size() - sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    const auto words = breaker::WordSet::fromBytes(bytes, "handmade");
    EXPECT_FALSE(words.contains("ABC"));
    EXPECT_FALSE(words.contains(std::string(3, '\xff')));
}

struct DamageRow {
    const char* name;
    std::function<void(const std::filesystem::path&)> make; // puts the damaged file in place
    const char* message;                                    // {} stands for the file
};

void PrintTo(const DamageRow& row, std::ostream* out) {
    *out << row.name;
}

std::vector<std::uint8_t> goodTable() {
    return langmodel::buildWordTable(kWords);
}

const DamageRow kMissing[] = {
    {"Missing", [](const auto&) {}, "cannot open the word table {}: No such file or directory"},
};

const DamageRow kDamage[] = {
    {"Directory", [](const auto& file) { std::filesystem::create_directory(file); },
     "the word table {} is not a regular file"},
    {"Fifo", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
     "the word table {} is not a regular file"},
    {"Empty", [](const auto& file) { std::ofstream{file}; }, "the word table {} is empty"},
    {"CutInTheHeader",
     [](const auto& file) {
         auto bytes = goodTable();
         bytes.resize(10);
         writeBytes(file, bytes);
     },
     "{} is not a Morvalit word table"},
    {"CutInTheWords",
     [](const auto& file) {
         auto bytes = goodTable();
         bytes.pop_back();
         writeBytes(file, bytes);
     },
     "the word table {} is damaged: its parts do not add up to its size"},
    {"TrailingBytes",
     [](const auto& file) {
         auto bytes = goodTable();
         bytes.push_back('x');
         writeBytes(file, bytes);
     },
     "the word table {} is damaged: its parts do not add up to its size"},
    {"FlippedWordLetter",
     [](const auto& file) {
         auto bytes = goodTable();
         bytes.back() ^= 0x01;
         writeBytes(file, bytes);
     },
     "the word table {} is damaged: its checksum does not match"},
    {"WrongMagic",
     [](const auto& file) {
         auto bytes = goodTable();
         bytes[0] ^= 0x01;
         writeBytes(file, bytes);
     },
     "{} is not a Morvalit word table"},
    {"LanguageModelInstead",
     [](const auto& file) {
         std::filesystem::copy_file(std::filesystem::path(MORVALIT_TEST_MODEL_DIR) / "de-spaces.lm",
                                    file);
     },
     "{} is not a Morvalit word table"},
};

class DamagedTable : public testing::TestWithParam<DamageRow> {
protected:
    void SetUp() override {
        folder_ = scratch("damaged");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

std::string expected(const DamageRow& row, const std::filesystem::path& file) {
    std::string message = row.message;
    return message.replace(message.find("{}"), 2, file.string());
}

TEST_P(DamagedTable, IsRefusedInOneLineNamingTheFile) {
    const DamageRow& row = GetParam();
    const auto file = folder_ / "de-words.wt";
    row.make(file);
    try {
        breaker::WordSet::open(file);
        FAIL() << "accepted";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.what(), expected(row, file));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTable, testing::ValuesIn(kDamage),
                         [](const auto& testRow) { return std::string(testRow.param.name); });
INSTANTIATE_TEST_SUITE_P(None, DamagedTable, testing::ValuesIn(kMissing),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

// Beside the models, the table is the language's word list: one that cannot be used makes the
// models unusable rather than falling back to Debian's list. (A missing one is no fault.)
class UnusableTable : public DamagedTable {};

TEST_P(UnusableTable, BesideTheModelsMakesThemUnusable) {
    const DamageRow& row = GetParam();
    for (const char* model : {"de-spaces.lm", "de-letters.lm"}) {
        std::filesystem::copy_file(std::filesystem::path(MORVALIT_TEST_MODEL_DIR) / model,
                                   folder_ / model);
    }
    const auto file = folder_ / "de-words.wt";
    row.make(file);
    try {
        breaker::BreakModels::load(folder_, "de", true);
        FAIL() << "accepted";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.what(), expected(row, file));
        EXPECT_EQ(error.kind(), breaker::BreakError::Kind::ModelUnusable);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableTable, testing::ValuesIn(kDamage),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
