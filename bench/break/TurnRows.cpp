#include "TurnRows.h"

#include "BlockCipher.h"
#include "HeldOutText.h"
#include "MessageJudge.h"
#include "Permutation.h"
#include "RandomGrille.h"
#include "Ranking.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

// The decryption of a text through a random grille of the side, padded as encrypt pads it.
std::u32string decryption(const std::u32string& text, int side, cipher::SplitMix64& random) {
    const cipher::Permutation permutation(cipher::randomGrille(side, random.next()),
                                          cipher::Direction::Clockwise);
    return cipher::decrypt(
        permutation, cipher::encrypt(permutation, text, cipher::Padding::random(random.next())));
}

// The plaintext's eight readings by one grille: its quarters in turn from each of the four, and
// in the other direction's order (the last quarter before the first).
std::vector<std::u32string> readingsOf(const std::u32string& plaintext) {
    const std::size_t quarter = plaintext.size() / 4;
    std::vector<std::u32string> readings;
    for (std::size_t k = 0; k < 4; ++k) {
        readings.push_back(plaintext.substr(k * quarter) + plaintext.substr(0, k * quarter));
    }
    for (std::size_t k = 0; k < 4; ++k) {
        std::u32string reading;
        for (std::size_t q = 0; q < 4; ++q) {
            reading += plaintext.substr(((k + 4 - q) % 4) * quarter, quarter);
        }
        readings.push_back(reading);
    }
    return readings;
}

// Whether the plaintext costs the judge, with the word pairs at weight, less than each of its
// other readings by the grille; with explain a miss is told on standard error, after the
// explanation's label, with the cheapest reading and the padding's length.
bool trueReadingCheapest(const breaker::MessageJudge& judge, const std::u32string& plaintext,
                         double weight, const std::string& explain, std::size_t padding) {
    const std::vector<std::u32string> texts = readingsOf(plaintext);
    std::vector<breaker::Ranking::WordPairScore> scores;
    for (const auto& text : texts) {
        scores.push_back({0, judge.bits(text), judge.wordPairBits(text)});
    }
    const std::vector<double> bits = breaker::Ranking::withWordPairs(scores, weight);
    std::size_t winner = 0;
    for (std::size_t k = 1; k < bits.size(); ++k) {
        if (bits[k] <= bits[winner] && texts[k] != plaintext) {
            winner = k;
        }
    }
    if (!explain.empty() && winner != 0) {
        std::fprintf(stderr, "miss %s padding %zu true %.1f turn %.1f bits: %s | %s\n",
                     explain.c_str(), padding, bits[0], bits[winner],
                     cipher::encodeUtf8(texts[winner]).c_str(),
                     cipher::encodeUtf8(plaintext).c_str());
    }
    return winner == 0;
}

// The settings --turns tries: the language's own, changed as each combination of the sweeps
// says, each with a label naming what was changed.
struct Variant {
    breaker::JudgeSettings settings;
    std::string label;
};

std::vector<Variant> variantsOf(const std::vector<Settings::Sweep>& sweeps,
                                const breaker::JudgeSettings& own) {
    std::vector<Variant> variants = {{own, ""}};
    for (const auto& sweep : sweeps) {
        std::vector<Variant> next;
        for (const auto& variant : variants) {
            for (const double value : sweep.values) {
                Variant changed = variant;
                changed.settings.set(sweep.name, value);
                char label[96];
                std::snprintf(label, sizeof label, "%s%s=%g", changed.label.empty() ? "" : " ",
                              sweep.name.c_str(), value);
                changed.label += label;
                next.push_back(changed);
            }
        }
        variants = next;
    }
    if (sweeps.empty()) {
        variants.front().label = "own";
    }
    return variants;
}

// Whether a letters-only message of whole words fills its square without padding and a
// quarter turn of it starts at a word start: then that turn is whole words too, and only the
// language tells them apart. Even sides only: an odd side's centre cell stands apart.
bool turnIsWholeWords(std::size_t letters, const std::vector<std::size_t>& wordEnds, int side) {
    const auto block = static_cast<std::size_t>(side * side);
    return side % 2 == 0 && letters == block &&
           std::any_of(wordEnds.begin(), wordEnds.end(),
                       [block](std::size_t end) { return end % (block / 4) == 0; });
}

// The texts --turns judges: cuts with and without word spaces, messages in each form; letters
// only read with word spaces, as a break reads them, and by the letters-only model alone, as
// the language guess reads them.
struct TurnKind {
    const char* name;
    bool message;
    Form form; // for a cut: AsTyped with word spaces, Letters without
    bool plain = false;
};

constexpr TurnKind kTurnKinds[] = {
    {"cut spaced", false, Form::AsTyped},      {"cut letters", false, Form::Letters},
    {"cut plain", false, Form::Letters, true}, {"msg as typed", true, Form::AsTyped},
    {"msg capitals", true, Form::Capitals},    {"msg letters", true, Form::Letters},
    {"msg plain", true, Form::Letters, true}};

// The judge of a kind of text with the settings.
breaker::MessageJudge judgeOf(ModelShelf& shelf, const std::string& language, const TurnKind& kind,
                              const breaker::JudgeSettings& settings) {
    const bool spaced = kind.form != Form::Letters;
    const auto& models = shelf.models(language, spaced);
    const auto* spacedModel = shelf.models(language, true).model.get();
    if (!spaced && !kind.plain && spacedModel != nullptr) {
        return {*models.model, *spacedModel, models.judge.get(), settings, models.wordPairs.get()};
    }
    return {*models.model, models.judge.get(), settings};
}

} // namespace

void judgeTurns(const Settings& settings, ModelShelf& shelf, const std::string& language) {
    const HeldOut heldOut = readHeldOut(language);
    const std::vector<Variant> variants =
        variantsOf(settings.sweeps, breaker::JudgeSettings::of(language));
    for (const TurnKind& kind : kTurnKinds) {
        if (!settings.turnKinds.empty() &&
            std::find(settings.turnKinds.begin(), settings.turnKinds.end(), kind.name) ==
                settings.turnKinds.end()) {
            continue;
        }
        const bool spaced = kind.form != Form::Letters;
        std::vector<breaker::MessageJudge> judges;
        for (const Variant& variant : variants) {
            judges.push_back(judgeOf(shelf, language, kind, variant.settings));
        }
        std::vector<int> right(variants.size(), 0);
        int cases = 0;
        int wholeTurns = 0;
        int wholeRight = 0; // of those, the true reading cheapest with the first settings
        for (const int side : settings.sides) {
            for (int i = settings.turnsFrom; i < settings.turnsFrom + settings.turns; ++i) {
                // other seeds than the breaking cases: other places of the held-out text
                cipher::SplitMix64 random(
                    static_cast<std::uint64_t>(1000000000 + side * 100000 + i));
                std::vector<std::size_t> wordEnds;
                const std::u32string text =
                    kind.message ? messageText(heldOut, side, random, kind.form, &wordEnds)
                                 : cutText(settings, heldOut, side, random, spaced);
                const bool wholeTurn = kind.message && kind.form == Form::Letters &&
                                       turnIsWholeWords(text.size(), wordEnds, side);
                wholeTurns += wholeTurn ? 1 : 0;
                const std::u32string plaintext = decryption(text, side, random);
                ++cases;
                for (std::size_t v = 0; v < variants.size(); ++v) {
                    const bool cheapest = trueReadingCheapest(
                        judges[v], plaintext, variants[v].settings.wordPairWeight,
                        settings.explain ? language + " " + kind.name + " " + variants[v].label
                                         : "",
                        plaintext.size() - text.size());
                    right[v] += cheapest ? 1 : 0;
                    wholeRight += wholeTurn && v == 0 && cheapest ? 1 : 0;
                }
            }
        }
        for (std::size_t v = 0; v < variants.size(); ++v) {
            std::printf("| %s | %-12s | %s | %4d | %5.1f %% |\n", language.c_str(), kind.name,
                        variants[v].label.c_str(), cases, 100.0 * right[v] / cases);
        }
        if (wholeTurns > 0) {
            std::printf("| %s | %-12s | a quarter turn of %d of %d also whole words, of "
                        "which %d right |\n",
                        language.c_str(), kind.name, wholeTurns, cases, wholeRight);
        }
        std::fflush(stdout);
    }
}

} // namespace bench
