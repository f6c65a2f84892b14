#include "KeyScorer.h"

#include "CellSymbols.h"
#include "ModelFormat.h"
#include "SplitMix64.h"

#include <algorithm>
#include <bit>

namespace breaker {
namespace {

// Sums the costs of a text symbol by symbol: its first symbols by the lower orders, then by
// Order. The symbol count is a constant so that the index arithmetic needs no division.
template <int Symbols, int Order> class TextCost {
public:
    explicit TextCost(const LanguageModel& model) : model_(model), top_(model.table(Order)) {}

    // Adds the window ending at the symbol and returns its cost.
    std::uint8_t add(std::uint8_t symbol) {
        constexpr auto s = static_cast<std::size_t>(Symbols);
        constexpr std::size_t context = langmodel::tableSize(Symbols, Order - 1);
        std::uint8_t window = 0;
        if (done_ < Order - 1) {
            index_ = index_ * s + symbol;
            window = model_.cost(++done_, index_);
        } else {
            index_ = (index_ % context) * s + symbol;
            window = top_[index_];
        }
        total_ += window;
        return window;
    }
    std::uint32_t total() const { return total_; }

private:
    const LanguageModel& model_;
    const std::uint8_t* top_;
    std::size_t index_ = 0;
    int done_ = 0;
    std::uint32_t total_ = 0;
};

// The cost of a block read as message then padding, split where that costs least: the windows
// of the message as they cost, each character of padding paddingCost. The padding ends the
// block, or begins it (a text scored backwards).
class PaddingSplit {
public:
    PaddingSplit(std::uint32_t paddingCost, std::size_t length, bool atStart)
        : padding_(paddingCost), length_(static_cast<std::int64_t>(length)), atStart_(atStart) {}

    void add(std::uint32_t window) {
        sum_ += window;
        // the windows so far less as much padding: the split here beats the best so far by it
        running_ += std::int64_t{window} - padding_;
        best_ = std::min(best_, atStart_ ? -running_ : running_);
    }
    // The block's cost, once all its windows are added.
    std::uint32_t total() const {
        return static_cast<std::uint32_t>(atStart_ ? sum_ + best_ : length_ * padding_ + best_);
    }
    // At most the block's cost, whatever windows are still to come.
    std::uint32_t lowerBound() const {
        return static_cast<std::uint32_t>(atStart_ ? std::min(sum_ + best_, sum_ - running_)
                                                   : std::min(sum_, length_ * padding_ + best_));
    }
    std::uint32_t sum() const { return static_cast<std::uint32_t>(sum_); }

private:
    std::int64_t padding_;
    std::int64_t length_;
    bool atStart_;
    std::int64_t sum_ = 0;
    std::int64_t running_ = 0;
    std::int64_t best_ = 0;
};

// A text's cost window by window, the windows of its padding block added as Padded.
template <int Symbols, int Order> class SplitTextCost {
public:
    SplitTextCost(const LanguageModel& model, std::uint32_t paddingCost, std::size_t length,
                  bool atStart)
        : text_(model), split_(paddingCost, length, atStart) {}

    template <bool Padded> void add(std::uint8_t symbol) {
        const std::uint8_t window = text_.add(symbol);
        if constexpr (Padded) {
            split_.add(window);
        } else {
            others_ += window;
        }
    }
    std::uint32_t total() const { return others_ + split_.total(); }
    std::uint32_t lowerBound() const { return others_ + split_.lowerBound(); }

private:
    TextCost<Symbols, Order> text_;
    PaddingSplit split_;
    std::uint32_t others_ = 0;
};

// What a random capital costs on average under the model's table of the order: the mean over
// a fixed sample of n-grams of letters.
std::uint32_t randomLetterCost(const LanguageModel& model, int order) {
    constexpr int kSamples = 4096;
    const int symbols = langmodel::symbolCount(model.withSpaces());
    const int firstLetter = model.withSpaces() ? 1 : 0;
    cipher::SplitMix64 random(0x5EED);
    std::uint64_t total = 0;
    for (int i = 0; i < kSamples; ++i) {
        std::size_t index = 0;
        for (int k = 0; k < order; ++k) {
            index = index * static_cast<std::size_t>(symbols) +
                    static_cast<std::size_t>(firstLetter) +
                    static_cast<std::size_t>(random.below(langmodel::kLetters));
        }
        total += model.cost(order, index);
    }
    return static_cast<std::uint32_t>((total + kSamples / 2) / kSamples);
}

} // namespace

KeyScorer::KeyScorer(const GrilleLayout& layout, bool centreOpen, const LanguageModel& model,
                     const std::u32string& cells, const std::u32string& crib, bool backwards)
    : layout_(layout), centreOpen_(centreOpen), backwards_(backwards), model_(model), cells_(cells),
      blocks_(cells.size() / layout.blockSize()),
      symbols_(CellSymbols::symbols(cells, model.withSpaces())),
      paddingCost_(randomLetterCost(model, langmodel::kMaxOrder)),
      quickPaddingCost_(randomLetterCost(model, kQuickOrder)) {
    for (const auto symbol : CellSymbols::symbols(crib, model.withSpaces())) {
        // spaces around a crib word say nothing about where it stands
        if (!model.withSpaces() || symbol != langmodel::kSpace) {
            crib_.push_back(symbol);
        }
    }
    if (backwards_) {
        std::reverse(crib_.begin(), crib_.end()); // sought in the decryption as read
    }
}

std::uint32_t KeyScorer::cost(const Key& key, std::vector<std::uint16_t>& order) const {
    return costOfOrder<langmodel::kMaxOrder>(key, order);
}

std::uint32_t KeyScorer::quickCost(const Key& key, std::vector<std::uint16_t>& order) const {
    return costOfOrder<kQuickOrder>(key, order);
}

template <int Order>
std::uint32_t KeyScorer::costOfOrder(const Key& key, std::vector<std::uint16_t>& order) const {
    layout_.readingOrder(key, centreOpen_, order);
    constexpr int spaced = langmodel::symbolCount(true);
    constexpr int letters = langmodel::symbolCount(false);
    std::uint32_t total = 0;
    if (backwards_) {
        total = model_.withSpaces() ? textCost<spaced, Order, true>(order)
                                    : textCost<letters, Order, true>(order);
    } else {
        total = model_.withSpaces() ? textCost<spaced, Order, false>(order)
                                    : textCost<letters, Order, false>(order);
    }
    return total + cribPenalty(order);
}

std::uint32_t KeyScorer::quickCost(const std::array<std::uint64_t, 4>& passCells,
                                   std::uint32_t limit) const {
    constexpr int spaced = langmodel::symbolCount(true);
    constexpr int letters = langmodel::symbolCount(false);
    std::uint32_t total = 0;
    if (backwards_) {
        total = model_.withSpaces() ? passCellsCost<spaced, true>(passCells, limit)
                                    : passCellsCost<letters, true>(passCells, limit);
    } else {
        total = model_.withSpaces() ? passCellsCost<spaced, false>(passCells, limit)
                                    : passCellsCost<letters, false>(passCells, limit);
    }
    if (crib_.empty() || total > limit) {
        return total;
    }
    std::array<std::uint16_t, 64> order{};
    std::size_t length = 0;
    for (std::uint64_t cells : passCells) {
        for (; cells != 0; cells &= cells - 1) {
            order[length++] = static_cast<std::uint16_t>(std::countr_zero(cells));
        }
    }
    return total + cribPenalty(std::span(order.data(), length));
}

// As textCost with kQuickOrder, the cells of each position taken in ascending order (all of it
// reversed backwards); checks the limit after each position.
template <int Symbols, bool Backwards>
std::uint32_t KeyScorer::passCellsCost(const std::array<std::uint64_t, 4>& passCells,
                                       std::uint32_t limit) const {
    SplitTextCost<Symbols, kQuickOrder> cost(model_, quickPaddingCost_,
                                             layout_.readLength(centreOpen_), Backwards);
    for (std::size_t b = 0; b < blocks_; ++b) {
        const std::size_t block = Backwards ? blocks_ - 1 - b : b;
        const std::uint8_t* symbols = symbols_.data() + block * layout_.blockSize();
        const bool padded = b == paddingBlock();
        for (std::size_t p = 0; p < passCells.size(); ++p) {
            std::uint64_t cells = passCells[Backwards ? passCells.size() - 1 - p : p];
            for (; cells != 0;) {
                int cell = 0;
                if constexpr (Backwards) {
                    cell = 63 - std::countl_zero(cells);
                    cells &= ~(std::uint64_t{1} << cell);
                } else {
                    cell = std::countr_zero(cells);
                    cells &= cells - 1;
                }
                padded ? cost.template add<true>(symbols[cell])
                       : cost.template add<false>(symbols[cell]);
            }
            if (cost.lowerBound() > limit) {
                return cost.lowerBound();
            }
        }
    }
    return cost.total();
}

std::uint32_t KeyScorer::cribPenalty(std::span<const std::uint16_t> order) const {
    if (crib_.empty()) {
        return 0;
    }
    std::vector<std::uint8_t> text;
    text.reserve(plainLength());
    for (std::size_t block = 0; block < blocks_; ++block) {
        for (const std::uint16_t cell : order) {
            const std::uint8_t symbol = symbols_[block * layout_.blockSize() + cell];
            if (!model_.withSpaces() || symbol != langmodel::kSpace) {
                text.push_back(symbol);
            }
        }
    }
    const bool found =
        std::search(text.begin(), text.end(), crib_.begin(), crib_.end()) != text.end();
    return found ? 0
                 : static_cast<std::uint32_t>(crib_.size()) * kCribPenaltyBits *
                       static_cast<std::uint32_t>(langmodel::kCostScale);
}

template <int Symbols, int Order, bool Backwards>
std::uint32_t KeyScorer::textCost(const std::vector<std::uint16_t>& order) const {
    SplitTextCost<Symbols, Order> cost(
        model_, Order == kQuickOrder ? quickPaddingCost_ : paddingCost_, order.size(), Backwards);
    for (std::size_t b = 0; b < blocks_; ++b) {
        const std::size_t block = Backwards ? blocks_ - 1 - b : b;
        const std::uint8_t* symbols = symbols_.data() + block * layout_.blockSize();
        const auto read = [&]<bool Padded>() {
            if constexpr (Backwards) {
                for (auto cell = order.rbegin(); cell != order.rend(); ++cell) {
                    cost.template add<Padded>(symbols[*cell]);
                }
            } else {
                for (const std::uint16_t cell : order) {
                    cost.template add<Padded>(symbols[cell]);
                }
            }
        };
        b == paddingBlock() ? read.template operator()<true>() : read.template operator()<false>();
    }
    return cost.total();
}

void KeyScorer::paddingBlockWindows(const std::vector<std::uint16_t>& order,
                                    std::vector<std::uint8_t>& windows) const {
    constexpr int spaced = langmodel::symbolCount(true);
    constexpr int letters = langmodel::symbolCount(false);
    if (backwards_) {
        model_.withSpaces() ? recordWindows<spaced, true>(order, windows)
                            : recordWindows<letters, true>(order, windows);
    } else {
        model_.withSpaces() ? recordWindows<spaced, false>(order, windows)
                            : recordWindows<letters, false>(order, windows);
    }
}

template <int Symbols, bool Backwards>
void KeyScorer::recordWindows(const std::vector<std::uint16_t>& order,
                              std::vector<std::uint8_t>& windows) const {
    TextCost<Symbols, langmodel::kMaxOrder> cost(model_);
    windows.clear();
    const std::size_t from = paddingBlock() * order.size();
    std::size_t place = 0;
    for (std::size_t b = 0; b < blocks_; ++b) {
        const std::size_t block = Backwards ? blocks_ - 1 - b : b;
        const std::uint8_t* symbols = symbols_.data() + block * layout_.blockSize();
        for (std::size_t i = 0; i < order.size(); ++i, ++place) {
            const std::uint8_t window =
                cost.add(symbols[order[Backwards ? order.size() - 1 - i : i]]);
            if (place >= from && place < from + order.size()) {
                windows.push_back(window);
            }
        }
    }
}

KeyScorer::PaddingBlockCost
KeyScorer::paddingBlockCost(std::span<const std::uint8_t> windows) const {
    // as PaddingSplit, in one tight pass: the windows so far less as much padding, at its lowest
    // (message first) and highest (padding first)
    const auto padding = static_cast<std::int32_t>(paddingCost_);
    std::int32_t running = 0;
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    for (const std::uint8_t window : windows) {
        running += window - padding;
        lowest = std::min(lowest, running);
        highest = std::max(highest, running);
    }
    const std::int32_t padded = static_cast<std::int32_t>(windows.size()) * padding;
    const std::int32_t sum = running + padded;
    return {static_cast<std::uint32_t>(backwards_ ? sum - highest : padded + lowest),
            static_cast<std::uint32_t>(sum)};
}

template <typename Text, typename Cells>
Text KeyScorer::decrypted(const Key& key, const Cells& cells) const {
    std::vector<std::uint16_t> order;
    layout_.readingOrder(key, centreOpen_, order);
    Text text;
    for (std::size_t block = 0; block < blocks_; ++block) {
        for (const std::uint16_t cell : order) {
            text.push_back(cells[block * layout_.blockSize() + cell]);
        }
    }
    if (backwards_) {
        std::reverse(text.begin(), text.end());
    }
    return text;
}

std::vector<std::uint8_t> KeyScorer::plainSymbols(const Key& key) const {
    return decrypted<std::vector<std::uint8_t>>(key, symbols_);
}

std::u32string KeyScorer::plaintext(const Key& key) const {
    return decrypted<std::u32string>(key, cells_);
}

bool KeyScorer::holdsCrib(const Key& key) const {
    std::vector<std::uint16_t> order;
    layout_.readingOrder(key, centreOpen_, order);
    return cribPenalty(order) == 0;
}

} // namespace breaker
