// The file ids, apart from the archives so that tools can use them without the game.
#include <bit>

#include "core/archive.h"
#include "core/text.h"

uint32_t RotateAddChecksum(Bytes data) {
    uint32_t sum = 0;
    for (size_t start = 0; start < data.size(); start += 4) {
        uint32_t word = 0;
        for (size_t i = 0; i < 4 && start + i < data.size(); ++i)
            word |= uint32_t{data[start + i]} << (8 * i);
        sum = std::rotl(sum, 1) + word;
    }
    return sum;
}

uint32_t ArchiveFileId(std::string_view name) {
    return RotateAddChecksum(BytesOf(UpperCase(name)));
}

int CompareArchiveIds(uint32_t a, uint32_t b) {
    if (a == b) return 0;
    return static_cast<int32_t>(a) < static_cast<int32_t>(b) ? -1 : 1;
}
