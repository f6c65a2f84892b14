#include "KeyScorer.h"

#include "CellSymbols.h"
#include "ModelFormat.h"

#include <algorithm>
#include <bit>

namespace breaker {
namespace {

// Sums the costs of a text symbol by symbol: its first symbols by the lower orders, then by
// Order. The symbol count is a constant so that the index arithmetic needs no division.
template <int Symbols, int Order> class TextCost {
public:
    explicit TextCost(const LanguageModel& model) : model_(model), top_(model.table(Order)) {}

    void add(std::uint8_t symbol) {
        constexpr auto s = static_cast<std::size_t>(Symbols);
        constexpr std::size_t context = langmodel::tableSize(Symbols, Order - 1);
        if (done_ < Order - 1) {
            index_ = index_ * s + symbol;
            total_ += model_.cost(++done_, index_);
        } else {
            index_ = (index_ % context) * s + symbol;
            total_ += top_[index_];
        }
    }
    std::uint32_t total() const { return total_; }

private:
    const LanguageModel& model_;
    const std::uint8_t* top_;
    std::size_t index_ = 0;
    int done_ = 0;
    std::uint32_t total_ = 0;
};

} // namespace

KeyScorer::KeyScorer(const GrilleLayout& layout, bool centreOpen, const LanguageModel& model,
                     const std::u32string& cells, const std::u32string& crib, bool backwards)
    : layout_(layout), centreOpen_(centreOpen), backwards_(backwards), model_(model), cells_(cells),
      blocks_(cells.size() / layout.blockSize()),
      symbols_(CellSymbols::symbols(cells, model.withSpaces())) {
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
    TextCost<Symbols, kQuickOrder> cost(model_);
    for (std::size_t b = 0; b < blocks_; ++b) {
        const std::size_t block = Backwards ? blocks_ - 1 - b : b;
        const std::uint8_t* symbols = symbols_.data() + block * layout_.blockSize();
        for (std::size_t p = 0; p < passCells.size(); ++p) {
            std::uint64_t cells = passCells[Backwards ? passCells.size() - 1 - p : p];
            for (; cells != 0;) {
                if constexpr (Backwards) {
                    const int top = 63 - std::countl_zero(cells);
                    cost.add(symbols[top]);
                    cells &= ~(std::uint64_t{1} << top);
                } else {
                    cost.add(symbols[std::countr_zero(cells)]);
                    cells &= cells - 1;
                }
            }
            if (cost.total() > limit) {
                return cost.total();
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
    TextCost<Symbols, Order> cost(model_);
    for (std::size_t b = 0; b < blocks_; ++b) {
        const std::size_t block = Backwards ? blocks_ - 1 - b : b;
        const std::uint8_t* symbols = symbols_.data() + block * layout_.blockSize();
        if constexpr (Backwards) {
            for (auto cell = order.rbegin(); cell != order.rend(); ++cell) {
                cost.add(symbols[*cell]);
            }
        } else {
            for (const std::uint16_t cell : order) {
                cost.add(symbols[cell]);
            }
        }
    }
    return cost.total();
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
