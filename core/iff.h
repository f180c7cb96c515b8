// IFF files: "FORM", a size and a form type, then chunks of a four-letter id, a big-endian size and
// data padded to an even length.
#pragma once

#include <string_view>

#include "core/file_handles.h"

// Positioned at the form type; None for a file of another kind.
FileHandle OpenIffFile(std::string_view name);
void CloseIffFile(FileHandle handle);

// The chunk's size, 0 when it is absent. The file is left at the chunk's id.
size_t FindIffChunk(FileHandle handle, std::string_view id);

// Reads as much of the chunk as fits, and leaves the file at the next. 0 when it is absent.
size_t ReadIffChunk(FileHandle handle, std::string_view id, MutableBytes buffer);

constexpr uint16_t SwapBytes16(uint16_t value) {
    return static_cast<uint16_t>(value << 8 | value >> 8);
}

constexpr uint32_t SwapBytes32(uint32_t value) {
    return uint32_t{SwapBytes16(static_cast<uint16_t>(value))} << 16 |
           SwapBytes16(static_cast<uint16_t>(value >> 16));
}
