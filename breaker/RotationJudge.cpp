#include "RotationJudge.h"

namespace breaker {

std::filesystem::path RotationJudge::wordListFor(const std::string& language) {
    return language == "de" ? "/usr/share/dict/ngerman" : "/usr/share/dict/american-english";
}

RotationJudge::RotationJudge(const std::filesystem::path&) {}

double RotationJudge::penaltyBits(const std::vector<std::uint8_t>&, bool) const {
    return 0;
}

} // namespace breaker
