// The bytes of a model's tables: allocated without being cleared first (they are unpacked into
// at once) and, being large, asked of the kernel in huge pages where it grants them, so that
// filling them takes few page faults. Copies are deep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace breaker {

class TableBuffer {
public:
    TableBuffer() = default;
    // Throws std::bad_alloc when there is no room.
    explicit TableBuffer(std::size_t size);
    TableBuffer(const TableBuffer& other);
    TableBuffer& operator=(const TableBuffer& other);
    TableBuffer(TableBuffer&&) noexcept = default;
    TableBuffer& operator=(TableBuffer&&) noexcept = default;

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }

private:
    struct Free {
        void operator()(std::uint8_t* bytes) const;
    };
    std::unique_ptr<std::uint8_t[], Free> bytes_;
    std::size_t size_ = 0;
};

} // namespace breaker
