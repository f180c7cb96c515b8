/*
 * Fills the caller's buffer from a queue of source blocks. Delta and ADPCM data is decoded chunk
 * by chunk into chunk_, from which the output is served; other codings are copied through as they
 * are. BeginChunk takes its input from the same queue, so a block's end may fall inside a header
 * or a chunk.
 */
#include "media/sample_decoder.h"

SampleDecoder::SampleDecoder(const SampleHeader& header, Bytes data, NextBlock nextBlock)
    : coding_(header.Coding),
      adpcm_(SampleAdpcmState(header.Format)),
      source_(data),
      nextBlock_(std::move(nextBlock)) {}

size_t SampleDecoder::DecodeAudioChunks(MutableBytes destination) {
    if (coding_ != SampleCoding::Delta && coding_ != SampleCoding::Adpcm)
        return CopyFromSourceQueue(destination);

    size_t written = 0;
    while (written < destination.size() && !ended_) {
        // Both are 0 at first, so the first call begins a chunk. With chunks of 512 bytes and room
        // for 1000, 24 bytes of the second are left for the next call.
        if (chunkUsed_ == chunk_.size()) {
            ended_ = !BeginChunk();
            continue;
        }
        const size_t count = std::min(destination.size() - written, chunk_.size() - chunkUsed_);
        std::copy_n(&chunk_[chunkUsed_], count, &destination[written]);
        chunkUsed_ += count;
        written += count;
    }
    return written;
}

size_t SampleDecoder::CopyFromSourceQueue(MutableBytes destination) {
    size_t copied = 0;
    while (copied < destination.size()) {
        if (source_.empty() && nextBlock_) source_ = nextBlock_();
        if (source_.empty()) break;
        const size_t count = std::min(destination.size() - copied, source_.size());
        std::copy_n(source_.data(), count, &destination[copied]);
        source_ = source_.subspan(count);
        copied += count;
    }
    return copied;
}

bool SampleDecoder::BeginChunk() {
    const auto readAll = [this](MutableBytes into) { return CopyFromSourceQueue(into) == into.size(); };

    std::array<uint8_t, SampleChunkHeaderSize> header;
    if (!readAll(header)) return false;
    ByteReader reader(header);
    const size_t packedSize = reader.U16();
    const size_t unpackedSize = reader.U16();
    if (reader.U32() != SampleChunkSignature) return false;

    chunk_.assign(unpackedSize, 0);
    chunkUsed_ = 0;
    // Equal sizes mark a chunk that is stored unpacked, so it is read without a decoder.
    if (packedSize == unpackedSize) return readAll(chunk_);

    std::array<uint8_t, LargestPackedChunk> scratch;
    if (packedSize > scratch.size()) return false;
    const MutableBytes packed = std::span(scratch).first(packedSize);
    if (!readAll(packed)) return false;

    if (coding_ == SampleCoding::Delta) {
        DecodeDeltaBlock(packed, chunk_);
    } else {
        // The state in adpcm_ carries over from one chunk to the next, so chunks have to be
        // decoded in order.
        DecodeAdpcmBlock(adpcm_, packed, chunk_);
    }
    return true;
}
