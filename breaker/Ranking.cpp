#include "Ranking.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace breaker {
namespace {

// The place of the first judged key that names the same grille as key i in some quarter turn:
// in either direction, or with sameLayout only in key i's layout.
std::size_t sameGrilleAs(const BreakPlan& plan, const std::vector<JudgedKey>& judged, std::size_t i,
                         bool sameLayout) {
    const FoundKey& key = judged[i].found;
    for (std::size_t j = 0; j < i; ++j) {
        const FoundKey& other = judged[j].found;
        if ((!sameLayout || other.layout == key.layout) &&
            sameGrille(plan.layouts()[other.layout].shape, other.key,
                       plan.layouts()[key.layout].shape, key.key)) {
            return j;
        }
    }
    return i;
}

Candidate candidate(const BreakPlan& plan, const JudgedKey& judged, double bitsPerCharacter) {
    const SearchLayout& layout = plan.layouts()[judged.found.layout];
    Candidate result;
    result.grille =
        GrilleLayout(layout.side, layout.clockwise()).grille(judged.found.key, layout.centreOpen);
    result.direction = layout.direction;
    result.bitsPerCharacter = bitsPerCharacter;
    result.searchBitsPerCharacter = judged.found.searchBitsPerCharacter;
    result.plaintexts = judged.plaintexts;
    result.plaintext = BreakPlan::joined(result.plaintexts);
    result.backwards = layout.backwards;
    // written backwards, a message's padding stands before it as shown: not judged as such
    for (std::size_t i = 0; i < result.plaintexts.size(); ++i) {
        result.messageLengths.push_back(result.backwards || i >= judged.messageLengths.size()
                                            ? result.plaintexts[i].size()
                                            : judged.messageLengths[i]);
    }
    return result;
}

} // namespace

std::vector<Candidate> Ranking::candidates(const BreakPlan& plan,
                                           const std::vector<JudgedKey>& judged, std::size_t top,
                                           double wordPairWeight) {
    std::vector<WordPairScore> scores;
    for (std::size_t i = 0; i < judged.size(); ++i) {
        scores.push_back(
            {sameGrilleAs(plan, judged, i, false), judged[i].bits, judged[i].wordPairBits});
    }
    const std::vector<double> bits = withWordPairs(scores, wordPairWeight);
    std::vector<Placing> placings;
    for (std::size_t i = 0; i < judged.size(); ++i) {
        placings.push_back({sameGrilleAs(plan, judged, i, true), bits[i],
                            bits[i] / static_cast<double>(judged[i].length)});
    }
    const Order ranked = order(placings, top);
    std::vector<Candidate> result;
    for (std::size_t place = 0; place < ranked.shown; ++place) {
        const std::size_t i = ranked.order[place];
        result.push_back(candidate(plan, judged[i], placings[i].bitsPerCharacter));
        result.back().rotationClose =
            ranked.close && placings[i].sameGrilleAs == placings[ranked.order.front()].sameGrilleAs;
    }
    return result;
}

std::vector<double> Ranking::withWordPairs(const std::vector<WordPairScore>& scores,
                                           double weight) {
    std::vector<double> cheapest(scores.size(), std::numeric_limits<double>::infinity());
    for (const WordPairScore& score : scores) {
        cheapest[score.sameGrilleAs] = std::min(cheapest[score.sameGrilleAs], score.wordPairBits);
    }
    std::vector<double> bits;
    for (const WordPairScore& score : scores) {
        bits.push_back(score.bits + weight * (score.wordPairBits - cheapest[score.sameGrilleAs]));
    }
    return bits;
}

Ranking::Order Ranking::order(const std::vector<Placing>& placings, std::size_t top) {
    Order ranking;
    ranking.order.resize(placings.size());
    std::iota(ranking.order.begin(), ranking.order.end(), std::size_t{0});
    std::stable_sort(ranking.order.begin(), ranking.order.end(), [&](std::size_t a, std::size_t b) {
        return placings[a].bitsPerCharacter < placings[b].bitsPerCharacter;
    });
    if (placings.empty()) {
        return ranking;
    }
    const std::size_t winner = placings[ranking.order.front()].sameGrilleAs;
    std::vector<std::size_t> turns; // places in the order of the winner's turns
    for (std::size_t place = 0; place < ranking.order.size(); ++place) {
        if (placings[ranking.order[place]].sameGrilleAs == winner) {
            turns.push_back(place);
        }
    }
    ranking.close = turns.size() > 1 && placings[ranking.order[turns[1]]].bits -
                                                placings[ranking.order[turns[0]]].bits <
                                            kCloseBits;
    ranking.shown = std::min(placings.size(),
                             std::max({top, std::size_t{1}, ranking.close ? turns.back() + 1 : 0}));
    return ranking;
}

} // namespace breaker
