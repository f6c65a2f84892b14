// The models rank real text above its own letters shuffled, and each language above the other
// on its own text. A model file is read only when it is whole and of the kind asked for; each
// other file gets its own one-line refusal.
#include "BreakError.h"
#include "BreakModels.h"
#include "BreakerFixture.h"
#include "CellSymbols.h"
#include "ModelFormat.h"
#include "SplitMix64.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

struct TextRow {
    const char* name;
    const char* language;
    const char32_t* text;
};

// Tests are listed and reported by the row's name.
void PrintTo(const TextRow& row, std::ostream* out) {
    *out << row.name;
}

const TextRow kTexts[] = {
    {"GermanWithSpaces", "de", U"DER HUND LIEF UEBER DIE STRASSE UND BELLTE DEN NACHBARN AN"},
    {"GermanLettersOnly", "de", U"WIRTREFFENUNSMORGENUMACHTUHRAMALTENBAHNHOFHINTERDERKIRCHE"},
    {"EnglishWithSpaces", "en", U"THE COMMITTEE WILL MEET ON TUESDAY TO DISCUSS THE BUDGET"},
    {"EnglishLettersOnly", "en", U"ITWASTHEBESTOFTIMESITWASTHEWORSTOFTIMESITWASTHEAGEOFWISDOM"},
};

const std::filesystem::path kTestModels = MORVALIT_TEST_MODEL_DIR;

double bitsPerSymbol(const breaker::LanguageModel& model, const std::u32string& text) {
    const auto symbols = breaker::CellSymbols::symbols(text, model.withSpaces());
    return breaker::LanguageModel::bitsPerSymbol(model.textCost(symbols.data(), symbols.size()),
                                                 symbols.size());
}

std::u32string shuffled(std::u32string text, std::uint64_t seed) {
    cipher::SplitMix64 random(seed);
    for (std::size_t i = text.size() - 1; i > 0; --i) {
        std::swap(text[i], text[random.below(i + 1)]);
    }
    return text;
}

class ModelOnText : public testing::TestWithParam<TextRow> {};

TEST_P(ModelOnText, RealTextBeatsItsLettersShuffled) {
    const TextRow& row = GetParam();
    const std::u32string text = row.text;
    const auto& model =
        breaker_test::testModel(row.language, breaker::CellSymbols::hasNonLetters(text));
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        EXPECT_LT(bitsPerSymbol(model, text) + 1.0, bitsPerSymbol(model, shuffled(text, seed)))
            << "seed " << seed;
    }
}

TEST_P(ModelOnText, OwnLanguageScoresBetter) {
    const TextRow& row = GetParam();
    const std::u32string text = row.text;
    const bool spaces = breaker::CellSymbols::hasNonLetters(text);
    const std::string other = std::string(row.language) == "de" ? "en" : "de";
    EXPECT_LT(bitsPerSymbol(breaker_test::testModel(row.language, spaces), text),
              bitsPerSymbol(breaker_test::testModel(other, spaces), text));
}

TEST_P(ModelOnText, AutoChoosesTheTextsLanguage) {
    const TextRow& row = GetParam();
    const bool spaces = breaker::CellSymbols::hasNonLetters(row.text);
    const auto models = breaker::BreakModels::load(kTestModels, breaker::BreakModels::kAuto, spaces,
                                                   std::u32string(row.text));
    EXPECT_EQ(models.language, row.language);
    EXPECT_EQ(models.model->withSpaces(), spaces);
}

INSTANTIATE_TEST_SUITE_P(Texts, ModelOnText, testing::ValuesIn(kTexts),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

void copyModel(const std::filesystem::path& file, const char* name) {
    std::filesystem::copy_file(kTestModels / name, file);
}

void flipByte(const std::filesystem::path& file, std::streamoff offset) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(offset);
    const int byte = stream.get();
    stream.seekp(offset);
    stream.put(static_cast<char>(byte ^ 0x01));
    ASSERT_TRUE(stream.good()) << "cannot flip a byte of " << file;
}

struct DamageRow {
    const char* name;
    std::function<void(const std::filesystem::path&)> make; // puts the damaged file in place
    const char* message;                                    // {} stands for the file
};

const DamageRow kDamage[] = {
    {"Missing", [](const auto&) {}, "cannot open the language model {}: No such file or directory"},
    {"Directory", [](const auto& file) { std::filesystem::create_directory(file); },
     "the language model {} is not a regular file"},
    {"Fifo", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
     "the language model {} is not a regular file"},
    {"Empty", [](const auto& file) { std::ofstream{file}; }, "the language model {} is empty"},
    {"CutInTheHeader",
     [](const auto& file) {
         copyModel(file, "de-spaces.lm");
         std::filesystem::resize_file(file, 10);
     },
     "{} is not a Morvalit language model"},
    {"CutInTheTables",
     [](const auto& file) {
         copyModel(file, "de-spaces.lm");
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     },
     "the language model {} is damaged: its tables do not unpack"},
    {"TooLarge", // sparse: the size must be refused before anything is read
     [](const auto& file) {
         copyModel(file, "de-spaces.lm");
         std::filesystem::resize_file(file, 3'000'000'000);
     },
     "the language model {} has 3000000000 bytes, more than 15137731"},
    {"TrailingBytes",
     [](const auto& file) {
         copyModel(file, "de-spaces.lm");
         std::ofstream(file, std::ios::app | std::ios::binary) << "trailing";
     },
     "the language model {} is damaged: its tables do not unpack"},
    {"BrokenStreamEnd",
     [](const auto& file) {
         copyModel(file, "de-spaces.lm");
         flipByte(file, static_cast<std::streamoff>(std::filesystem::file_size(file)) - 1);
     },
     "the language model {} is damaged: its tables do not unpack"},
    {"WrongMagic",
     [](const auto& file) {
         copyModel(file, "de-spaces.lm");
         flipByte(file, 0);
     },
     "{} is not a Morvalit language model"},
    {"LettersModelAskedWithSpaces", [](const auto& file) { copyModel(file, "de-letters.lm"); },
     "the language model {} is a model of letters only, not one with word spaces"},
    {"FlippedChecksumByte",
     [](const auto& file) {
         copyModel(file, "de-spaces.lm");
         flipByte(file, offsetof(langmodel::Header, checksum));
     },
     "the language model {} is damaged: its checksum does not match"},
};

class DamagedModel : public testing::TestWithParam<DamageRow> {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(testing::TempDir()) /
                  ("damaged-model-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_P(DamagedModel, IsRefusedInOneLineNamingTheFile) {
    const DamageRow& row = GetParam();
    const auto file = folder_ / "de-spaces.lm";
    row.make(file);
    std::string expected = row.message;
    expected.replace(expected.find("{}"), 2, file.string());
    try {
        const breaker::LanguageModel model(file, true);
        FAIL() << "accepted";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.what(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedModel, testing::ValuesIn(kDamage),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(LanguageModel, ACopyOutlivesItsOriginal) {
    auto original = std::make_unique<breaker::LanguageModel>(kTestModels / "de-spaces.lm", true);
    const breaker::LanguageModel copy = *original;
    EXPECT_NE(copy.table(5), original->table(5)) << "the copy reads the original's tables";
    original.reset();
    const auto symbols = breaker::CellSymbols::symbols(U"DIE KATZE SCHLAEFT", true);
    EXPECT_EQ(copy.textCost(symbols.data(), symbols.size()),
              breaker_test::testModel("de", true).textCost(symbols.data(), symbols.size()));
}

class DamagedWordList : public DamagedModel {};

TEST_P(DamagedWordList, IsRefusedInOneLineNamingTheFile) {
    const DamageRow& row = GetParam();
    const auto file = folder_ / "words";
    row.make(file);
    std::string expected = row.message;
    expected.replace(expected.find("{}"), 2, file.string());
    try {
        breaker::BreakModels::loadJudge(file);
        FAIL() << "accepted";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.what(), expected);
    }
}

const DamageRow kWordListDamage[] = {
    {"Missing", [](const auto&) {}, "cannot open the word list {}: No such file or directory"},
    {"Directory", [](const auto& file) { std::filesystem::create_directory(file); },
     "the word list {} is not a regular file"},
    {"Fifo", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
     "the word list {} is not a regular file"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedWordList, testing::ValuesIn(kWordListDamage),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(BreakModels, RefusesAnUnknownLanguageAndAMissingFolder) {
    try {
        breaker::BreakModels::load(kTestModels, "xx", true);
        FAIL() << "accepted xx";
    } catch (const breaker::BreakError& error) {
        EXPECT_STREQ(error.what(), "unknown language 'xx' (known: de, en, es, it, pt, pl, cs, fr)");
        EXPECT_EQ(error.kind(), breaker::BreakError::Kind::Other);
    }
    try {
        breaker::BreakModels::load("/nonexistent", "en", false);
        FAIL() << "accepted a missing folder";
    } catch (const breaker::BreakError& error) {
        EXPECT_STREQ(error.what(), "the language model /nonexistent/en-letters.lm is missing");
        EXPECT_EQ(error.kind(), breaker::BreakError::Kind::ModelMissing);
    }
}

// Debian has a word list for German and English only: the other languages judge the turns by
// their model alone.
TEST(BreakModels, OnlyGermanAndEnglishBringAWordList) {
    EXPECT_NE(breaker::BreakModels::load(MORVALIT_MODEL_DIR, "en", true).judge, nullptr);
    EXPECT_EQ(breaker::BreakModels::load(MORVALIT_MODEL_DIR, "es", true).judge, nullptr);
}

// A stop raised before the load (a cancel, Ctrl+C) reads the model asked for and nothing after
// it: the spaced model, the word pairs and the word list are left.
TEST(BreakModels, AStopEndsTheLoadAfterTheFirstFile) {
    const std::atomic<bool> stop{true};
    const breaker::BreakModels models =
        breaker::BreakModels::load(MORVALIT_MODEL_DIR, "de", false, &stop);
    EXPECT_NE(models.model, nullptr);
    EXPECT_EQ(models.spacedModel, nullptr);
    EXPECT_EQ(models.wordPairs, nullptr);
    EXPECT_EQ(models.judge, nullptr);
}

TEST(BreakModels, AutoLooksPastPaddingOfOneLetter) {
    // English has the more X: counted, the padding would outweigh the German letters
    const std::u32string padded =
        std::u32string(U"DIE KATZE SCHLAEFT AUF DEM WARMEN SOFA") + std::u32string(34, U'X');
    EXPECT_EQ(breaker::BreakModels::load(kTestModels, "auto", true, padded).language, "de");
}

TEST(BreakModels, AutoNeedsAModelOfTheTextsKind) {
    const auto folder = std::filesystem::path(testing::TempDir()) /
                        ("letters-only-models-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kTestModels / "en-letters.lm", folder / "en-letters.lm");
    EXPECT_EQ(breaker::BreakModels::load(folder, "auto", false, U"THECATSAT").language, "en");
    try {
        breaker::BreakModels::load(folder, "auto", true, U"THE CAT SAT");
        ADD_FAILURE() << "chose a model of letters only for a text with spaces";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.what(), "no language models in " + folder.string() +
                                    " (they are built from the fortunes)");
    }
    std::filesystem::remove_all(folder);
}

} // namespace
