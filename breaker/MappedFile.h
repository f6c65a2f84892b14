// A regular file mapped read-only into memory as it lies on disk, unmapped when it goes. Every
// refusal (not there, not a regular file, empty, larger than allowed, not mappable) is a
// BreakError of one line that names the file by the words given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace breaker {

class MappedFile {
public:
    // named: how a refusal names the file, e.g. "the word table /x/de-words.wt".
    MappedFile(const std::filesystem::path& file, const std::string& named, std::size_t largest);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace breaker
