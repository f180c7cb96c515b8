/*
 * Wraps malloc and free with a header that describes the data behind it. BlockAlloc fills the
 * header in and hands it to GuardMemory. BlockFree steps back from the data pointer to find it,
 * takes the guard off before reading it, and unpins and frees only when it proves valid.
 */
#include "core/memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "core/dpmi.h"
#include "core/text.h"
#include "platform/hardware.h"

void (*MemoryErrorReporter)(std::string_view message) = nullptr;

namespace {

// Lies just ahead of the data, and is as long as it takes to keep the data aligned for any type.
struct alignas(std::max_align_t) BlockHeader {
    // The four fields below take 8 bytes; with an alignment of 16 this adds 8 more.
    uint8_t Padding[alignof(std::max_align_t) - 8];
    uint32_t Size;
    uint8_t FlagBits;
    uint8_t FlagComplement;
    uint16_t Check;
};

// Keeps the size within the header's 32 bits, and the sum with the header from overflowing.
constexpr size_t LargestBlock = UINT32_MAX - sizeof(BlockHeader);
constexpr size_t LargestDosBlock = UINT16_MAX * ParagraphSize - sizeof(BlockHeader);

// Made from the address, so that neither a foreign pointer nor a copy of a header passes.
uint16_t CheckFor(const void* block, uint32_t size, AllocFlags flags) {
    if (flags.HasAny({Alloc::Dos, Alloc::Pinned})) return 0;
    // The division drops the low bits, which are zero in an aligned address.
    return static_cast<uint16_t>(~(reinterpret_cast<uintptr_t>(block) / sizeof(BlockHeader) + size));
}

bool IsValid(const BlockHeader& header, const void* block) {
    // The cast matters: ~ works on an int, so ~0x01 is -2 and would never equal the stored 0xFE.
    return header.FlagComplement == static_cast<uint8_t>(~header.FlagBits) &&
           header.Check == CheckFor(block, header.Size, AllocFlags::FromBits(header.FlagBits));
}

// One large request, ahead of the many small ones, lets the heap grow in a single step.
void ReserveHeapOnce() {
    constexpr uint32_t Margin = 1024;
    constexpr uint32_t Granule = 0x10000;
    constexpr uint32_t Most = 8 << 20;

    static bool reserved = false;
    if (std::exchange(reserved, true)) return;
    // Raising to the margin first keeps the unsigned subtraction from wrapping. 200000 bytes free
    // give 198976 / 65536 = 3 granules, or 196608.
    const uint32_t room = (std::max(LargestDpmiBlock(), Margin) - Margin) / Granule * Granule;
    // A failed request gives null, which delete accepts.
    if (room != 0) ::operator delete(::operator new(std::min(room, Most), std::nothrow));
}

}  // namespace

void* BlockAlloc(size_t size, AllocFlags flags) {
    ReserveHeapOnce();
    if (size > LargestBlock) return nullptr;

    void* memory = flags.Has(Alloc::Dos) ? nullptr : std::malloc(sizeof(BlockHeader) + size);
    if (!memory && size <= LargestDosBlock) {
        // Must be set before the header is built: CheckFor gives 0 for a Dos block, and BlockFree
        // repeats the sum from the stored flags.
        flags.Set(Alloc::Dos);
        memory = std::malloc(sizeof(BlockHeader) + size);
    }
    if (!memory) return nullptr;

    uint8_t* const block = static_cast<uint8_t*>(memory) + sizeof(BlockHeader);
    const BlockHeader header = {.Size = static_cast<uint32_t>(size),
                                .FlagBits = flags.Bits(),
                                .FlagComplement = static_cast<uint8_t>(~flags.Bits()),
                                .Check = CheckFor(block, static_cast<uint32_t>(size), flags)};
    std::memcpy(memory, &header, sizeof header);
    platform::GuardMemory(memory, sizeof header);

    if (flags.Has(Alloc::Zero)) std::memset(block, 0, size);
    if (flags.Has(Alloc::Pinned)) PinRegion(block, size);
    return block;
}

void BlockFree(void* block) {
    if (!block) return;

    BlockHeader header;
    void* const memory = static_cast<uint8_t*>(block) - sizeof header;
    platform::UnguardMemory(memory, sizeof header);
    std::memcpy(&header, memory, sizeof header);
    if (!IsValid(header, block)) {
        if (MemoryErrorReporter) {
            MemoryErrorReporter(Formatted("Error freeing pointer %p.  Header invalid!!!\n", block));
        }
        return;
    }

    // Has to come before the release, while the region still belongs to this block.
    if (AllocFlags::FromBits(header.FlagBits).Has(Alloc::Pinned)) UnpinRegion(block, header.Size);
    std::free(memory);
}

void PinRegion(const void* address, size_t length) {
    platform::PinMemory(address, length);
}

void UnpinRegion(const void* address, size_t length) {
    platform::UnpinMemory(address, length);
}

uint32_t LargestFreeBlock() {
    // The heap grows on demand, so it can give whatever the host can.
    return LargestDpmiBlock();
}

uint32_t LargestDpmiBlock() {
    return platform::AvailableMemory();
}

void OverlapCopy(const void* source, void* destination, size_t length) {
    if (source && destination) std::memmove(destination, source, length);
}
