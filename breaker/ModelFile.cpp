#include "ModelFile.h"

#include "BreakError.h"
#include "ModelFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace breaker {
namespace {

std::string named(const std::filesystem::path& file) {
    return "the language model " + file.string();
}

std::string kindOf(bool withSpaces) {
    return withSpaces ? "with word spaces" : "of letters only";
}

// Closes the file it holds when it goes.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file)
        : descriptor_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (descriptor_ < 0) {
            throw BreakError("cannot open " + named(file) + ": " + std::strerror(errno));
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

void readExactly(const OpenFile& in, void* into, std::size_t size,
                 const std::filesystem::path& file) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(in.descriptor(), bytes, size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            throw BreakError("cannot read " + named(file) + ": " +
                             (got == 0 ? "it ends early" : std::strerror(errno)));
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

// The size of the regular file that is open; anything else is refused.
std::size_t regularFileSize(const OpenFile& in, const std::filesystem::path& file) {
    struct stat status {};
    if (::fstat(in.descriptor(), &status) != 0) {
        throw BreakError("cannot read " + named(file) + ": " + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw BreakError(named(file) + " is not a regular file");
    }
    if (status.st_size == 0) {
        throw BreakError(named(file) + " is empty");
    }
    return static_cast<std::size_t>(status.st_size);
}

// Refuses a header that is not of a model of the kind asked for, or a file too large for one.
void checkHeader(const langmodel::Header& header, std::size_t size, bool withSpaces,
                 const std::filesystem::path& file) {
    if (std::memcmp(header.magic, langmodel::kMagic, sizeof header.magic) != 0 ||
        header.maxOrder != langmodel::kMaxOrder) {
        throw BreakError(file.string() + " is not a Morvalit language model");
    }
    const auto symbols = static_cast<int>(header.symbols);
    if (symbols == langmodel::symbolCount(!withSpaces)) {
        throw BreakError(named(file) + " is a model " + kindOf(!withSpaces) + ", not one " +
                         kindOf(withSpaces));
    }
    if (symbols != langmodel::symbolCount(withSpaces)) {
        throw BreakError(file.string() + " is not a Morvalit language model");
    }
    const std::size_t largest = langmodel::maxFileSize(symbols);
    if (size > largest) {
        throw BreakError(named(file) + " has " + std::to_string(size) + " bytes, more than " +
                         std::to_string(largest));
    }
}

std::vector<std::uint8_t> allocate(std::size_t size, const std::filesystem::path& file) {
    try {
        return std::vector<std::uint8_t>(size);
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read " + named(file));
    }
}

} // namespace

ModelFile::ModelFile(const std::filesystem::path& file, bool withSpaces) : file_(file) {
    const OpenFile in(file);
    const std::size_t size = regularFileSize(in, file);
    langmodel::Header header{};
    if (size < sizeof header) {
        throw BreakError(file.string() + " is not a Morvalit language model");
    }
    readExactly(in, &header, sizeof header, file);
    checkHeader(header, size, withSpaces, file);
    symbols_ = static_cast<int>(header.symbols);
    checksum_ = header.checksum;
    packed_ = allocate(size - sizeof header, file);
    readExactly(in, packed_.data(), packed_.size(), file);
}

TableBuffer ModelFile::tables() const {
    TableBuffer tables;
    try {
        tables = TableBuffer(langmodel::tablesSize(symbols_));
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read " + named(file_));
    }
    if (!langmodel::unpackTables(packed_, tables.data(), tables.size(), true)) {
        throw BreakError(named(file_) + " is damaged: its tables do not unpack");
    }
    if (langmodel::tablesChecksum(tables.data(), tables.size()) != checksum_) {
        throw BreakError(named(file_) + " is damaged: its checksum does not match");
    }
    return tables;
}

std::vector<std::uint8_t> ModelFile::firstTables(std::size_t size) const {
    auto tables = allocate(size, file_);
    if (!langmodel::unpackTables(packed_, tables.data(), tables.size(), false)) {
        throw BreakError(named(file_) + " is damaged: its tables do not unpack");
    }
    return tables;
}

} // namespace breaker
