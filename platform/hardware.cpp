#include "platform/hardware.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, length) ((void)(address), (void)(length))
#define ASAN_UNPOISON_MEMORY_REGION(address, length) ((void)(address), (void)(length))
#endif

namespace platform {
namespace {

size_t PinnedTotal = 0;

}  // namespace

int ProcessorFamily() {
    // The game tells processors apart only up to the fifth family, and every host is beyond that.
    return 6;
}

uint32_t AvailableMemory() {
    // Free pages would say too little: the host keeps them few by filling them with its file cache.
    uint64_t bytes = static_cast<uint64_t>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE));
    if (rlimit limit{}; ::getrlimit(RLIMIT_AS, &limit) == 0)
        bytes = std::min<uint64_t>(bytes, limit.rlim_cur);
    return static_cast<uint32_t>(std::min<uint64_t>(bytes, INT32_MAX));
}

void PinMemory(const void*, size_t length) {
    PinnedTotal += length;
}

void UnpinMemory(const void*, size_t length) {
    PinnedTotal -= std::min(length, PinnedTotal);
}

size_t PinnedBytes() {
    return PinnedTotal;
}

void GuardMemory(const void* address, size_t length) {
    ASAN_POISON_MEMORY_REGION(address, length);
}

void UnguardMemory(const void* address, size_t length) {
    ASAN_UNPOISON_MEMORY_REGION(address, length);
}

}  // namespace platform
