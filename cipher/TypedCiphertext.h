#pragma once
// A ciphertext as it is typed, pasted or read from a file. An editor or a shell may add one line
// break at its end ("\n" or "\r\n"), which is not part of it; yet the last cells of a square may
// themselves be line breaks. Of the text without that line break, without only its "\n", and as
// it stands, the first that the cipher can read is the ciphertext; when none is, the text without
// the line break, so that a message gives the length as the user sees it.

#include <cstddef>
#include <functional>
#include <string_view>

namespace cipher {

// The characters at the end of text that are an added line break: 0, 1 or 2. fits says whether
// a ciphertext of a length can be read.
std::size_t addedLineBreak(std::u32string_view text, const std::function<bool(std::size_t)>& fits);

// The text without its added line break, read as whole squares of squareSize cells.
std::u32string_view typedCiphertext(std::u32string_view text, std::size_t squareSize);

} // namespace cipher
