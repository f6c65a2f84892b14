#include "NgramModel.h"

#include "ModelFormat.h"
#include "PackedFile.h"

#include <cmath>
#include <cstring>

namespace langmodel {

NgramModel::NgramModel(int symbols) : symbols_(symbols) {
    for (int k = 1; k <= kMaxOrder; ++k) {
        counts_.emplace_back(tableSize(symbols, k), 0U);
    }
}

void NgramModel::add(const std::vector<std::uint8_t>& text) {
    const auto s = static_cast<std::size_t>(symbols_);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t index = 0;
        for (std::size_t k = 1; k <= kMaxOrder && k <= i + 1; ++k) {
            // index of text[i-k+1 .. i]: grows by one older symbol per order
            std::size_t weight = 1;
            for (std::size_t j = 1; j < k; ++j) {
                weight *= s;
            }
            index += text[i + 1 - k] * weight;
            ++counts_[k - 1][index];
        }
    }
}

std::vector<double> NgramModel::probabilities(int order, const std::vector<double>& lower) const {
    const auto s = static_cast<std::size_t>(symbols_);
    const auto& counts = counts_[static_cast<std::size_t>(order - 1)];
    std::vector<double> result(counts.size());
    if (order == 1) {
        double total = 0;
        for (const auto c : counts) {
            total += c;
        }
        for (std::size_t w = 0; w < s; ++w) {
            result[w] = (counts[w] + 0.5) / (total + 0.5 * static_cast<double>(s));
        }
        return result;
    }
    double once = 0;
    double twice = 0;
    for (const auto c : counts) {
        once += c == 1 ? 1 : 0;
        twice += c == 2 ? 1 : 0;
    }
    const double discount = once + twice > 0 ? once / (once + 2 * twice) : 0.5;
    const std::size_t lowerSize = lower.size();
    for (std::size_t context = 0; context < counts.size() / s; ++context) {
        double total = 0;
        double seen = 0;
        for (std::size_t w = 0; w < s; ++w) {
            total += counts[context * s + w];
            seen += counts[context * s + w] > 0 ? 1 : 0;
        }
        for (std::size_t w = 0; w < s; ++w) {
            const std::size_t index = context * s + w;
            const double backoff = lower[index % lowerSize];
            if (total == 0) {
                result[index] = backoff;
            } else {
                const double c = counts[index];
                result[index] =
                    (c > discount ? c - discount : 0.0) / total + discount * seen / total * backoff;
            }
        }
    }
    return result;
}

std::vector<std::uint8_t> NgramModel::costTables() const {
    std::vector<std::uint8_t> tables;
    tables.reserve(tablesSize(symbols_));
    std::vector<double> lower;
    for (int k = 1; k <= kMaxOrder; ++k) {
        lower = probabilities(k, lower);
        for (const double probability : lower) {
            const double cost = -std::log2(probability) * kCostScale;
            tables.push_back(cost >= kMaxCost ? kMaxCost
                                              : static_cast<std::uint8_t>(std::lround(cost)));
        }
    }
    return tables;
}

void NgramModel::write(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> tables = costTables();
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.symbols = static_cast<std::uint32_t>(symbols_);
    header.maxOrder = kMaxOrder;
    header.checksum = tablesChecksum(tables.data(), tables.size());
    const std::vector<std::uint8_t> packed = packTables(tables);
    writePackedFile(file, &header, sizeof header, packed);
}

} // namespace langmodel
