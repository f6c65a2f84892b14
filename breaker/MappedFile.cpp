#include "MappedFile.h"

#include "BreakError.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace breaker {
namespace {

// Closes the descriptor it holds when it goes; the mapping outlives it.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace

MappedFile::MappedFile(const std::filesystem::path& file, const std::string& named,
                       std::size_t largest) {
    // O_NONBLOCK: a FIFO in the file's place must not block the open
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        throw BreakError("cannot open " + named + ": " + std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) {
        throw BreakError("cannot read " + named + ": " + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw BreakError(named + " is not a regular file");
    }
    if (status.st_size == 0) {
        throw BreakError(named + " is empty");
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > largest) {
        throw BreakError(named + " has " + std::to_string(size) + " bytes, more than " +
                         std::to_string(largest));
    }
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, in.get(), 0);
    if (mapped == MAP_FAILED) {
        throw BreakError("cannot read " + named + ": " + std::strerror(errno));
    }
    data_ = static_cast<const std::uint8_t*>(mapped);
    size_ = size;
}

MappedFile::~MappedFile() {
    ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

} // namespace breaker
