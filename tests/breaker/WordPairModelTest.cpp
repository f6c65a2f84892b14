// A word-pair file is read only when it is whole and every line is sound; each fault gets a
// one-line refusal naming the file. Read, a pair seen costs less than the words apart, and the
// sentence start is a word before the first.
#include "WordPairModel.h"
#include "BreakError.h"
#include "ModelDirectory.h"
#include "ModelFormat.h"
#include "WordPairFormat.h"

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
const std::string kPairs = "4 3\n. 3\nTHE 3\nCAT 2\nDOG 1\n0 1 3\n1 2 2\n1 3 1\n";

std::vector<std::uint8_t> fileOf(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    langmodel::WordPairHeader header{};
    std::memcpy(header.magic, langmodel::kWordPairMagic, sizeof header.magic);
    header.size = static_cast<std::uint32_t>(bytes.size());
    header.checksum = langmodel::tablesChecksum(bytes.data(), bytes.size());
    std::vector<std::uint8_t> file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    const auto packed = langmodel::packTables(bytes);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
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
    auto bytes = fileOf(kPairs);
    bytes[12] ^= 1;
    return bytes;
}

std::vector<std::uint8_t> cutShort() {
    auto bytes = fileOf(kPairs);
    bytes.erase(bytes.end() - 4, bytes.end());
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    WordPairModel, Refused,
    testing::Values(
        Refusal{"Empty", [] { return std::vector<std::uint8_t>{}; },
                " is not a Morvalit word-pair file"},
        Refusal{"LanguageModel",
                [] {
                    auto bytes = fileOf(kPairs);
                    std::memcpy(bytes.data(), langmodel::kMagic, sizeof langmodel::kMagic);
                    return bytes;
                },
                " is not a Morvalit word-pair file"},
        Refusal{"ChecksumWrong", damagedChecksum, " is damaged"},
        Refusal{"CutShort", cutShort, " is damaged"},
        Refusal{"FewerWordsThanSaid", [] { return fileOf("3 0\n. 1\nTHE 1\n"); },
                " is damaged: line 4"},
        Refusal{"SmallLetters", [] { return fileOf("2 0\n. 1\nthe 1\n"); }, " is damaged: line 3"},
        Refusal{"NoSentenceStart", [] { return fileOf("2 0\nA 1\nTHE 1\n"); },
                " is damaged: line 2"},
        Refusal{"WordTwice", [] { return fileOf("3 0\n. 1\nTHE 1\nTHE 1\n"); },
                " is damaged: line 4"},
        Refusal{"PairOfNoWord", [] { return fileOf("2 1\n. 1\nTHE 1\n0 2 1\n"); },
                " is damaged: line 4"},
        Refusal{"PairBeforeTheStart", [] { return fileOf("2 1\n. 1\nTHE 1\n1 0 1\n"); },
                " is damaged: line 4"},
        Refusal{"PairsOutOfOrder", [] { return fileOf("3 2\n. 1\nA 1\nB 1\n0 2 1\n0 1 1\n"); },
                " is damaged: line 6"},
        Refusal{"PairNeverSeen", [] { return fileOf("2 1\n. 1\nTHE 1\n0 1 0\n"); },
                " is damaged: line 4"},
        Refusal{"TrailingText", [] { return fileOf(kPairs + "x"); }, " is damaged: line 9"},
        Refusal{"MoreWordsThanTheTextHolds", [] { return fileOf("9 0\n. 1\nTHE 1\n"); },
                " is damaged: line 1"},
        Refusal{"NoWordCounted", [] { return fileOf("2 0\n. 0\nTHE 0\n"); },
                " is damaged: line 3"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PairFile, MissingOrNoFileIsRefused) {
    EXPECT_THROW(breaker::WordPairModel("/nonexistent/de-pairs.wp"), breaker::BreakError);
    EXPECT_THROW(breaker::WordPairModel(std::filesystem::temp_directory_path()),
                 breaker::BreakError);
}

TEST_F(PairFile, PairsSeenCostLessThanWordsApart) {
    const breaker::WordPairModel model(write(fileOf(kPairs)));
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

TEST(WordPairModelBuilt, ModelsComeWithTheirWordPairs) {
    const breaker::WordPairModel model(breaker::ModelDirectory::wordPairs(kTestModels, "de"));
    EXPECT_LT(model.bits(model.find("DIE"), model.find("KATZE")),
              model.bits(model.find("KATZE"), model.find("DIE")));
}

} // namespace
