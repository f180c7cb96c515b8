// What the game asks about the processor and the memory, and the pinning of memory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

int ProcessorFamily();

// The largest block that the host could give now.
uint32_t AvailableMemory();

// Timer events run on the main thread, so a page fault in one is harmless and pinning only keeps count.
void PinMemory(const void* address, size_t length);
void UnpinMemory(const void* address, size_t length);
size_t PinnedBytes();

// In a sanitized build, any access to a guarded region is reported. Otherwise these do nothing.
void GuardMemory(const void* address, size_t length);
void UnguardMemory(const void* address, size_t length);

}  // namespace platform
