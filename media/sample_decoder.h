// Turns a sample's stored data into plain sound, a piece at a time. The data may arrive in blocks, and
// a chunk may begin in one block and end in the next.
#pragma once

#include <functional>

#include "media/audio_codecs.h"
#include "media/sample_file.h"

class SampleDecoder {
public:
    // Gives the block that follows the one just used up; nothing when there is none.
    using NextBlock = std::function<Bytes()>;

    SampleDecoder(const SampleHeader& header, Bytes data, NextBlock nextBlock = {});

    // Gives the bytes written, which fall short only where the data ends or is damaged.
    size_t DecodeAudioChunks(MutableBytes destination);

private:
    size_t CopyFromSourceQueue(MutableBytes destination);
    bool BeginChunk();

    SampleCoding coding_;
    AdpcmState adpcm_;
    Bytes source_;
    NextBlock nextBlock_;
    ByteBuffer chunk_;  // decoded; what does not fit one piece opens the next
    size_t chunkUsed_ = 0;
    bool ended_ = false;
};
