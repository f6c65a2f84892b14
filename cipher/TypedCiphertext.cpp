#include "TypedCiphertext.h"

#include <array>

namespace cipher {

std::size_t addedLineBreak(std::u32string_view text, const std::function<bool(std::size_t)>& fits) {
    if (!text.ends_with(U'\n')) {
        return 0;
    }
    const std::size_t whole = text.ends_with(U"\r\n") ? 2 : 1;
    const std::array<std::size_t, 3> tried = {whole, 1, 0};
    for (const std::size_t dropped : tried) {
        if (fits(text.size() - dropped)) {
            return dropped;
        }
    }
    return whole;
}

std::u32string_view typedCiphertext(std::u32string_view text, std::size_t squareSize) {
    const auto wholeSquares = [squareSize](std::size_t length) {
        return squareSize != 0 && length % squareSize == 0;
    };
    text.remove_suffix(addedLineBreak(text, wholeSquares));
    return text;
}

} // namespace cipher
