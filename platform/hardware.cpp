#include "platform/hardware.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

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
    // What a processor says of itself, where it speaks the same language; any other that can run
    // the host is at least the equal of the fifth family, which is all the game tells apart.
    constexpr int EqualOfTheFifthFamily = 5;
#if defined(__i386__) || defined(__x86_64__)
    constexpr unsigned VersionLeaf = 1;
    constexpr unsigned FamilyShift = 8;
    constexpr unsigned FamilyMask = 0xF;
    unsigned version = 0, unused = 0;
    if (__get_cpuid(VersionLeaf, &version, &unused, &unused, &unused)) {
        return static_cast<int>(version >> FamilyShift & FamilyMask);
    }
#endif
    return EqualOfTheFifthFamily;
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
