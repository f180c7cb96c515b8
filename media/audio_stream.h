// A long sample file on its way from the disc to a tracker: the main loop reads it ahead into a ring
// of blocks, and the tracker takes them one by one.
#pragma once

#include <array>
#include <memory>

#include "core/archive_file.h"

class AudioStream {
public:
    static constexpr size_t BlockSize = 8320;
    static constexpr int BlockCount = 32;

    // Null when there is no such file or no memory for the ring.
    static std::shared_ptr<AudioStream> Open(std::string_view fileName);

    explicit AudioStream(std::string_view fileName) : file_(fileName) {}

    // Reads toward the start threshold, only a little when `gradually`. True once playing may start.
    bool FillStream(bool gradually);

    // Tops the ring up when it has run low.
    void StreamRefill();

    // The file's next block, which stays whole until the next call. Nothing when none is loaded.
    Bytes TakeBlock();

private:
    void ReadBlock();
    int BlocksAhead() const;

    ArchiveFile file_;
    HeapBlock ring_{BlockSize * BlockCount, {Alloc::Pinned, Alloc::Fixed}};
    std::array<Bytes, BlockCount> blocks_;
    int blocksRead_ = 0;
    int blocksTaken_ = 0;
};
