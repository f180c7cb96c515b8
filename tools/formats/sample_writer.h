// Writes sample files (".AUD") in their three codings, and packs sound for movies.
#pragma once

#include "media/audio_codecs.h"
#include "media/sample_file.h"

namespace formats {

// 16-bit samples as the bytes of a sound of 8 or 16 bits.
ByteBuffer PlainSound(std::span<const int16_t> samples, int bits);

// `sound` is plain sound in `format`. Raw and Delta lose nothing, but Delta shrinks only 8-bit mono.
ByteBuffer WriteSample(Bytes sound, platform::SoundFormat format, SampleCoding coding);

ByteBuffer PackDelta(Bytes sound);
ByteBuffer PackAdpcm(AdpcmState& state, Bytes sound);

}  // namespace formats
