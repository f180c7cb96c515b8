/*
 * Walks the chunks of an IFF file, with no state of its own but the file's position. Both
 * FindIffChunk and ReadIffChunk let SeekChunkData stop just past the chunk's header. The first
 * then steps back, so that a read of the same chunk finds it at once, and the second goes on to
 * the next chunk.
 */
#include "core/iff.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr size_t IdSize = 4;
constexpr int ChunkHeaderSize = 8;
// "FORM", the size and the form type take 4 bytes each.
constexpr int FirstChunk = 12;
constexpr uint32_t LargestChunk = INT32_MAX;

struct ChunkHeader {
    bool IsWanted = false;
    uint32_t Size = 0;
};

int64_t Padded(uint32_t size) {
    return int64_t{size} + (size & 1);
}

std::optional<ChunkHeader> ReadChunkHeader(FileHandle handle, std::string_view wantedId) {
    std::array<uint8_t, ChunkHeaderSize> bytes{};
    // Only the bytes really read are parsed, so the end of the file fails the reader, which ends
    // the scan.
    ByteReader reader(Bytes(bytes).first(ReadFileHandle(handle, bytes)));
    const ChunkHeader header = {.IsWanted = TextOf(reader.Take(IdSize)) == wantedId, .Size = reader.BigU32()};
    if (!reader.Ok() || header.Size > LargestChunk) return std::nullopt;
    return header;
}

// Leaves the file at the chunk's data, and returns its size. Chunks are mostly asked for in their
// order, so the one at hand is tried before the scan from the first.
std::optional<uint32_t> SeekChunkData(FileHandle handle, std::string_view id) {
    if (const auto next = ReadChunkHeader(handle, id); next && next->IsWanted) return next->Size;

    SeekFileHandle(handle, FirstChunk);
    while (const auto header = ReadChunkHeader(handle, id)) {
        if (header->IsWanted) return header->Size;
        SeekFileHandle(handle, Padded(header->Size), SeekFrom::Current);
    }
    // From here the next search fails its first try and scans anew.
    SeekFileHandle(handle, 0, SeekFrom::End);
    return std::nullopt;
}

}  // namespace

FileHandle OpenIffFile(std::string_view name) {
    const FileHandle handle = OpenFileHandle(name);
    std::array<uint8_t, ChunkHeaderSize> header{};
    ReadFileHandle(handle, header);
    if (TextOf(header).starts_with("FORM")) return handle;
    CloseFileHandle(handle);
    return FileHandle::None;
}

void CloseIffFile(FileHandle handle) {
    CloseFileHandle(handle);
}

size_t FindIffChunk(FileHandle handle, std::string_view id) {
    const std::optional<uint32_t> size = SeekChunkData(handle, id);
    if (size) SeekFileHandle(handle, -ChunkHeaderSize, SeekFrom::Current);
    return size.value_or(0);
}

size_t ReadIffChunk(FileHandle handle, std::string_view id, MutableBytes buffer) {
    const std::optional<uint32_t> size = SeekChunkData(handle, id);
    if (!size) return 0;

    const size_t count = ReadFileHandle(handle, buffer.first(std::min<size_t>(*size, buffer.size())));
    // Skips what did not fit: with 5 bytes of data and a buffer of 3, 6 - 3 = 3 more bytes.
    SeekFileHandle(handle, Padded(*size) - static_cast<int64_t>(count), SeekFrom::Current);
    return count;
}
