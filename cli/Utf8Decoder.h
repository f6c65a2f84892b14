#pragma once
// Decodes UTF-8 that arrives in chunks cut anywhere: a sequence cut at the end of a chunk waits
// for the next. As strict as cipher::decodeUtf8; an error's offset counts from the first byte
// of all the chunks.

#include <string>
#include <string_view>

namespace cli {

class Utf8Decoder {
public:
    // The characters complete so far. Throws cipher::Utf8Error.
    std::u32string decode(std::string_view chunk);
    // Throws cipher::Utf8Error when the bytes ended inside a sequence.
    void finish();

private:
    std::string pending_;
    std::size_t consumed_ = 0; // bytes decoded before pending_
};

} // namespace cli
