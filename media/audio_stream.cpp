/*
 * Reads a file into a ring of 32 blocks and hands them out in order. The counts of blocks read and
 * taken only grow: their remainder by 32 gives the slot, and their distance tells StreamRefill
 * when to read again after FillStream has made the start.
 */
#include "media/audio_stream.h"

#include "media/digital_sound.h"

namespace {

constexpr int StartThreshold = AudioStream::BlockCount / 2 + 4;
constexpr int PreloadBlocksPerFrame = 2;

// The block being decoded and the one queued behind it are the tracker's, and not read ahead.
constexpr int TrackerBlocks = 2;
constexpr int MostBlocksAhead = AudioStream::BlockCount - TrackerBlocks;

}  // namespace

std::shared_ptr<AudioStream> AudioStream::Open(std::string_view fileName) {
    if (fileName.empty() || !FileExists(fileName)) return nullptr;
    auto stream = std::make_shared<AudioStream>(fileName);
    return stream->ring_ && stream->file_.Open() ? stream : nullptr;
}

bool AudioStream::FillStream(bool gradually) {
    const int goal =
        gradually ? std::min(blocksRead_ + PreloadBlocksPerFrame, StartThreshold) : StartThreshold;
    while (file_.IsOpen() && blocksRead_ < goal) ReadBlock();
    return !file_.IsOpen() || blocksRead_ == StartThreshold;
}

void AudioStream::StreamRefill() {
    // Normally tops up below 29 blocks ahead; with StreamReadAheadHalf it waits for fewer than 16,
    // then reads up to 30 in one go.
    if (BlocksAhead() >= (StreamReadAheadHalf ? BlockCount / 2 : MostBlocksAhead - 1)) return;
    while (file_.IsOpen() && BlocksAhead() < MostBlocksAhead) ReadBlock();
}

Bytes AudioStream::TakeBlock() {
    return blocksTaken_ < blocksRead_ ? blocks_[blocksTaken_++ % BlockCount] : Bytes();
}

void AudioStream::ReadBlock() {
    const int slot = blocksRead_ % BlockCount;
    const MutableBytes block = ring_.Data().subspan(slot * BlockSize, BlockSize);
    const size_t size = file_.Read(block);
    if (size < BlockSize) file_.Close();
    if (size == 0) return;
    blocks_[slot] = block.first(size);
    ++blocksRead_;
}

int AudioStream::BlocksAhead() const {
    // With 20 read and 1 taken, 18 are ahead. At the limit of 30 the ring is full, and the block
    // taken last still keeps its slot.
    return blocksRead_ - (blocksTaken_ - 1) - TrackerBlocks;
}
