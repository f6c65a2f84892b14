#include "TableBuffer.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace breaker {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

void TableBuffer::Free::operator()(std::uint8_t* bytes) const {
    std::free(bytes);
}

TableBuffer::TableBuffer(std::size_t size) : size_(size) {
    if (size == 0) {
        return;
    }
    // aligned_alloc wants a multiple of the alignment
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* bytes = std::aligned_alloc(kHugePage, rounded);
    if (bytes == nullptr) {
        throw std::bad_alloc();
    }
    // only a hint: without huge pages the tables fill page by page
    static_cast<void>(::madvise(bytes, rounded, MADV_HUGEPAGE));
    bytes_.reset(static_cast<std::uint8_t*>(bytes));
}

TableBuffer::TableBuffer(const TableBuffer& other) : TableBuffer(other.size_) {
    if (size_ > 0) {
        std::memcpy(bytes_.get(), other.bytes_.get(), size_);
    }
}

TableBuffer& TableBuffer::operator=(const TableBuffer& other) {
    if (this != &other) {
        *this = TableBuffer(other);
    }
    return *this;
}

} // namespace breaker
