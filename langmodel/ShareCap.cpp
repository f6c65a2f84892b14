#include "ShareCap.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace langmodel {

std::vector<std::size_t> ShareCap::kept(const std::vector<std::size_t>& sizes, double maxShare) {
    std::vector<std::size_t> sorted = sizes;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // with the k largest cut to a common size L and the rest whole, L = share * total, so
    // L = share * (sum of the rest) / (1 - share * k); k is the least count for which the rest
    // all fit under L
    for (std::size_t k = 0; k < n && maxShare * static_cast<double>(k) < 1.0; ++k) {
        const double rest = static_cast<double>(std::accumulate(
            sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n - k), std::size_t{0}));
        const double limit = maxShare * rest / (1.0 - maxShare * static_cast<double>(k));
        if (static_cast<double>(sorted[n - k - 1]) <= limit) {
            std::vector<std::size_t> result;
            for (const std::size_t size : sizes) {
                result.push_back(std::min(size, static_cast<std::size_t>(limit)));
            }
            return result;
        }
    }
    return sizes;
}

} // namespace langmodel
