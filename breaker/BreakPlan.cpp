#include "BreakPlan.h"

#include "BreakError.h"
#include "CellSymbols.h"
#include "Grille.h"
#include "LetterFolding.h"
#include "ModelFormat.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace breaker {
namespace {

// How errors name text i: as the caller named it, by number among several, or not at all.
std::string textName(const std::vector<std::u32string>& texts, const BreakOptions& options,
                     std::size_t i) {
    if (i < options.names.size()) {
        return options.names[i];
    }
    return texts.size() > 1 ? "text " + std::to_string(i + 1) : std::string();
}

// "side 5" or "sides 2, 3 and 6".
std::string sideList(const std::vector<int>& sides) {
    std::string list = sides.size() == 1 ? "side " : "sides ";
    for (std::size_t i = 0; i < sides.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == sides.size() ? " and " : ", ") + std::to_string(sides[i]);
    }
    return list;
}

// The sides asked for that fit text i, ascending. Throws BreakError, naming the text, when it
// is empty or none fits.
std::vector<int> sidesOfText(const std::vector<std::u32string>& texts, const BreakOptions& options,
                             std::size_t i) {
    const std::size_t length = texts[i].size();
    const std::string name = textName(texts, options, i);
    const std::string prefix = name.empty() ? "" : name + ": ";
    if (length == 0) {
        throw BreakError(name.empty() ? "the ciphertext is empty" : name + " is empty",
                         BreakError::Kind::EmptyText);
    }
    const bool given = !options.sides.empty();
    std::vector<int> sides = given ? options.sides : BreakPlan::fittingSides(length);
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

// The sides asked for that fit every text. Throws BreakError as sidesOfText does, or naming
// the first text that shares no side with those before it.
std::vector<int> commonSides(const std::vector<std::u32string>& texts,
                             const BreakOptions& options) {
    if (texts.empty()) {
        throw BreakError("no ciphertext given");
    }
    std::vector<int> common;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::vector<int> sides = sidesOfText(texts, options, i);
        if (i == 0) {
            common = sides;
            continue;
        }
        std::vector<int> shared;
        std::set_intersection(common.begin(), common.end(), sides.begin(), sides.end(),
                              std::back_inserter(shared));
        if (shared.empty()) {
            throw BreakError("no grille side fits every text: " + textName(texts, options, i) +
                             " (" + std::to_string(texts[i].size()) + " characters) fits " +
                             sideList(sides) + ", " +
                             (i == 1 ? textName(texts, options, 0) : "the texts before it") + " " +
                             sideList(common));
        }
        common = std::move(shared);
    }
    return common;
}

std::vector<SearchLayout> layoutsOf(const std::vector<int>& sides, const BreakOptions& options) {
    std::vector<SearchLayout> layouts;
    for (const int side : sides) {
        for (const auto direction :
             {cipher::Direction::Clockwise, cipher::Direction::Counterclockwise}) {
            if (options.direction && *options.direction != direction) {
                continue;
            }
            for (const bool centreOpen : {true, false}) {
                if (!centreOpen && side % 2 == 0) {
                    continue;
                }
                for (const bool backwards : {false, true}) {
                    if (backwards && !options.backwards) {
                        continue;
                    }
                    SearchLayout layout{side, direction, centreOpen, backwards, layouts.size()};
                    for (const SearchLayout& before : layouts) {
                        if (before.side == side && before.centreOpen == centreOpen &&
                            before.backwards == backwards) {
                            layout.shape = before.shape;
                            break;
                        }
                    }
                    layouts.push_back(layout);
                }
            }
        }
    }
    return layouts;
}

// How often each letter stands in a text, word spaces and other marks left out: a grille only
// moves them.
using LetterCounts = std::array<std::size_t, static_cast<std::size_t>(langmodel::kLetters)>;

LetterCounts letterCounts(const std::u32string& text, bool withSpaces) {
    LetterCounts counts{};
    for (const auto symbol : CellSymbols::symbols(text, withSpaces)) {
        if (withSpaces && symbol == langmodel::kSpace) {
            continue;
        }
        ++counts[withSpaces ? symbol - 1U : symbol];
    }
    return counts;
}

} // namespace

BreakPlan BreakPlan::inspect(std::vector<std::u32string> ciphertexts, const BreakOptions& options) {
    BreakPlan plan;
    plan.sides_ = commonSides(ciphertexts, options);
    plan.ciphertexts_ = std::move(ciphertexts);
    plan.joined_ = joined(plan.ciphertexts_);
    plan.withWordSpaces_ = CellSymbols::hasNonLetters(plan.joined_);
    plan.crib_ = plan.withWordSpaces_ ? options.crib : cipher::foldToLetters(options.crib);
    plan.direction_ = options.direction;
    plan.layouts_ = layoutsOf(plan.sides_, options);
    plan.checkCrib();
    return plan;
}

// A crib stands in a decryption only if its text holds each of the crib's letters as often.
void BreakPlan::checkCrib() const {
    const auto crib = letterCounts(crib_, withWordSpaces_);
    const bool holdable = std::any_of(
        ciphertexts_.begin(), ciphertexts_.end(), [&](const std::u32string& ciphertext) {
            const auto text = letterCounts(ciphertext, withWordSpaces_);
            return std::equal(crib.begin(), crib.end(), text.begin(), std::less_equal<>());
        });
    if (!holdable) {
        throw BreakError(std::string("the crib cannot stand in ") +
                             (ciphertexts_.size() == 1 ? "the ciphertext: it lacks"
                                                       : "any of the texts: each lacks") +
                             " some of the crib's letters",
                         BreakError::Kind::CribCannotStand);
    }
}

bool sameGrille(std::size_t shapeA, const Key& a, std::size_t shapeB, const Key& b) {
    return shapeA == shapeB && GrilleLayout::isTurnOf(a, b);
}

std::vector<int> BreakPlan::fittingSides(std::size_t length) {
    std::vector<int> sides;
    for (int side = cipher::Grille::minSide; side <= cipher::Grille::maxSide; ++side) {
        const auto block = static_cast<std::size_t>(side * side);
        if (length >= block && length % block == 0) {
            sides.push_back(side);
        }
    }
    return sides;
}

std::u32string BreakPlan::joined(const std::vector<std::u32string>& texts) {
    std::u32string result;
    for (const auto& text : texts) {
        result += text;
    }
    return result;
}

} // namespace breaker
