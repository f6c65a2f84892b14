// Counts n-grams of orders 1 to kMaxOrder over symbol texts and writes them as a model file
// with its checksum.
// Smoothing: interpolated absolute discounting, each order's discount D = n1 / (n1 + 2 n2)
// from the counts of n-grams seen once and twice, order 1 with add-one-half counts. N-grams
// never cross from one text into the next: a text's first symbols count for the lower orders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace langmodel {

class NgramModel {
public:
    explicit NgramModel(int symbols);

    void add(const std::vector<std::uint8_t>& text);
    void write(const std::filesystem::path& file) const;

private:
    // The cost tables of orders 1 to kMaxOrder, one after the other.
    std::vector<std::uint8_t> costTables() const;
    // Costs of one order from its counts and the probabilities of the order below.
    std::vector<double> probabilities(int order, const std::vector<double>& lower) const;

    int symbols_;
    std::vector<std::vector<std::uint32_t>> counts_; // counts_[k - 1]: n-grams of order k
};

} // namespace langmodel
