#include "RotationJudge.h"

namespace breaker {

RotationJudge::RotationJudge(const std::filesystem::path&) {}

double RotationJudge::penaltyBits(const std::vector<std::uint8_t>&, bool) const {
    return 0;
}

} // namespace breaker
