// Memory blocks with a header that is checked on release, and the queries of free memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/bytes.h"
#include "core/enums.h"

enum class Alloc : uint8_t {
    Plain = 0x01,
    Zero = 0x02,
    Dos = 0x04,    // limited to the size of conventional memory
    Fixed = 0x08,  // no block ever moves, so this is only recorded
    Pinned = 0x10,
};
using AllocFlags = Flags<Alloc>;

// Told of a damaged header, and expected to end the program. The block is never released.
extern void (*MemoryErrorReporter)(std::string_view message);

// Null when there is no memory.
void* BlockAlloc(size_t size, AllocFlags flags = {});
void BlockFree(void* block);

inline void* GlobalAllocate(size_t size, AllocFlags flags = {}) {
    return BlockAlloc(size, flags | Alloc::Plain);
}
inline void* GlobalAllocateArray(size_t size, AllocFlags flags = {}) {
    return GlobalAllocate(size, flags);
}
inline void GlobalRelease(void* block) {
    BlockFree(block);
}
inline void GlobalReleaseArray(void* block) {
    BlockFree(block);
}

// Owns a block of BlockAlloc; false when it has none.
class HeapBlock {
public:
    constexpr HeapBlock() = default;
    explicit HeapBlock(size_t size, AllocFlags flags = Alloc::Plain)
        : data_(static_cast<uint8_t*>(BlockAlloc(size, flags))), size_(size) {}

    explicit operator bool() const { return data_ != nullptr; }
    MutableBytes Data() const { return {data_.get(), data_ ? size_ : 0}; }

private:
    struct Releaser {
        void operator()(uint8_t* block) const { BlockFree(block); }
    };

    std::unique_ptr<uint8_t, Releaser> data_;
    size_t size_ = 0;
};

void PinRegion(const void* address, size_t length);
void UnpinRegion(const void* address, size_t length);

uint32_t LargestFreeBlock();
uint32_t LargestDpmiBlock();

// The source comes first. The areas may overlap; a null pointer copies nothing.
void OverlapCopy(const void* source, void* destination, size_t length);
