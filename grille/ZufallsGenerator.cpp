#include "ZufallsGenerator.h"

#include "ERangeError.h"

#include <chrono>

namespace grille {

TZufallsGenerator::TZufallsGenerator(std::uint64_t saat) : Motor(saat) {}

void TZufallsGenerator::Saeen(std::uint64_t saat) {
    Motor.seed(saat);
}

void TZufallsGenerator::Randomize() {
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    Saeen(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
}

std::int32_t TZufallsGenerator::Unter(std::int32_t k) {
    if (k < 1) {
        throw ERangeError();
    }
    return std::uniform_int_distribution<std::int32_t>(0, k - 1)(Motor);
}

} // namespace grille
