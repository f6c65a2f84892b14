// Breaking fixed ciphertexts: short seeded cases per side, every 4x4 key, the crib, the
// stop conditions, reproducibility and the errors a user sees.
#include "Breaker.h"
#include "AnnealingSearch.h"
#include "BreakerFixture.h"
#include "ExhaustiveSearch.h"
#include "GrilleText.h"
#include "KeyScorer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

breaker::BreakRequest request(const std::u32string& ciphertext, const std::string& language) {
    breaker::BreakRequest result;
    result.ciphertext = ciphertext;
    const bool spaces = breaker::Breaker::hasWordSpaces(ciphertext);
    result.model = &breaker_test::model(language, spaces);
    result.judge = &breaker_test::judge(language);
    result.threads = 2;
    return result;
}

struct CaseRow {
    const char* name;
    const char* language;
    const char* key;
    bool clockwise;
    int givenSide; // 0: every side that fits is tried
    const char32_t* plaintext;
    const char32_t* crib;
};

const CaseRow kCases[] = {
    {"Side6German", "de", "132022101", true, 0, U"DIEKATZESCHLAEFTAUFDEMWARMENSOFAEIN", U""},
    {"Side6EnglishSpaces", "en", "312003112", false, 6, U"MEET ME AT THE OLD MILL AFTER DARK", U""},
    {"Side7OddCentre", "de", "2301031102230", true, 7,
     U"MORGENFRUEHFAHRENWIRMITDEMZUGNACHHAMBURGANS", U""},
    {"Side8German", "de", "2031101303303132", true, 8,
     U"DERFUCHSGINGIMWALDSPAZIERENUNDTRAFDORTEINENALTENHASENMITBARTUND", U""},
    {"Side8EnglishCrib", "en", "0123012301230123", false, 8,
     U"WE WILL ATTACK THE NORTHERN BRIDGE AT DAWN SO BE READY BY FIVE", U"BRIDGE"},
    {"Side10English", "en", "0312231001321023120331022", true, 10,
     U"THERE IS NOTHING EITHER GOOD OR BAD BUT THINKING MAKES IT SO SAID THE PRINCE TO HIS "
     U"OLD FRIENDS",
     U""},
};

class FixedCase : public testing::TestWithParam<CaseRow> {};

TEST_P(FixedCase, BreaksToThePlaintext) {
    const CaseRow& row = GetParam();
    const std::u32string plaintext = row.plaintext;
    auto breakRequest =
        request(breaker_test::encryptWithKey(row.key, row.clockwise, plaintext), row.language);
    if (row.givenSide != 0) {
        breakRequest.sides = {row.givenSide};
    }
    breakRequest.crib = row.crib;
    breakRequest.seed = 11;
    const auto result = breaker::Breaker::run(breakRequest);
    ASSERT_FALSE(result.candidates.empty());
    const auto& best = result.candidates.front();
    EXPECT_EQ(best.plaintext.substr(0, plaintext.size()), plaintext);
    EXPECT_EQ(breaker::Breaker::keyText(best), row.key);
    EXPECT_EQ(best.clockwise, row.clockwise);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedCase, testing::ValuesIn(kCases),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(ExhaustiveSearch, FindsTheKeyOfEveryFourByFourGrille) {
    const std::u32string plaintext = U"WIRKOMMENMORGEN";
    const breaker::GrilleLayout layout(4, true);
    for (int number = 0; number < 256; ++number) {
        breaker::Candidate truth;
        truth.side = 4;
        for (int orbit = 0; orbit < 4; ++orbit) {
            truth.key.push_back(static_cast<std::uint8_t>((number >> (2 * orbit)) & 3));
        }
        const std::string key = breaker::Breaker::keyText(truth);
        const std::u32string ciphertext = breaker_test::encryptWithKey(key, true, plaintext);
        const breaker::KeyScorer scorer(layout, true, breaker_test::model("de", false), ciphertext,
                                        U"");
        breaker::SearchControl control(nullptr, 0, nullptr);
        const auto ranked = breaker::ExhaustiveSearch::run(scorer, control, 1, 1);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(ranked.best().key, truth.key) << key;
    }
}

TEST(AnnealingSearch, SameSeedSameResultOnAnyNumberOfThreads) {
    const std::u32string plaintext =
        U"ESWAREINMALEINKOENIGDERHATTEDREITOECHTERUNDEINENGROSSENGARTENVOLLER";
    const auto ciphertext =
        breaker_test::encryptWithKey("1302201331021320", false, plaintext.substr(0, 64));
    std::vector<std::u32string> found;
    for (const unsigned threads : {1U, 2U, 3U}) {
        auto breakRequest = request(ciphertext, "de");
        breakRequest.sides = {8};
        breakRequest.clockwise = false;
        breakRequest.seed = 99;
        breakRequest.threads = threads;
        const auto result = breaker::Breaker::run(breakRequest);
        ASSERT_FALSE(result.candidates.empty());
        found.push_back(result.candidates.front().plaintext);
    }
    EXPECT_EQ(found[0], found[1]);
    EXPECT_EQ(found[0], found[2]);
}

TEST(AnnealingSearch, EndsWhenRestartsStopImprovingWithoutAgreeing) {
    // a padded text: restarts agree on the words and may differ in the padding
    const std::u32string plaintext = U"DERFUCHSSCHLICHLEISEUMDENHUEHNERSTALLUNDWARTETEAUFDIENACHT";
    const auto ciphertext = breaker_test::encryptWithKey("1302201331021320", true, plaintext);
    const breaker::GrilleLayout layout(8, true);
    const breaker::KeyScorer scorer(layout, false, breaker_test::model("de", false), ciphertext,
                                    U"");
    breaker::SearchControl control(nullptr, 0, {});
    breaker::AnnealingSettings settings;
    settings.agreeing = 1000; // never reached
    settings.patience = 4;
    settings.maxRestarts = 400;
    const auto ranked = breaker::AnnealingSearch::run({&scorer}, control, 2, 4, settings);
    const std::uint64_t oneRestart = std::uint64_t{settings.stepsPerOrbit} * layout.orbitCount();
    EXPECT_LT(control.keysTried(), settings.maxRestarts * oneRestart);
    ASSERT_FALSE(ranked.front().entries().empty());
    EXPECT_EQ(scorer.plaintext(ranked.front().entries().front().key).substr(0, plaintext.size()),
              plaintext);
}

TEST(Breaker, StopsOnInterruptWithTheBestSoFar) {
    std::u32string plaintext;
    while (plaintext.size() < 400) {
        plaintext += U"ALLEVOEGELSINDSCHONDA";
    }
    plaintext.resize(400);
    std::string key(100, '2');
    auto breakRequest = request(breaker_test::encryptWithKey(key, true, plaintext), "de");
    breakRequest.sides = {20};
    std::atomic<bool> interrupt{false};
    breakRequest.interrupt = &interrupt;
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        interrupt = true;
    });
    const auto result = breaker::Breaker::run(breakRequest);
    EXPECT_TRUE(result.interrupted);
    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(result.candidates.empty());
}

TEST(Breaker, StopsAtTheTimeLimit) {
    const std::u32string plaintext(400, U'E');
    auto breakRequest =
        request(breaker_test::encryptWithKey(std::string(100, '1'), true, plaintext), "de");
    breakRequest.sides = {20};
    breakRequest.timeLimitSeconds = 0.05;
    const auto result = breaker::Breaker::run(breakRequest);
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(result.interrupted);
    EXPECT_FALSE(result.candidates.empty());
}

struct ErrorRow {
    const char* name;
    const char32_t* ciphertext;
    int side;
    const char* message;
};

const ErrorRow kErrors[] = {
    {"EmptyText", U"", 0, "the ciphertext is empty"},
    {"NoSideFits", U"ABCDEFG", 0,
     "no grille side fits 7 characters (the length must be a multiple of side x side)"},
    {"GivenSideDoesNotFit", U"ABCDEFGHIJKLMNOP", 3,
     "the side does not fit 16 characters (the length must be a multiple of side x side)"},
};

class BreakError : public testing::TestWithParam<ErrorRow> {};

TEST_P(BreakError, IsRefusedWithItsMessage) {
    const ErrorRow& row = GetParam();
    auto breakRequest = request(row.ciphertext, "de");
    if (row.side != 0) {
        breakRequest.sides = {row.side};
    }
    try {
        breaker::Breaker::run(breakRequest);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, BreakError, testing::ValuesIn(kErrors),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
