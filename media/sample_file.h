// The layout of sample files: a header, then sound that is raw or compressed in chunks.
#pragma once

#include <optional>

#include "core/bytes.h"
#include "platform/sound.h"

// Any other value means raw sound too.
enum class SampleCoding : uint8_t { Raw = 0, Delta = 1, Adpcm = 99 };

struct SampleHeader {
    static constexpr size_t Size = 12;
    static constexpr uint8_t StereoFlag = 1;
    static constexpr uint8_t SixteenBitFlag = 2;

    platform::SoundFormat Format;
    uint32_t StoredSize = 0;
    uint32_t DecodedSize = 0;
    SampleCoding Coding = SampleCoding::Raw;
};

// A chunk opens with its packed size, its unpacked size and this. Equal sizes mean raw sound.
constexpr uint32_t SampleChunkSignature = 0xDEAF;
constexpr size_t SampleChunkHeaderSize = 8;
constexpr size_t LargestPackedChunk = 2098;

// Nothing when the header is cut off or its rate is 0.
std::optional<SampleHeader> ReadSampleHeader(Bytes sample);
