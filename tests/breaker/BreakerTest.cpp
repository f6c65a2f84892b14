// Breaking fixed ciphertexts: short seeded cases per side, every 4x4 key, the crib, the
// stop conditions, reproducibility and the errors a user sees.
#include "Breaker.h"
#include "AnnealingSearch.h"
#include "BreakError.h"
#include "BreakerFixture.h"
#include "ExhaustiveSearch.h"
#include "GrilleText.h"
#include "KeyScorer.h"
#include "LetterFolding.h"
#include "MoveScorer.h"
#include "Ranking.h"
#include "SplitMix64.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A break of fixed texts with the fixture's models: of the language and the kind its plan
// finds, unless the request names others.
struct TestBreak {
    std::vector<std::u32string> ciphertexts;
    std::string language;
    breaker::BreakOptions options;
    breaker::BreakRequest request;

    breaker::BreakResult run() const {
        const breaker::BreakPlan plan = breaker::BreakPlan::inspect(ciphertexts, options);
        breaker::BreakRequest models = request;
        if (models.model == nullptr) {
            models.model = &breaker_test::model(language, plan.withWordSpaces());
        }
        models.judge = &breaker_test::judge(language);
        return breaker::Breaker::run(plan, models);
    }
};

TestBreak request(const std::u32string& ciphertext, const std::string& language) {
    TestBreak result{{ciphertext}, language, {}, {}};
    result.request.threads = 2;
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

// Tests are listed and reported by the row's name.
void PrintTo(const CaseRow& row, std::ostream* out) {
    *out << row.name;
}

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
        breakRequest.options.sides = {row.givenSide};
    }
    breakRequest.options.crib = row.crib;
    breakRequest.request.seed = 11;
    const auto result = breakRequest.run();
    ASSERT_FALSE(result.candidates.empty());
    const auto& best = result.candidates.front();
    EXPECT_EQ(best.plaintext.substr(0, plaintext.size()), plaintext);
    EXPECT_EQ(cipher::formatKey(best.grille), row.key);
    EXPECT_EQ(best.direction,
              row.clockwise ? cipher::Direction::Clockwise : cipher::Direction::Counterclockwise);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedCase, testing::ValuesIn(kCases),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(ExhaustiveSearch, FindsTheKeyOfEveryFourByFourGrille) {
    const std::u32string plaintext = U"WIRKOMMENMORGEN";
    const breaker::GrilleLayout layout(4, true);
    for (int number = 0; number < 256; ++number) {
        breaker::Key truth;
        for (int orbit = 0; orbit < 4; ++orbit) {
            truth.push_back(static_cast<std::uint8_t>((number >> (2 * orbit)) & 3));
        }
        const std::string key = cipher::formatKey(layout.grille(truth, false));
        const std::u32string ciphertext = breaker_test::encryptWithKey(key, true, plaintext);
        const breaker::KeyScorer scorer(layout, true, breaker_test::model("de", false), ciphertext,
                                        U"");
        breaker::SearchControl control(nullptr, 0, nullptr);
        const auto ranked = breaker::ExhaustiveSearch::run(scorer, control, 1, 1);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(ranked.best().key, truth) << key;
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
        breakRequest.options.sides = {8};
        breakRequest.options.direction = cipher::Direction::Counterclockwise;
        breakRequest.request.seed = 99;
        breakRequest.request.threads = threads;
        const auto result = breakRequest.run();
        ASSERT_FALSE(result.candidates.empty());
        found.push_back(result.candidates.front().plaintext);
    }
    EXPECT_EQ(found[0], found[1]);
    EXPECT_EQ(found[0], found[2]);
}

// Whether no change of one orbit's digit lowers the key's cost.
bool noSingleChangeHelps(const breaker::KeyScorer& scorer, const breaker::Key& key) {
    breaker::MoveScorer moves(scorer, key);
    for (std::size_t orbit = 0; orbit < key.size(); ++orbit) {
        for (std::uint8_t digit = 0; digit < 4; ++digit) {
            if (digit != key[orbit] && moves.tryDigit(orbit, digit) < moves.cost()) {
                return false;
            }
        }
    }
    return true;
}

TEST(AnnealingSearch, PolishMendsTwoOrbitsThatNoSingleChangeMends) {
    const std::u32string plaintext =
        U"ESWAREINMALEINKOENIGDERHATTEDREITOECHTERUNDEINENGROSSENGARTENVOLLER";
    const std::string truthText = "1302201331021320";
    const auto ciphertext = breaker_test::encryptWithKey(truthText, false, plaintext.substr(0, 64));
    const breaker::GrilleLayout layout(8, false);
    const breaker::KeyScorer scorer(layout, true, breaker_test::model("de", false), ciphertext,
                                    U"");
    breaker::Key truth;
    for (const char digit : truthText) {
        truth.push_back(static_cast<std::uint8_t>(digit - '0'));
    }
    // keys two orbits off the truth where the one-orbit descent of a restart would end
    std::size_t stuck = 0;
    for (std::size_t first = 0; first < truth.size(); ++first) {
        for (std::size_t second = first + 1; second < truth.size(); ++second) {
            for (int offsets = 0; offsets < 9; ++offsets) {
                breaker::Key key = truth;
                key[first] = static_cast<std::uint8_t>((key[first] + 1 + offsets / 3) & 3);
                key[second] = static_cast<std::uint8_t>((key[second] + 1 + offsets % 3) & 3);
                if (!noSingleChangeHelps(scorer, key)) {
                    continue;
                }
                ++stuck;
                breaker::SearchControl control(nullptr, 0, {});
                EXPECT_EQ(breaker::AnnealingSearch::polish(scorer, control, key).key, truth)
                    << "orbits " << first << " and " << second;
            }
        }
    }
    EXPECT_GT(stuck, 0U) << "no key two orbits off is stuck for single changes";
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
    const auto ranked =
        breaker::AnnealingSearch::run({&scorer}, {0}, control, 2, 4, settings).ranked;
    const std::uint64_t oneRestart = settings.steps(layout.orbitCount());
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
    breakRequest.options.sides = {20};
    std::atomic<bool> interrupt{false};
    breakRequest.request.interrupt = &interrupt;
    // As Ctrl+C once a best text is shown, however fast the machine.
    breakRequest.request.onProgress = [&](const breaker::Progress& progress) {
        if (progress.haveBest) {
            interrupt = true;
        }
    };
    const auto result = breakRequest.run();
    EXPECT_TRUE(result.interrupted);
    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(result.candidates.empty());
}

TEST(Breaker, StopsAtTheTimeLimit) {
    const std::u32string plaintext(400, U'E');
    auto breakRequest =
        request(breaker_test::encryptWithKey(std::string(100, '1'), true, plaintext), "de");
    breakRequest.options.sides = {20};
    // Long enough for the first restarts on a loaded machine, far short of the whole search.
    breakRequest.request.timeLimitSeconds = 0.5;
    const auto result = breakRequest.run();
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(result.interrupted);
    EXPECT_FALSE(result.candidates.empty());
}

// Given a crib and time, a search that finds no key holding the crib starts again until the
// time runs out: in a 2x2 square the diagonal cells A and D are never read one after the other.
TEST(Breaker, GivenACribAndTimeSearchesOnWhileNoKeyHoldsIt) {
    auto breakRequest = request(U"ABCD", "de");
    breakRequest.options.sides = {2};
    breakRequest.options.crib = U"AD";
    breakRequest.request.timeLimitSeconds = 0.3;
    const auto result = breakRequest.run();
    EXPECT_TRUE(result.candidates.empty());
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(result.interrupted);
}

// One line per candidate, so that two lists compare and print as a whole.
std::vector<std::string> described(const breaker::BreakResult& result) {
    std::vector<std::string> lines;
    for (const auto& candidate : result.candidates) {
        const bool clockwise = candidate.direction == cipher::Direction::Clockwise;
        lines.push_back(cipher::formatKey(candidate.grille) + (clockwise ? " cw " : " ccw ") +
                        std::to_string(candidate.bitsPerCharacter) + " " +
                        cipher::encodeUtf8(candidate.plaintext));
    }
    return lines;
}

struct RepeatRow {
    const char* name;
    int side;
    std::size_t blocks;
};

// Tests are listed and reported by the row's name.
void PrintTo(const RepeatRow& row, std::ostream* out) {
    *out << row.name;
}

// Sides searched exhaustively (4 to 6) and by annealing (7).
const RepeatRow kRepeats[] = {
    {"Side4", 4, 8}, {"Side5", 5, 4}, {"Side6", 6, 2}, {"Side7Annealed", 7, 1}};

class SameSeed : public testing::TestWithParam<RepeatRow> {};

TEST_P(SameSeed, GivesTheSameCandidatesOnOneTwoAndFourThreads) {
    const RepeatRow& row = GetParam();
    // random letters: the quick and the full cost rank keys differently
    cipher::SplitMix64 random(static_cast<std::uint64_t>(row.side) * 7 + 3);
    std::u32string ciphertext(static_cast<std::size_t>(row.side * row.side) * row.blocks, U'A');
    for (auto& c : ciphertext) {
        c = static_cast<char32_t>(U'A' + random.below(26));
    }
    std::vector<std::vector<std::string>> lists;
    for (const unsigned threads : {1U, 2U, 4U}) {
        auto breakRequest = request(ciphertext, "de");
        breakRequest.options.sides = {row.side};
        breakRequest.request.top = 100;
        breakRequest.request.seed = 5;
        breakRequest.request.threads = threads;
        lists.push_back(described(breakRequest.run()));
    }
    ASSERT_FALSE(lists[0].empty());
    EXPECT_EQ(lists[1], lists[0]) << "2 threads against 1";
    EXPECT_EQ(lists[2], lists[0]) << "4 threads against 1";
}

INSTANTIATE_TEST_SUITE_P(Sides, SameSeed, testing::ValuesIn(kRepeats),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

// Every key the screening keeps must come back, on any number of threads: the keys of one
// thread's chunks must not crowd out another's.
TEST(ExhaustiveSearch, KeepsTheSameKeysOnOneTwoAndFourThreads) {
    cipher::SplitMix64 random(17);
    std::u32string ciphertext(36, U'A');
    for (auto& c : ciphertext) {
        c = static_cast<char32_t>(U'A' + random.below(26));
    }
    const breaker::GrilleLayout layout(6, true);
    const breaker::KeyScorer scorer(layout, true, breaker_test::model("de", false), ciphertext,
                                    U"");
    constexpr std::size_t kScreened = 256;
    std::vector<std::vector<breaker::ScoredKey>> lists;
    for (const unsigned threads : {1U, 2U, 4U}) {
        breaker::SearchControl control(nullptr, 0, nullptr);
        lists.push_back(
            breaker::ExhaustiveSearch::run(scorer, control, threads, kScreened).entries());
    }
    auto keysOf = [](const std::vector<breaker::ScoredKey>& list) {
        std::vector<breaker::Key> keys;
        for (const auto& entry : list) {
            keys.push_back(entry.key);
        }
        return keys;
    };
    ASSERT_EQ(lists[0].size(), kScreened);
    EXPECT_EQ(keysOf(lists[1]), keysOf(lists[0])) << "2 threads against 1";
    EXPECT_EQ(keysOf(lists[2]), keysOf(lists[0])) << "4 threads against 1";
}

struct CribRow {
    const char* name;
    const char* language;
    bool lettersOnly; // the ciphertext written as encrypt --letters writes it
    const char32_t* plaintext;
    const char32_t* crib;
};

// Tests are listed and reported by the row's name.
void PrintTo(const CribRow& row, std::ostream* out) {
    *out << row.name;
}

const CribRow kCribs[] = {
    {"UmlautLettersOnly", "de", true, U"WIR TREFFEN UNS IN KÖLN AM DOM", U"Köln"},
    {"UmlautWithSpaces", "de", false, U"WIR TREFFEN UNS IN KÖLN AM DOM", U"Köln"},
    {"TwoWordsLettersOnly", "en", true, U"WE MEET IN NEW YORK AT NOON", U"New York"},
    {"TwoWordsWithSpaces", "en", false, U"WE MEET IN NEW YORK AT NOON", U"New York"},
};

class Crib : public testing::TestWithParam<CribRow> {};

// A crib that the plaintext holds, in whatever form the user types it, costs nothing.
TEST_P(Crib, ThatThePlaintextHoldsCostsNothing) {
    const CribRow& row = GetParam();
    const std::u32string plaintext =
        row.lettersOnly ? cipher::foldToLetters(row.plaintext) : std::u32string(row.plaintext);
    auto breakRequest =
        request(breaker_test::encryptWithKey("132022101", true, plaintext), row.language);
    breakRequest.options.sides = {6};
    breakRequest.options.direction = cipher::Direction::Clockwise;
    const auto without = breakRequest.run();
    breakRequest.options.crib = row.crib;
    const auto with = breakRequest.run();
    ASSERT_FALSE(without.candidates.empty());
    ASSERT_FALSE(with.candidates.empty());
    EXPECT_EQ(with.candidates.front().plaintext.substr(0, plaintext.size()), plaintext);
    EXPECT_EQ(with.candidates.front().bitsPerCharacter,
              without.candidates.front().bitsPerCharacter);
}

INSTANTIATE_TEST_SUITE_P(Cribs, Crib, testing::ValuesIn(kCribs),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace

namespace {

bool isQuarterTurnOf(const std::u32string& text, const std::u32string& of) {
    const std::size_t quarter = of.size() / 4;
    for (std::size_t turn = 1; turn < 4; ++turn) {
        if (text == of.substr(turn * quarter) + of.substr(0, turn * quarter)) {
            return true;
        }
    }
    return false;
}

// The main window's sample through the standard grille: the whole text first, and its turns
// marked as too close to tell exactly when one of them is shown within the margin.
TEST(Breaker, BreaksTheWindowSampleFirstAndSaysHonestlyWhetherItsTurnsAreClose) {
    const std::u32string sample = U"KOMM UND BRING VELMO NACH TRELLINGEN";
    const auto result = request(U"KROMEBMMRLI LON NGIUNND AGVEC NEH LT", "de").run();
    ASSERT_FALSE(result.candidates.empty());
    const auto& best = result.candidates.front();
    EXPECT_EQ(best.plaintext, sample);
    bool closeTurnShown = false;
    for (const auto& candidate : result.candidates) {
        const double apart = (candidate.bitsPerCharacter - best.bitsPerCharacter) *
                             static_cast<double>(sample.size());
        closeTurnShown = closeTurnShown || (isQuarterTurnOf(candidate.plaintext, best.plaintext) &&
                                            apart < breaker::Ranking::kCloseBits);
    }
    EXPECT_EQ(best.rotationClose, closeTurnShown);
}

struct BackwardsRow {
    const char* name;
    const char* language;
    int side;
    const char* key;
    bool clockwise;
    const char32_t* plaintext;
};

// Tests are listed and reported by the row's name.
void PrintTo(const BackwardsRow& row, std::ostream* out) {
    *out << row.name;
}

const BackwardsRow kBackwards[] = {
    {"Side6German", "de", 6, "132022101", true, U"DIEKATZESCHLAEFTAUFDEMWARMENSOFAEIN"},
    {"Side7OddCentreCcw", "de", 7, "2301031102230", false,
     U"MORGENFRUEHFAHRENWIRMITDEMZUGNACHHAMBURGANS"},
    {"Side6EnglishSpaces", "en", 6, "312003112", false, U"MEET ME AT THE OLD MILL AFTER DARK"},
};

class Backwards : public testing::TestWithParam<BackwardsRow> {};

// A plaintext written backwards before encryption comes out the right way round, marked.
TEST_P(Backwards, IsFoundReadTheRightWayRound) {
    const BackwardsRow& row = GetParam();
    std::u32string plaintext = row.plaintext;
    plaintext.resize(static_cast<std::size_t>(row.side * row.side), U'X'); // padded as encrypted
    const std::u32string written(plaintext.rbegin(), plaintext.rend());
    auto breakRequest =
        request(breaker_test::encryptWithKey(row.key, row.clockwise, written), row.language);
    breakRequest.options.backwards = true;
    breakRequest.request.seed = 11;
    const auto result = breakRequest.run();
    ASSERT_FALSE(result.candidates.empty());
    const auto& best = result.candidates.front();
    EXPECT_EQ(best.plaintext, plaintext);
    EXPECT_TRUE(best.backwards);
    EXPECT_EQ(cipher::formatKey(best.grille), row.key);
}

INSTANTIATE_TEST_SUITE_P(Cases, Backwards, testing::ValuesIn(kBackwards),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

struct RequiredCribRow {
    const char* name;
    bool backwards;
    const char32_t* crib;
    bool found; // whether the plaintext holds the crib
};

// Tests are listed and reported by the row's name.
void PrintTo(const RequiredCribRow& row, std::ostream* out) {
    *out << row.name;
}

const RequiredCribRow kRequiredCribs[] = {
    {"Held", false, U"WARMEN", true},
    {"HeldReadBackwards", true, U"WARMEN", true},
    {"Missing", false, U"HUND", false},
    {"MissingReadBackwards", true, U"HUND", false},
};

class RequiredCrib : public testing::TestWithParam<RequiredCribRow> {};

// Every candidate holds the crib; none does when the plaintext lacks it.
TEST_P(RequiredCrib, EveryCandidateHoldsIt) {
    const RequiredCribRow& row = GetParam();
    const std::u32string plaintext = U"DIEKATZESCHLAEFTAUFDEMWARMENSOFAEINX";
    const std::u32string written =
        row.backwards ? std::u32string(plaintext.rbegin(), plaintext.rend()) : plaintext;
    auto breakRequest = request(breaker_test::encryptWithKey("132022101", true, written), "de");
    breakRequest.options.crib = row.crib;
    breakRequest.options.backwards = row.backwards;
    breakRequest.request.top = 10;
    const auto result = breakRequest.run();
    if (!row.found) {
        EXPECT_TRUE(result.candidates.empty());
        return;
    }
    ASSERT_FALSE(result.candidates.empty());
    EXPECT_EQ(result.candidates.front().plaintext, plaintext);
    for (const auto& candidate : result.candidates) {
        EXPECT_NE(candidate.plaintext.find(row.crib), std::u32string::npos)
            << cipher::encodeUtf8(candidate.plaintext);
    }
}

INSTANTIATE_TEST_SUITE_P(Cribs, RequiredCrib, testing::ValuesIn(kRequiredCribs),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(AnnealingSearch, LargerGrillesMakeLongerRestartsWithinABound) {
    const breaker::AnnealingSettings settings;
    const auto perOrbit = [&](int side) {
        const std::size_t orbits = breaker::GrilleLayout(side, true).orbitCount();
        return static_cast<double>(settings.steps(orbits)) / static_cast<double>(orbits);
    };
    for (const int side : {6, 7, 8}) {
        EXPECT_EQ(perOrbit(side), settings.stepsPerOrbit) << side;
    }
    EXPECT_GT(perOrbit(10), settings.stepsPerOrbit);
    EXPECT_GT(perOrbit(12), perOrbit(10));
    EXPECT_LE(perOrbit(100), settings.stepsPerOrbit * breaker::AnnealingSettings::kMaxStepsFactor);
}

// Random letters: no two restarts return the same key, so a search given time must not stop on
// patience with a key found once; without time it does.
TEST(AnnealingSearch, GivenTimeDoesNotStopOnAKeyFoundOnce) {
    cipher::SplitMix64 random(23);
    std::u32string ciphertext(64, U'A');
    for (auto& c : ciphertext) {
        c = static_cast<char32_t>(U'A' + random.below(26));
    }
    const breaker::GrilleLayout layout(8, true);
    const breaker::KeyScorer scorer(layout, true, breaker_test::model("de", false), ciphertext,
                                    U"");
    breaker::AnnealingSettings settings;
    settings.stepsPerOrbit = 20;
    settings.patience = 1;
    settings.maxRestarts = 60;
    const std::uint64_t allRestarts = settings.steps(layout.orbitCount()) * settings.maxRestarts;
    for (const bool untilSeenTwice : {false, true}) {
        settings.untilSeenTwice = untilSeenTwice;
        breaker::SearchControl control(nullptr, 0, {});
        breaker::AnnealingSearch::run({&scorer}, {0}, control, 2, 4, settings);
        if (untilSeenTwice) {
            EXPECT_GE(control.keysTried(), allRestarts);
        } else {
            EXPECT_LT(control.keysTried(), allRestarts);
        }
    }
}

// A short message in a large grille: 65 letters of 100, the rest random capitals as encrypt
// pads it (`encrypt --random 10 --seed 8 --letters --pad-seed 3`). Many keys read most of its
// words in another order; the search's cost alone barely tells them from the right one, the
// judge does.
TEST(Breaker, ShortMessageInALargeGrilleBreaksRightFirstWithoutACrib) {
    const std::u32string ciphertext =
        U"KDBTEUHURKRAEBEBFEEFNETRDNINDKORDEDSBAEELINNYANBDIEHRMRAHLQEJ"
        U"DTFZZIENNVBLFDOMRRCUUURMGQAKTUNCKAHUECT";
    auto breakRequest = request(ciphertext, "de");
    breakRequest.request.spacedModel = &breaker_test::model("de", true);
    for (const double seconds : {0.0, 30.0}) {
        breakRequest.request.timeLimitSeconds = seconds;
        const auto result = breakRequest.run();
        ASSERT_FALSE(result.candidates.empty());
        EXPECT_EQ(cipher::formatKey(result.candidates.front().grille), "2110203230301220110303101")
            << "given " << seconds
            << " s: " << cipher::encodeUtf8(result.candidates.front().plaintext);
    }
}

// Several messages of one grille, broken together.

// text padded with 'X' to whole blocks of side x side, as encryptWithKey pads it.
std::u32string padded(std::u32string text, int side) {
    const auto block = static_cast<std::size_t>(side * side);
    text.resize((text.size() + block - 1) / block * block, U'X');
    return text;
}

TestBreak jointRequest(const std::vector<std::u32string>& ciphertexts,
                       const std::string& language) {
    auto result = request(ciphertexts.front(), language);
    result.ciphertexts = ciphertexts;
    return result;
}

struct TogetherRow {
    const char* name;
    const char* language;
    const char* key;
    bool clockwise;
    bool backwards; // each message written backwards before encryption
    std::vector<std::u32string> messages;
};

// Tests are listed and reported by the row's name.
void PrintTo(const TogetherRow& row, std::ostream* out) {
    *out << row.name;
}

const TogetherRow kTogether[] = {
    {"ThreeGermanMessages",
     "de",
     "132022101",
     true,
     false,
     {U"WIRTREFFENUNSMORGENAMBAHNHOF", U"BRINGDASGELDMITUNDKOMMALLEIN",
      U"DERZUGFAEHRTUMNEUNUHRAB"}},
    {"DifferentBlockCounts",
     "en",
     "312003112",
     false,
     false,
     {U"THE OLD HOUSE AT THE EDGE OF THE VILLAGE HAD A LARGE GARDEN AND A WOMAN",
      U"HER CAT SLEPT ON THE SOFA"}},
    {"EachWrittenBackwards",
     "de",
     "132022101",
     true,
     true,
     {U"WIRTREFFENUNSMORGENAMBAHNHOF", U"DERZUGFAEHRTUMNEUNUHRAB"}},
};

class Together : public testing::TestWithParam<TogetherRow> {};

// Each text's plaintext comes back on its own, the right way round, in the texts' order.
TEST_P(Together, GivesEachTextsPlaintext) {
    const TogetherRow& row = GetParam();
    std::vector<std::u32string> ciphertexts;
    std::vector<std::u32string> plaintexts;
    for (const auto& message : row.messages) {
        plaintexts.push_back(padded(message, 6));
        const std::u32string& plain = plaintexts.back();
        const std::u32string written =
            row.backwards ? std::u32string(plain.rbegin(), plain.rend()) : plain;
        ciphertexts.push_back(breaker_test::encryptWithKey(row.key, row.clockwise, written));
    }
    auto breakRequest = jointRequest(ciphertexts, row.language);
    breakRequest.options.backwards = row.backwards;
    const auto result = breakRequest.run();
    ASSERT_FALSE(result.candidates.empty());
    const auto& best = result.candidates.front();
    EXPECT_EQ(cipher::formatKey(best.grille), row.key);
    EXPECT_EQ(best.direction,
              row.clockwise ? cipher::Direction::Clockwise : cipher::Direction::Counterclockwise);
    EXPECT_EQ(best.backwards, row.backwards);
    EXPECT_EQ(best.plaintexts, plaintexts);
    std::u32string joined;
    for (const auto& plaintext : plaintexts) {
        joined += plaintext;
    }
    EXPECT_EQ(best.plaintext, joined);
}

INSTANTIATE_TEST_SUITE_P(Cases, Together, testing::ValuesIn(kTogether),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

// Three short messages of one grille (key 021301230, random padding) that the small test
// model breaks only together.
TEST(BreakTogether, FindsTheGrilleThatNoTextAloneGives) {
    const std::vector<std::u32string> ciphertexts = {U"NVWHOTEIIURSHAMDMDZJTZQAMYSIWICATPLG",
                                                     U"WNKMPNSIRFIOFMRGSEVBSGKHACERDWHNTEUU",
                                                     U"DSPJSTNIXAIXWCEHTUXVTWMETPRZJUPIUBSL"};
    auto breakWith = [](const std::vector<std::u32string>& texts) {
        auto breakRequest = jointRequest(texts, "de");
        breakRequest.request.model = &breaker_test::testModel("de", false);
        const auto result = breakRequest.run();
        return result.candidates.empty() ? std::string()
                                         : cipher::formatKey(result.candidates.front().grille);
    };
    // the third alone is found as well, its padding read as padding
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(breakWith({ciphertexts[i]}), "021301230") << cipher::encodeUtf8(ciphertexts[i]);
    }
    EXPECT_EQ(breakWith({ciphertexts[0], ciphertexts[1]}), "021301230");
    EXPECT_EQ(breakWith(ciphertexts), "021301230");
}

// The figure of a joint break is that of each text judged alone, weighted by its length: a
// text's end is a message's end, not the next text's start.
TEST(BreakTogether, FigureIsEachTextJudgedAsAMessage) {
    const std::vector<std::u32string> ciphertexts = {
        breaker_test::encryptWithKey("132022101", true, U"WIR TREFFEN UNS MORGEN AM BAHNHOF"),
        breaker_test::encryptWithKey("132022101", true, U"BRING DAS GELD MIT UND KOMM"),
    };
    double weighted = 0;
    std::size_t length = 0;
    for (const auto& text : ciphertexts) {
        auto alone = jointRequest({text}, "de");
        alone.options.sides = {6};
        alone.options.direction = cipher::Direction::Clockwise;
        const auto result = alone.run();
        ASSERT_FALSE(result.candidates.empty());
        ASSERT_EQ(cipher::formatKey(result.candidates.front().grille), "132022101");
        weighted += result.candidates.front().bitsPerCharacter * static_cast<double>(text.size());
        length += text.size();
    }
    auto together = jointRequest(ciphertexts, "de");
    together.options.sides = {6};
    together.options.direction = cipher::Direction::Clockwise;
    const auto result = together.run();
    ASSERT_FALSE(result.candidates.empty());
    ASSERT_EQ(cipher::formatKey(result.candidates.front().grille), "132022101");
    EXPECT_NEAR(result.candidates.front().bitsPerCharacter, weighted / static_cast<double>(length),
                1e-9);
}

struct JointCribRow {
    const char* name;
    const char32_t* crib;
    bool found;
};

// Tests are listed and reported by the row's name.
void PrintTo(const JointCribRow& row, std::ostream* out) {
    *out << row.name;
}

// The first text fills its block, so that the second starts right after its last letter.
const JointCribRow kJointCribs[] = {
    {"HeldByTheSecondText", U"KATZE", true},
    {"AcrossTheJoinHeldByNone", U"FRAUMIT", false},
};

class JointCrib : public testing::TestWithParam<JointCribRow> {};

TEST_P(JointCrib, MustStandInOneText) {
    const JointCribRow& row = GetParam();
    const std::u32string first = U"EINENGROSSENGARTENDORTWOHNTEEINEFRAU";
    const std::u32string second = U"MITIHRERKATZEUNDDIEKATZESCHLIEFAUF";
    auto breakRequest = jointRequest({breaker_test::encryptWithKey("132022101", true, first),
                                      breaker_test::encryptWithKey("132022101", true, second)},
                                     "de");
    breakRequest.options.crib = row.crib;
    breakRequest.request.top = 10;
    const auto result = breakRequest.run();
    if (!row.found) {
        EXPECT_TRUE(result.candidates.empty());
        return;
    }
    ASSERT_FALSE(result.candidates.empty());
    EXPECT_EQ(result.candidates.front().plaintexts,
              (std::vector<std::u32string>{first, padded(second, 6)}));
    for (const auto& candidate : result.candidates) {
        const auto& texts = candidate.plaintexts;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::u32string& text) {
            return text.find(row.crib) != std::u32string::npos;
        })) << cipher::encodeUtf8(candidate.plaintext);
    }
}

INSTANTIATE_TEST_SUITE_P(Cribs, JointCrib, testing::ValuesIn(kJointCribs),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
