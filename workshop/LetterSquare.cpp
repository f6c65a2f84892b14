#include "LetterSquare.h"

namespace workshop {

LetterSquare LetterSquare::of(const cipher::Run& run, std::size_t i) {
    return {run.permutation.side(), std::u32string(run.square(i)),
            run.permutation.positionsInSquare(run.filled(i))};
}

} // namespace workshop
