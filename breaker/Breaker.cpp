#include "Breaker.h"

#include "AnnealingSearch.h"
#include "CellSymbols.h"
#include "ExhaustiveSearch.h"
#include "KeyScorer.h"
#include "ModelFormat.h"
#include "RotationJudge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>

namespace breaker {
namespace {

// One grille shape searched: side, direction, and for odd sides the centre open or closed.
struct Configuration {
    std::unique_ptr<GrilleLayout> layout;
    bool centreOpen = false;
    std::unique_ptr<KeyScorer> scorer;
};

// Keys kept per configuration: enough for the output and the four turns of the best key.
constexpr std::size_t kKeep = 16;
// Keys whose quarter turns are judged again.
constexpr std::size_t kJudged = 3;
// What saying that a text ends in padding costs, besides naming its length.
constexpr double kPaddingHypothesisBits = 20.0;
// Quarter turns whose judged costs differ by less than this many bits are all shown.
constexpr double kCloseBits = 3.0;

std::vector<Configuration> configurations(const BreakRequest& request,
                                          const std::vector<int>& sides) {
    std::vector<Configuration> result;
    for (const int side : sides) {
        for (const bool clockwise : {true, false}) {
            if (request.clockwise && *request.clockwise != clockwise) {
                continue;
            }
            for (const bool centreOpen : {true, false}) {
                if (!centreOpen && side % 2 == 0) {
                    continue;
                }
                Configuration configuration;
                configuration.layout = std::make_unique<GrilleLayout>(side, clockwise);
                configuration.centreOpen = centreOpen;
                configuration.scorer =
                    std::make_unique<KeyScorer>(*configuration.layout, centreOpen, *request.model,
                                                request.ciphertext, request.crib);
                result.push_back(std::move(configuration));
            }
        }
    }
    return result;
}

using Found = std::pair<const Configuration*, Candidate>;

Candidate candidate(const Configuration& configuration, const ScoredKey& scored) {
    Candidate result;
    result.side = configuration.layout->side();
    result.clockwise = configuration.layout->clockwise();
    result.centreOpen = configuration.centreOpen;
    result.key = scored.key;
    result.bitsPerCharacter =
        LanguageModel::bitsPerSymbol(scored.cost, configuration.scorer->plainLength());
    result.plaintext = configuration.scorer->plaintext(scored.key);
    return result;
}

bool sameGrille(const Candidate& a, const Candidate& b) {
    return a.side == b.side && a.clockwise == b.clockwise && a.centreOpen == b.centreOpen &&
           a.key == b.key;
}

// The cost in bits of a decryption whose end may be padding: the cheaper of the whole text
// scored by the model and the best split into text and a padding tail. Saying that there is
// padding, and how long, costs kPaddingHypothesisBits + log2(length) bits: a rare word ending
// the text must not pass for padding. The tail is random capitals (log2 26 bits each, no word
// space among them) or one character repeated (that character once and almost nothing after).
double paddedBits(const LanguageModel& model, const std::vector<std::uint8_t>& symbols) {
    constexpr double kRandomCapitalBits = 4.7;
    constexpr double kRepeatBits = 0.1;
    const auto costs = model.symbolCosts(symbols);
    double text = 0;
    for (const auto cost : costs) {
        text += cost / static_cast<double>(langmodel::kCostScale);
    }
    const double hypothesis =
        kPaddingHypothesisBits + std::log2(static_cast<double>(symbols.size()));
    double best = text;
    bool capitals = true;     // the tail holds no word space
    std::size_t repeated = 0; // length of the run of equal symbols ending the text
    for (std::size_t tail = 1; tail < symbols.size(); ++tail) {
        const std::size_t at = symbols.size() - tail;
        text -= costs[at] / static_cast<double>(langmodel::kCostScale);
        capitals = capitals && !(model.withSpaces() && symbols[at] == langmodel::kSpace);
        repeated = symbols[at] == symbols.back() && repeated + 1 == tail ? tail : repeated;
        double padding = std::numeric_limits<double>::infinity();
        if (capitals) {
            padding = static_cast<double>(tail) * kRandomCapitalBits;
        }
        if (repeated == tail) {
            padding =
                std::min(padding, kRandomCapitalBits + kRepeatBits * static_cast<double>(tail - 1));
        }
        best = std::min(best, text + hypothesis + padding);
    }
    return best;
}

struct Judged {
    double bits;
    Candidate candidate;
};

bool isTurnOf(const Candidate& a, const Candidate& b) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        Candidate turned = b;
        turned.key = GrilleLayout::turned(b.key, quarter);
        if (sameGrille(a, turned)) {
            return true;
        }
    }
    return false;
}

// The four quarter turns of each of the kJudged best keys, judged by the model with a padding
// tail and by the word evidence, cheapest first.
std::vector<Judged> judgedTurns(const BreakRequest& request, const std::vector<Found>& found) {
    std::vector<Judged> judged;
    std::vector<std::uint16_t> order;
    for (std::size_t i = 0; i < std::min(kJudged, found.size()); ++i) {
        const Configuration& configuration = *found[i].first;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Key key = GrilleLayout::turned(found[i].second.key, quarter);
            Candidate turned =
                candidate(configuration, {configuration.scorer->cost(key, order), key});
            if (std::any_of(judged.begin(), judged.end(),
                            [&](const Judged& j) { return sameGrille(j.candidate, turned); })) {
                continue;
            }
            const auto symbols = configuration.scorer->plainSymbols(key);
            double bits = paddedBits(*request.model, symbols);
            if (request.judge != nullptr) {
                bits += request.judge->penaltyBits(symbols, request.model->withSpaces());
            }
            judged.push_back({bits, std::move(turned)});
        }
    }
    std::stable_sort(judged.begin(), judged.end(),
                     [](const Judged& a, const Judged& b) { return a.bits < b.bits; });
    return judged;
}

// The judged winner first, followed by its other quarter turns (marked) when the best of them
// stays within kCloseBits; then the other judged keys and the rest of the search's keys.
std::vector<Candidate> ranked(const BreakRequest& request, const std::vector<Found>& found) {
    const std::vector<Judged> judged = judgedTurns(request, found);
    const Candidate& winner = judged.front().candidate;
    std::vector<const Judged*> turns;
    for (const auto& j : judged) {
        if (isTurnOf(j.candidate, winner)) {
            turns.push_back(&j);
        }
    }
    const bool close = turns.size() > 1 && turns[1]->bits - turns[0]->bits < kCloseBits;
    std::vector<Candidate> result;
    auto add = [&](const Candidate& c) {
        if (std::none_of(result.begin(), result.end(),
                         [&](const Candidate& r) { return sameGrille(r, c); })) {
            result.push_back(c);
        }
    };
    for (const auto* turn : turns) {
        if (close || result.empty()) {
            add(turn->candidate);
            result.back().rotationClose = close;
        }
    }
    for (const auto& j : judged) {
        add(j.candidate);
    }
    for (const auto& f : found) {
        add(f.second);
    }
    return result;
}

} // namespace

std::vector<int> Breaker::fittingSides(std::size_t length) {
    std::vector<int> sides;
    for (int side = 2; side <= 100; ++side) {
        const auto block = static_cast<std::size_t>(side * side);
        if (length >= block && length % block == 0) {
            sides.push_back(side);
        }
    }
    return sides;
}

std::string Breaker::keyText(const Candidate& candidate) {
    std::string text;
    for (const auto digit : candidate.key) {
        text.push_back(static_cast<char>('0' + digit));
    }
    if (candidate.side % 2 != 0) {
        text.push_back(candidate.centreOpen ? '0' : '-');
    }
    return text;
}

bool Breaker::hasWordSpaces(const std::u32string& ciphertext) {
    return CellSymbols::hasNonLetters(ciphertext);
}

std::vector<int> Breaker::sidesToSearch(std::size_t length, const std::vector<int>& given) {
    if (length == 0) {
        throw std::invalid_argument("the ciphertext is empty");
    }
    std::vector<int> sides = given.empty() ? fittingSides(length) : given;
    std::erase_if(sides, [&](int side) {
        const auto block = static_cast<std::size_t>(side * side);
        return side < 2 || side > 100 || length % block != 0;
    });
    if (sides.empty()) {
        throw std::invalid_argument(
            (given.empty() ? "no grille side fits " : "the side does not fit ") +
            std::to_string(length) + " characters (the length must be a multiple of side x side)");
    }
    return sides;
}

BreakResult Breaker::run(const BreakRequest& request) {
    const std::vector<int> sides = sidesToSearch(request.ciphertext.size(), request.sides);
    const unsigned threads =
        request.threads != 0 ? request.threads : std::max(1U, std::thread::hardware_concurrency());
    SearchControl control(request.interrupt, request.timeLimitSeconds, request.onProgress);
    const auto configs = configurations(request, sides);

    std::vector<Found> found;
    AnnealingSettings settings;
    settings.seed = request.seed;
    std::vector<const Configuration*> annealed;
    for (const auto& configuration : configs) {
        if (configuration.layout->orbitCount() > ExhaustiveSearch::kMaxOrbits) {
            annealed.push_back(&configuration);
        } else if (!control.shouldStop()) {
            const RankedKeys ranked =
                ExhaustiveSearch::run(*configuration.scorer, control, threads, kKeep);
            for (const auto& entry : ranked.entries()) {
                found.emplace_back(&configuration, candidate(configuration, entry));
            }
        }
    }
    if (!annealed.empty() && !control.shouldStop()) {
        std::vector<const KeyScorer*> scorers;
        for (const auto* configuration : annealed) {
            scorers.push_back(configuration->scorer.get());
        }
        const auto ranked = AnnealingSearch::run(scorers, control, threads, kKeep, settings);
        for (std::size_t i = 0; i < annealed.size(); ++i) {
            for (const auto& entry : ranked[i].entries()) {
                found.emplace_back(annealed[i], candidate(*annealed[i], entry));
            }
        }
    }
    BreakResult result;
    result.interrupted = control.interrupted();
    result.timedOut = !result.interrupted && control.timedOut();
    result.keysTried = control.keysTried();
    if (!found.empty()) {
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.second.bitsPerCharacter < b.second.bitsPerCharacter;
        });
        auto candidates = ranked(request, found);
        const std::size_t turnsShown =
            candidates.front().rotationClose ? std::min<std::size_t>(4, candidates.size()) : 1;
        candidates.resize(std::min(candidates.size(), std::max(request.top, turnsShown)));
        result.candidates = std::move(candidates);
    }
    result.seconds = control.elapsed();
    return result;
}

} // namespace breaker
