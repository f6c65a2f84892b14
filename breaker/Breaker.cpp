#include "Breaker.h"

#include "BreakError.h"
#include "CellSymbols.h"
#include "ExhaustiveSearch.h"
#include "KeyScorer.h"
#include "LetterFolding.h"
#include "MessageJudge.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>

namespace breaker {
namespace {

// One grille shape searched: side, direction, for odd sides the centre open or closed, and
// whether the plaintext was written backwards. The search scores the texts laid one after
// another: each is whole blocks, so each decrypts as it would alone, and only the few n-grams
// across a join belong to no text. Judging, the crib and the plaintexts take each text alone.
struct Configuration {
    std::unique_ptr<GrilleLayout> layout;
    bool centreOpen = false;
    bool backwards = false;
    std::unique_ptr<KeyScorer> scorer; // the texts joined
    std::vector<KeyScorer> textScorers;
};

// A key the search found, with its layout and the model's bits per character.
struct Found {
    const Configuration* configuration = nullptr;
    Key key;
    double modelBits = 0;
};

// A found key judged again as a message (see MessageJudge).
struct Judged {
    Found found;
    double bits = 0;
    double figure = 0; // bits per character
    double words = 0;  // word-pair bits (see MessageJudge)
    std::size_t length = 0;
};

// Keys kept per configuration: enough for the output and the four turns of the best key.
constexpr std::size_t kKeep = 16;
// Keys whose quarter turns are judged again.
constexpr std::size_t kJudged = 3;

cipher::Direction directionOf(const GrilleLayout& layout) {
    return layout.clockwise() ? cipher::Direction::Clockwise : cipher::Direction::Counterclockwise;
}

std::vector<Configuration> configurations(const BreakRequest& request,
                                          const std::vector<int>& sides,
                                          const std::u32string& joined,
                                          const std::u32string& crib) {
    std::vector<Configuration> result;
    for (const int side : sides) {
        for (const auto direction :
             {cipher::Direction::Clockwise, cipher::Direction::Counterclockwise}) {
            if (request.direction && *request.direction != direction) {
                continue;
            }
            for (const bool centreOpen : {true, false}) {
                if (!centreOpen && side % 2 == 0) {
                    continue;
                }
                for (const bool backwards : {false, true}) {
                    if (backwards && !request.backwards) {
                        continue;
                    }
                    Configuration configuration;
                    configuration.layout = std::make_unique<GrilleLayout>(
                        side, direction == cipher::Direction::Clockwise);
                    configuration.centreOpen = centreOpen;
                    configuration.backwards = backwards;
                    configuration.scorer = std::make_unique<KeyScorer>(
                        *configuration.layout, centreOpen, *request.model, joined, crib, backwards);
                    configuration.textScorers.reserve(request.ciphertexts.size());
                    for (const auto& text : request.ciphertexts) {
                        configuration.textScorers.emplace_back(*configuration.layout, centreOpen,
                                                               *request.model, text, crib,
                                                               backwards);
                    }
                    result.push_back(std::move(configuration));
                }
            }
        }
    }
    return result;
}

// The crib in the form the ciphertext was written: folded to letters as encrypt --letters
// folds a text, or as typed when the ciphertext kept its word spaces (each cell reads it).
std::u32string foldedCrib(const std::u32string& joined, const std::u32string& crib) {
    return Breaker::hasWordSpaces(joined) ? crib : cipher::foldToLetters(crib);
}

Found foundKey(const Configuration& configuration, const ScoredKey& scored) {
    return {&configuration, scored.key,
            LanguageModel::bitsPerSymbol(scored.cost, configuration.scorer->plainLength())};
}

bool sameGrille(const Found& a, const Found& b) {
    return a.configuration == b.configuration && a.key == b.key;
}

bool isTurnOf(const Found& a, const Found& b) {
    return a.configuration == b.configuration && GrilleLayout::isTurnOf(a.key, b.key);
}

// Each text judged as a message of its own; the figure is over all texts.
Judged judge(const MessageJudge& messages, const Found& key) {
    double bits = 0;
    double words = 0;
    std::size_t length = 0;
    for (const KeyScorer& text : key.configuration->textScorers) {
        const std::u32string plaintext = text.plaintext(key.key);
        bits += messages.bits(plaintext);
        words += messages.wordPairBits(plaintext);
        length += text.plainLength();
    }
    return {key, bits, bits / static_cast<double>(length), words, length};
}

bool holdsCrib(const Found& key) {
    const auto& texts = key.configuration->textScorers;
    return std::any_of(texts.begin(), texts.end(),
                       [&](const KeyScorer& text) { return text.holdsCrib(key.key); });
}

// The same grille read the other way round: the other direction's layout of the same side,
// centre and reading.
bool sameShape(const Configuration& a, const Configuration& b) {
    return a.layout->side() == b.layout->side() && a.centreOpen == b.centreOpen &&
           a.backwards == b.backwards;
}

// The keys to judge: each of the kJudged best keys in its four quarter turns, in both
// directions where both are searched, then the search's next best keys until there are enough
// to show.
std::vector<Found> keysToJudge(const std::vector<Configuration>& configs,
                               const std::vector<Found>& found, std::size_t top) {
    std::vector<Found> keys;
    auto add = [&](const Found& key) {
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const Found& k) { return sameGrille(k, key); })) {
            keys.push_back(key);
        }
    };
    std::vector<std::uint16_t> order;
    for (std::size_t i = 0; i < std::min(kJudged, found.size()); ++i) {
        for (const Configuration& configuration : configs) {
            if (!sameShape(configuration, *found[i].configuration)) {
                continue;
            }
            for (int quarter = 0; quarter < 4; ++quarter) {
                const Key key = GrilleLayout::turned(found[i].key, quarter);
                add(foundKey(configuration, {configuration.scorer->cost(key, order), key}));
            }
        }
    }
    for (std::size_t i = kJudged; i < found.size() && keys.size() < top; ++i) {
        add(found[i]);
    }
    return keys;
}

// The keys judged; the first key is judged even after a stop. A key whose decryption lacks the
// crib is left out.
std::vector<Judged> judged(const BreakRequest& request, const MessageJudge& messages,
                           SearchControl& control, const std::vector<Found>& keys) {
    control.enter({SearchStage::Kind::Judging, 0, 0, 0, {}, request.direction, {}, keys.size()});
    std::vector<Judged> result;
    for (const auto& key : keys) {
        if (!result.empty() && control.shouldStop()) {
            break;
        }
        if (holdsCrib(key)) {
            result.push_back(judge(messages, key));
        }
        control.addDone(1);
        control.report();
    }
    return result;
}

Candidate candidate(const Judged& judged) {
    const Configuration& configuration = *judged.found.configuration;
    Candidate result;
    result.grille = configuration.layout->grille(judged.found.key, configuration.centreOpen);
    result.direction = directionOf(*configuration.layout);
    result.bitsPerCharacter = judged.figure;
    result.modelBitsPerCharacter = judged.found.modelBits;
    for (const KeyScorer& text : configuration.textScorers) {
        result.plaintexts.push_back(text.plaintext(judged.found.key));
    }
    result.plaintext = Breaker::joined(result.plaintexts);
    result.backwards = configuration.backwards;
    return result;
}

// The judged keys with what their word pairs cost beyond the cheapest reading of their grille.
std::vector<Judged> weighedWordPairs(std::vector<Judged> judged) {
    std::vector<Reading> readings;
    for (std::size_t i = 0; i < judged.size(); ++i) {
        std::size_t family = i;
        for (std::size_t j = 0; j < i; ++j) {
            const Found& a = judged[i].found;
            const Found& b = judged[j].found;
            if (sameShape(*a.configuration, *b.configuration) &&
                GrilleLayout::isTurnOf(a.key, b.key)) {
                family = readings[j].family;
                break;
            }
        }
        readings.push_back({family, judged[i].bits, judged[i].words});
    }
    const std::vector<double> bits = MessageJudge::withWordPairs(readings);
    for (std::size_t i = 0; i < judged.size(); ++i) {
        judged[i].bits = bits[i];
        judged[i].figure = bits[i] / static_cast<double>(judged[i].length);
    }
    return judged;
}

// The judged keys as candidates in MessageJudge's ranking, the winner's turns marked when they
// score too close to tell.
std::vector<Candidate> ranked(const std::vector<Judged>& judged, std::size_t top) {
    std::vector<Judgement> judgements;
    for (std::size_t i = 0; i < judged.size(); ++i) {
        std::size_t grille = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (isTurnOf(judged[i].found, judged[j].found)) {
                grille = judgements[j].grille;
                break;
            }
        }
        judgements.push_back({grille, judged[i].bits, judged[i].figure});
    }
    const MessageJudge::Ranking ranking = MessageJudge::rank(judgements, top);
    std::vector<Candidate> result;
    for (std::size_t place = 0; place < ranking.shown; ++place) {
        const std::size_t i = ranking.order[place];
        result.push_back(candidate(judged[i]));
        result.back().rotationClose =
            ranking.close && judgements[i].grille == judgements[ranking.order.front()].grille;
    }
    return result;
}

unsigned threadCount(const BreakRequest& request) {
    return request.threads != 0 ? request.threads
                                : std::max(1U, std::thread::hardware_concurrency());
}

SearchStage exhaustiveStage(const Configuration& configuration, std::size_t number,
                            std::size_t count) {
    const GrilleLayout& layout = *configuration.layout;
    return {SearchStage::Kind::Exhaustive,
            number,
            number,
            count,
            {layout.side()},
            directionOf(layout),
            layout.hasCentre() ? std::optional<bool>(configuration.centreOpen) : std::nullopt,
            std::uint64_t{1} << (2 * layout.orbitCount())};
}

// The annealed keys among the kJudged cheapest, polished by pairs of orbits.
void polishAnnealed(std::vector<Found>& keys, SearchControl& control) {
    for (std::size_t i = 0; i < std::min(kJudged, keys.size()) && !control.shouldStop(); ++i) {
        const Configuration& configuration = *keys[i].configuration;
        if (configuration.layout->orbitCount() > ExhaustiveSearch::kMaxOrbits) {
            keys[i] = foundKey(configuration, AnnealingSearch::polish(*configuration.scorer,
                                                                      control, keys[i].key));
        }
    }
}

// Searches every configuration; the keys found come cheapest first by the model's figure.
std::vector<Found> search(const BreakRequest& request, const std::vector<Configuration>& configs,
                          SearchControl& control) {
    const unsigned threads = threadCount(request);
    std::vector<Found> keys;
    std::vector<const Configuration*> annealed;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const Configuration& configuration = configs[i];
        if (configuration.layout->orbitCount() > ExhaustiveSearch::kMaxOrbits) {
            annealed.push_back(&configuration);
        } else if (!control.shouldStop()) {
            control.enter(exhaustiveStage(configuration, i + 1, configs.size()));
            const RankedKeys ranked =
                ExhaustiveSearch::run(*configuration.scorer, control, threads, kKeep);
            for (const auto& entry : ranked.entries()) {
                keys.push_back(foundKey(configuration, entry));
            }
        }
    }
    if (!annealed.empty() && !control.shouldStop()) {
        AnnealingSettings settings;
        settings.seed = request.seed;
        settings.untilSeenTwice = request.timeLimitSeconds > 0;
        std::vector<const KeyScorer*> scorers;
        SearchStage stage{SearchStage::Kind::Annealing,
                          configs.size() - annealed.size() + 1,
                          configs.size(),
                          configs.size(),
                          {},
                          request.direction,
                          {},
                          std::uint64_t{settings.maxRestarts} * annealed.size()};
        for (const auto* configuration : annealed) {
            scorers.push_back(configuration->scorer.get());
            if (stage.sides.empty() || stage.sides.back() != configuration->layout->side()) {
                stage.sides.push_back(configuration->layout->side());
            }
        }
        control.enter(std::move(stage));
        const auto ranked = AnnealingSearch::run(scorers, control, threads, kKeep, settings);
        for (std::size_t i = 0; i < annealed.size(); ++i) {
            for (const auto& entry : ranked[i].entries()) {
                keys.push_back(foundKey(*annealed[i], entry));
            }
        }
    }
    auto cheapestFirst = [](const Found& a, const Found& b) { return a.modelBits < b.modelBits; };
    std::stable_sort(keys.begin(), keys.end(), cheapestFirst);
    polishAnnealed(keys, control);
    std::stable_sort(keys.begin(), keys.end(), cheapestFirst);
    return keys;
}

// The time that judging the keys found will take: that of the ciphertext itself, once per key.
double judgingSeconds(const MessageJudge& messages, const Configuration& configuration,
                      std::size_t keys) {
    const auto begin = std::chrono::steady_clock::now();
    const Key identity(configuration.layout->orbitCount(), 0);
    judge(messages, {&configuration, identity, 0});
    const std::chrono::duration<double> once = std::chrono::steady_clock::now() - begin;
    return once.count() * static_cast<double>(keys);
}

// How errors name text i: as the caller named it, by number among several, or not at all.
std::string textName(const BreakRequest& request, std::size_t i) {
    if (i < request.names.size()) {
        return request.names[i];
    }
    return request.ciphertexts.size() > 1 ? "text " + std::to_string(i + 1) : std::string();
}

// "side 5" or "sides 2, 3 and 6".
std::string sideList(const std::vector<int>& sides) {
    std::string list = sides.size() == 1 ? "side " : "sides ";
    for (std::size_t i = 0; i < sides.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == sides.size() ? " and " : ", ") + std::to_string(sides[i]);
    }
    return list;
}

// The sides of the request that fit text i, ascending. Throws BreakError, naming the text,
// when it is empty or none fits.
std::vector<int> sidesOfText(const BreakRequest& request, std::size_t i) {
    const std::size_t length = request.ciphertexts[i].size();
    const std::string name = textName(request, i);
    const std::string prefix = name.empty() ? "" : name + ": ";
    if (length == 0) {
        throw BreakError(name.empty() ? "the ciphertext is empty" : name + " is empty",
                         BreakError::Kind::EmptyText);
    }
    const bool given = !request.sides.empty();
    std::vector<int> sides = given ? request.sides : Breaker::fittingSides(length);
    std::erase_if(sides, [&](int side) {
        const auto block = static_cast<std::size_t>(side * side);
        return side < cipher::Grille::minSide || side > cipher::Grille::maxSide ||
               length % block != 0;
    });
    if (sides.empty()) {
        throw BreakError(prefix + (given ? "the side does not fit " : "no grille side fits ") +
                             std::to_string(length) +
                             " characters (the length must be a multiple of side x side)",
                         given ? BreakError::Kind::SideDoesNotFit : BreakError::Kind::NoSideFits,
                         length);
    }
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    return sides;
}

} // namespace

std::vector<int> Breaker::fittingSides(std::size_t length) {
    std::vector<int> sides;
    for (int side = cipher::Grille::minSide; side <= cipher::Grille::maxSide; ++side) {
        const auto block = static_cast<std::size_t>(side * side);
        if (length >= block && length % block == 0) {
            sides.push_back(side);
        }
    }
    return sides;
}

std::u32string Breaker::joined(const std::vector<std::u32string>& ciphertexts) {
    std::u32string result;
    for (const auto& text : ciphertexts) {
        result += text;
    }
    return result;
}

bool Breaker::hasWordSpaces(const std::u32string& ciphertext) {
    return CellSymbols::hasNonLetters(ciphertext);
}

std::vector<int> Breaker::sidesToSearch(const BreakRequest& request) {
    const auto& texts = request.ciphertexts;
    if (texts.empty()) {
        throw BreakError("no ciphertext given");
    }
    std::vector<int> common;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::vector<int> sides = sidesOfText(request, i);
        if (i == 0) {
            common = sides;
            continue;
        }
        std::vector<int> shared;
        std::set_intersection(common.begin(), common.end(), sides.begin(), sides.end(),
                              std::back_inserter(shared));
        if (shared.empty()) {
            throw BreakError(
                "no grille side fits every text: " + textName(request, i) + " (" +
                std::to_string(texts[i].size()) + " characters) fits " + sideList(sides) + ", " +
                (i == 1 ? textName(request, 0) : "the texts before it") + " " + sideList(common));
        }
        common = std::move(shared);
    }
    return common;
}

BreakResult Breaker::run(const BreakRequest& request) {
    const std::vector<int> sides = sidesToSearch(request);
    SearchControl control(request.interrupt, request.timeLimitSeconds, request.onProgress);
    const std::u32string joined = Breaker::joined(request.ciphertexts);
    const auto configs = configurations(request, sides, joined, foldedCrib(joined, request.crib));
    // Texts broken together may be pieces of one message cut anywhere (squares printed side by
    // side), whose readings the word pairs were not fitted for: they judge a text alone.
    const WordPairModel* pairs = request.ciphertexts.size() == 1 ? request.wordPairs : nullptr;
    const MessageJudge messages =
        request.spacedModel != nullptr && !request.model->withSpaces()
            ? MessageJudge(*request.model, *request.spacedModel, request.judge,
                           MessageJudge::kReadingCutBits, pairs)
            : MessageJudge(*request.model, request.judge);
    const std::size_t judgedKeys = 8 * kJudged + request.top;
    control.reserve(judgingSeconds(messages, configs.front(), judgedKeys));
    const std::vector<Found> keys = search(request, configs, control);
    const bool searchTimedOut = control.timedOut();
    control.reserve(0);

    BreakResult result;
    if (!keys.empty()) {
        result.candidates =
            ranked(weighedWordPairs(
                       judged(request, messages, control, keysToJudge(configs, keys, request.top))),
                   request.top);
    }
    result.interrupted = control.interrupted();
    result.timedOut = !result.interrupted && (searchTimedOut || control.timedOut());
    result.keysTried = control.keysTried();
    return result;
}

} // namespace breaker
