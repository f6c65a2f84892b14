// Encryption and decryption through the permutation: published examples, round trips, blocks,
// padding and faults.

#include "BlockCipher.h"
#include "BlockLengthError.h"
#include "GrilleText.h"
#include "LetterFolding.h"
#include "RandomGrille.h"
#include "SplitMix64.h"
#include "StandardGrille.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <tuple>

namespace cipher {
namespace {

std::u32string U(std::string_view utf8) {
    return decodeUtf8(utf8);
}
std::string S(std::u32string_view text) {
    return encodeUtf8(text);
}

struct PublishedCase {
    const char* name;
    const char* source;
    const char* pattern;
    Direction direction;
    const char* plaintext;
    char32_t pad;
    const char* ciphertext;
};

void PrintTo(const PublishedCase& row, std::ostream* os) {
    *os << row.name << " (" << row.source << ")";
}

class Published : public testing::TestWithParam<PublishedCase> {};

TEST_P(Published, EncryptsAndDecryptsAsPublished) {
    const PublishedCase& row = GetParam();
    const Permutation permutation(parsePattern(row.pattern), row.direction);
    EXPECT_EQ(S(encrypt(permutation, U(row.plaintext), Padding::character(row.pad))),
              row.ciphertext);
    const std::string decrypted = S(decrypt(permutation, U(row.ciphertext)));
    EXPECT_EQ(decrypted.substr(0, std::string_view(row.plaintext).size()), row.plaintext);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Published,
    testing::Values(PublishedCase{"Everything2SixBySix",
                                  "everything2.com, 'Turning grill transposition cipher'",
                                  "O#O#O#\n#O####\n###O##\n#O##O#\nO#####\n##O###\n",
                                  Direction::Clockwise, "WOWYOUAREBEAUTIFULHOWABOUTDINNERXOXO",
                                  U'X', "WBOHWEIYANUOTWNOAIEUBFARRXUOOLXUETOD"},
                    PublishedCase{"DCodeFourByFourPadded",
                                  "dcode.fr, 'Turning Grille' (FLEISSNERGRILLE)",
                                  "####\n##OO\n###O\nO###\n", Direction::Clockwise,
                                  "FLEISSNERGRILLE", U'G', "SLLRGEFLRISEINEG"},
                    PublishedCase{"WindowStandardGrille", "this program's window, standard grille",
                                  "O#OO##\n#O###O\n######\n#OO#O#\n#####O\n######\n",
                                  Direction::Clockwise, "KOMM UND BRING VELMO NACH TRELLINGEN",
                                  U'X', "KROMEBMMRLI LON NGIUNND AGVEC NEH LT"}),
    [](const testing::TestParamInfo<PublishedCase>& testCase) { return testCase.param.name; });

const char* const sampleText = "Grüße aus Köln, 1881: Fleißner dreht die Schablone. ÄÖÜ äöü — ✓ 𝔊";

std::u32string LongText() {
    std::u32string text;
    for (int i = 0; i < 5; ++i) {
        text += U(sampleText);
    }
    return text;
}

using RoundTripParam = std::tuple<int, Direction, bool, bool>; // side, direction, letters, complete

class RoundTrip : public testing::TestWithParam<RoundTripParam> {};

TEST_P(RoundTrip, DecryptGivesBackTheTextFollowedByPadding) {
    const auto [side, direction, letters, complete] = GetParam();
    Grille grille = randomGrille(side, static_cast<std::uint64_t>(side) * 31);
    if (!complete) {
        grille.close(grille.holes().front()); // leaves cells no position uncovers
    }
    const std::u32string text = letters ? foldToLetters(LongText()) : LongText();
    const Permutation permutation(grille, direction);

    const std::u32string ciphertext = encrypt(permutation, text, Padding::random(9));
    const std::size_t blocks = blockCount(permutation, text.size());
    ASSERT_EQ(ciphertext.size(), blocks * permutation.squareSize());
    const std::u32string decrypted = decrypt(permutation, ciphertext);
    ASSERT_EQ(decrypted.size(), blocks * permutation.blockSize());
    EXPECT_EQ(decrypted.substr(0, text.size()), text);
}

std::string RoundTripName(const testing::TestParamInfo<RoundTripParam>& testCase) {
    const auto [side, direction, letters, complete] = testCase.param;
    return "Side" + std::to_string(side) +
           (direction == Direction::Clockwise ? "Clockwise" : "Counterclockwise") +
           (letters ? "Letters" : "Text") + (complete ? "Complete" : "OneHoleClosed");
}

INSTANTIATE_TEST_SUITE_P(EverySide, RoundTrip,
                         testing::Combine(testing::Range(2, 13),
                                          testing::Values(Direction::Clockwise,
                                                          Direction::Counterclockwise),
                                          testing::Bool(), testing::Values(true)),
                         RoundTripName);
// Side 2 has one orbit only, so closing its hole would leave no grille.
INSTANTIATE_TEST_SUITE_P(Incomplete, RoundTrip,
                         testing::Combine(testing::Range(3, 13),
                                          testing::Values(Direction::Clockwise,
                                                          Direction::Counterclockwise),
                                          testing::Bool(), testing::Values(false)),
                         RoundTripName);

// Counter-clockwise positions are the clockwise ones in the order 1, 4, 3, 2.
TEST(Direction, CounterclockwiseWritesTheQuartersInTheOrderOneFourThreeTwo) {
    for (const char* key : {"0123", "3120302113020120", "010203123"}) {
        const Grille grille = parseKey(key);
        const auto quarter = static_cast<std::size_t>(grille.capacity() / 4);
        std::u32string text;
        for (std::size_t i = 0; i < 4 * quarter; ++i) {
            text += static_cast<char32_t>(0x100 + i);
        }
        const std::u32string reordered = text.substr(0, quarter) + text.substr(3 * quarter) +
                                         text.substr(2 * quarter, quarter) +
                                         text.substr(quarter, quarter);
        EXPECT_EQ(
            encrypt(Permutation(grille, Direction::Counterclockwise), text,
                    Padding::character(U'.')),
            encrypt(Permutation(grille, Direction::Clockwise), reordered, Padding::character(U'.')))
            << "key " << key;
    }
}

TEST(Blocks, ALongerTextStartsASecondSquareAtTheFirstHole) {
    const Permutation permutation(standardGrille(), Direction::Clockwise);
    const std::u32string text = U("KOMM UND BRING VELMO NACH TRELLINGENQ");
    const std::u32string ciphertext = encrypt(permutation, text, Padding::character(U'.'));
    EXPECT_EQ(S(ciphertext), "KROMEBMMRLI LON NGIUNND AGVEC NEH LTQ" + std::string(35, '.'));
    EXPECT_EQ(blockCount(permutation, text.size()), 2u);
}

TEST(Blocks, AnEmptyTextGivesAnEmptyCiphertext) {
    const Permutation permutation(standardGrille(), Direction::Clockwise);
    EXPECT_EQ(encrypt(permutation, U"", Padding::random(1)), U"");
    EXPECT_EQ(decrypt(permutation, U""), U"");
}

TEST(Padding, FillsTheCellsAnIncompleteGrilleNeverUncovers) {
    // One hole in the corner of a 3 x 3 square: the corners only, the edges and centre padded.
    const Permutation permutation(parseKey("0--"), Direction::Clockwise);
    EXPECT_EQ(S(encrypt(permutation, U"ABCD", Padding::character(U'·'))), "A·B···D·C");
}

TEST(Padding, RandomPaddingIsCapitalLettersFixedByTheSeed) {
    const Permutation permutation(randomGrille(10, 3), Direction::Clockwise);
    const std::u32string a = encrypt(permutation, U"x", Padding::random(77));
    EXPECT_EQ(a, encrypt(permutation, U"x", Padding::random(77)));
    EXPECT_NE(a, encrypt(permutation, U"x", Padding::random(78)));
    SplitMix64 generator(77);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char32_t expected = static_cast<char32_t>(U'A' + generator.below(26));
        if (i != permutation.cells()[0]) {
            EXPECT_EQ(a[i], expected) << "cell " << i;
        }
    }
}

TEST(Padding, BlockByBlockTheRandomDrawsGoOnFromSquareToSquare) {
    // Two full squares take 2 x 36 draws that the text then covers; the third square's padding
    // is drawn after them, not from the seed afresh.
    const Permutation permutation(standardGrille(), Direction::Clockwise);
    BlockEncryptor encryptor(permutation, Padding::random(5));
    const std::u32string full(permutation.blockSize(), U'a');
    encryptor.next(full);
    encryptor.next(full);
    const std::u32string last = encryptor.next(U"z");
    SplitMix64 generator(5);
    for (std::size_t i = 0; i < 2 * permutation.squareSize(); ++i) {
        generator.below(26);
    }
    for (std::size_t i = 0; i < last.size(); ++i) {
        const char32_t expected = static_cast<char32_t>(U'A' + generator.below(26));
        EXPECT_EQ(last[i], i == permutation.cells()[0] ? U'z' : expected) << "cell " << i;
    }
}

TEST(Faults, ACiphertextOfNoWholeSquaresNamesTheBlockSize) {
    const Permutation permutation(standardGrille(), Direction::Clockwise);
    try {
        decrypt(permutation, std::u32string(37, U'A'));
        FAIL() << "accepted";
    } catch (const BlockLengthError& e) {
        EXPECT_STREQ(e.what(), "ciphertext has 37 characters, not a whole number of blocks of 36");
    }
}

TEST(Faults, AGrilleWithoutHolesCannotCarryText) {
    const Permutation permutation(Grille(4), Direction::Clockwise);
    EXPECT_THROW(encrypt(permutation, U"A", Padding::random(1)), Error);
    EXPECT_THROW(decrypt(permutation, std::u32string(16, U'A')), Error);
}

TEST(Permutation, BytesGoThroughScatterAndGatherLikeCodePoints) {
    const Permutation permutation(randomGrille(7, 11), Direction::Counterclockwise);
    std::vector<std::uint8_t> block(permutation.blockSize());
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(i * 5);
    }
    std::vector<std::uint8_t> square(permutation.squareSize(), 0);
    permutation.scatter<std::uint8_t>(block, square);
    std::vector<std::uint8_t> back(block.size(), 0);
    permutation.gather<std::uint8_t>(square, back);
    EXPECT_EQ(back, block);
}

TEST(Permutation, OpenCentreTakesTheFirstPositionOnly) {
    const Permutation permutation(parseKey("--0"), Direction::Clockwise);
    ASSERT_EQ(permutation.blockSize(), 1u);
    EXPECT_EQ(permutation.cells()[0], 4u);
    EXPECT_EQ(permutation.positionOf(0), 0);
}

TEST(RandomGrille, SplitMix64GivesItsPublishedOutputs) {
    // Reference outputs of SplitMix64 for seed 1234567 (Vigna's splitmix64.c).
    SplitMix64 generator(1234567);
    for (const std::uint64_t expected : {6457827717110365317ULL, 3203168211198807973ULL,
                                         9817491932198370423ULL, 4593380528125082431ULL}) {
        EXPECT_EQ(generator.next(), expected);
    }
}

TEST(RandomGrille, DigitsAreTheDrawsBelowFour) {
    for (const int side : {2, 7, 20, 100}) {
        const Grille grille = randomGrille(side, 2024);
        EXPECT_TRUE(grille.complete());
        SplitMix64 generator(2024);
        std::string expected;
        for (std::size_t i = 0; i < keyCells(side).size(); ++i) {
            expected += static_cast<char>('0' + generator.below(4));
        }
        if (side % 2 != 0) {
            expected += '0';
        }
        EXPECT_EQ(formatKey(grille), expected) << "side " << side;
    }
}

} // namespace
} // namespace cipher
