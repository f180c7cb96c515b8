/*
 * Turns sound into sample files, either raw or as a row of chunks packed by delta or ADPCM coding.
 * The two packers can also be used alone: delta packing starts afresh with each call, while ADPCM
 * carries its state from one call to the next, so pieces must come in playing order.
 */
#include "tools/formats/sample_writer.h"

#include <cstdlib>

#include "core/enums.h"

namespace formats {

namespace {

// Two chunks make one of the pieces in which a sample is played.
constexpr size_t ChunkSound = 2048;

// A code stores its count less one, so the longest run is one more than the largest number in the
// count bits.
constexpr size_t LongestDeltaRun = 1 << DeltaCountBits;
// With this limit, the count less one never reaches the flag's bit in a code for literals.
constexpr size_t LongestLiteralRun = DeltaSingleStepFlag;

// Below this many samples, a run saves nothing over literals.
constexpr size_t ShortestUsefulRun = 6;

// Packs greedily from the front, trying repeats first, then two-bit and four-bit steps. Samples
// that fit none of them pile up as literals just behind next_, and are written before the next
// run, when their limit is reached or at the end.
class DeltaPacker {
public:
    explicit DeltaPacker(Bytes sound) : sound_(sound) {}

    ByteBuffer Pack() {
        while (next_ < sound_.size()) {
            if (PackRepeat() || PackSteps(DeltaOperation::TwoBitSteps, TwoBitSteps, 2) ||
                PackSteps(DeltaOperation::FourBitSteps, FourBitSteps, 4)) {
                continue;
            }
            ++next_;
            if (++literals_ == LongestLiteralRun) FlushLiterals();
        }
        FlushLiterals();
        return out_.Release();
    }

private:
    int StepAt(size_t index) const {
        // The first sample has none before it and is measured from a fixed start value, so each
        // packed piece can be unpacked alone.
        return sound_[index] - (index == 0 ? DeltaStartValue : sound_[index - 1]);
    }

    size_t RunOf(std::span<const int> steps, size_t longest) const {
        size_t length = 0;
        while (length < longest && next_ + length < sound_.size() &&
               std::ranges::binary_search(steps, StepAt(next_ + length))) {
            ++length;
        }
        return length;
    }

    void WriteCode(DeltaOperation operation, size_t count) {
        out_.U8(static_cast<uint8_t>(ToInt(operation) << DeltaCountBits | (count - 1)));
    }

    void FlushLiterals() {
        if (literals_ == 0) return;
        WriteCode(DeltaOperation::Literals, literals_);
        // The literals are found by counting back from next_, so they must be flushed before a run
        // moves it on.
        out_.Append(sound_.subspan(next_ - literals_, literals_));
        literals_ = 0;
    }

    bool PackRepeat() {
        const size_t length = RunOf(std::array{0}, LongestDeltaRun);
        if (length < ShortestUsefulRun) return false;
        FlushLiterals();
        WriteCode(DeltaOperation::Repeat, length);
        next_ += length;
        return true;
    }

    bool PackSteps(DeltaOperation operation, std::span<const int> steps, int bits) {
        const size_t perByte = 8 / bits;
        // Only full bytes are written. A run of 27 two-bit steps gives 6 bytes for 24 samples, and
        // the other 3 go back to the main loop.
        const size_t count = RunOf(steps, LongestDeltaRun * perByte) / perByte;
        if (count * perByte < ShortestUsefulRun) return false;
        FlushLiterals();
        WriteCode(operation, count);
        for (size_t i = 0; i < count; ++i) {
            uint8_t byte = 0;
            for (int shift = 0; shift < 8; shift += bits) {
                // The code is the step's place in the table, and the earliest sample takes the
                // lowest bits.
                byte |= (std::ranges::lower_bound(steps, StepAt(next_++)) - steps.begin()) << shift;
            }
            out_.U8(byte);
        }
        return true;
    }

    Bytes sound_;
    size_t next_ = 0;
    size_t literals_ = 0;  // ahead of next_, not yet written
    ByteWriter out_;
};

int AdpcmCodeToward(int sample, const AdpcmSide& side) {
    const int difference = sample - side.Predictor;
    // The low three bits are the distance in quarters of a step, at most 7, and 8 marks a downward
    // move. With a step of 16 and a difference of -20, this is 80 / 16 = 5, and with the sign 13.
    return std::min(7, std::abs(difference) * 4 / side.Step()) | (difference < 0 ? 8 : 0);
}

void WriteChunk(ByteWriter& out, Bytes sound, Bytes packed) {
    // Equal sizes would be read as raw sound, so packing must gain something.
    const Bytes stored = packed.size() < sound.size() ? packed : sound;
    out.U16(static_cast<uint16_t>(stored.size()));
    out.U16(static_cast<uint16_t>(sound.size()));
    out.U32(SampleChunkSignature);
    out.Append(stored);
}

ByteBuffer WriteChunks(Bytes sound, platform::SoundFormat format, SampleCoding coding) {
    ByteWriter out;
    // One state serves all chunks, so ADPCM goes on where the last chunk ended. A sound of 5,000
    // bytes gives chunks of 2,048, 2,048 and 904.
    AdpcmState state = SampleAdpcmState(format);
    for (size_t start = 0; start < sound.size(); start += ChunkSound) {
        const Bytes part = sound.subspan(start, std::min(ChunkSound, sound.size() - start));
        WriteChunk(out, part, coding == SampleCoding::Delta ? PackDelta(part) : PackAdpcm(state, part));
    }
    return out.Release();
}

}  // namespace

ByteBuffer PlainSound(std::span<const int16_t> samples, int bits) {
    ByteWriter out;
    for (const int16_t sample : samples) {
        if (bits == 16) {
            out.I16(sample);
        } else {
            // Keeps the high byte and makes it unsigned: -32768 becomes 0, 0 becomes 128 and 32767
            // becomes 255.
            out.U8(static_cast<uint8_t>((sample >> 8) + 128));
        }
    }
    return out.Release();
}

ByteBuffer WriteSample(Bytes sound, platform::SoundFormat format, SampleCoding coding) {
    const ByteBuffer stored = coding == SampleCoding::Raw ? ByteBuffer(sound.begin(), sound.end())
                                                          : WriteChunks(sound, format, coding);
    ByteWriter out;
    out.U16(static_cast<uint16_t>(format.Rate));
    // The stored size includes the chunk headers; the one after it is that of the plain sound.
    out.U32(static_cast<uint32_t>(stored.size()));
    out.U32(static_cast<uint32_t>(sound.size()));
    out.U8((format.Sides == 2 ? SampleHeader::StereoFlag : 0) |
           (format.Bits == 16 ? SampleHeader::SixteenBitFlag : 0));
    out.U8(static_cast<uint8_t>(coding));
    out.Append(stored);
    return out.Release();
}

ByteBuffer PackDelta(Bytes sound) {
    return DeltaPacker(sound).Pack();
}

ByteBuffer PackAdpcm(AdpcmState& state, Bytes sound) {
    const size_t sides = state.Format.Sides;
    const size_t frames = sound.size() / state.Format.BytesPerFrame();
    // Two codes of one side share a byte, and an odd frame count is rounded up: 5 stereo frames
    // take 6 bytes. An incomplete last frame is dropped.
    ByteBuffer packed((frames + 1) / 2 * sides);
    for (size_t i = 0; i < frames * sides; ++i) {
        const int sample = state.Format.Bits == 16
                               ? static_cast<int16_t>(sound[2 * i] | sound[2 * i + 1] << 8)
                               : (sound[i] - 128) * 256 + 128;
        const AdpcmCodePlace place = PlaceOfAdpcmCode(i, sides);
        AdpcmSide& side = state.Sides[place.Side];
        const int code = AdpcmCodeToward(sample, side);
        // The state follows the code, not the true sample, just as it will when unpacking, so the
        // next code can make up for the error of this one.
        side.Apply(code, state.Rounding);
        packed[place.Byte] |= code << place.Shift;
    }
    return packed;
}

}  // namespace formats
