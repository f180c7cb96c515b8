// The two sound compressions that samples and movies share: an 8-bit delta code and IMA ADPCM.
#pragma once

#include <array>

#include "core/bytes.h"
#include "platform/sound.h"

// A code byte of the delta code: the operation in its top two bits, a count less one in the rest.
enum class DeltaOperation : uint8_t { TwoBitSteps, FourBitSteps, Literals, Repeat };
constexpr int DeltaCountBits = 6;
constexpr uint8_t DeltaSingleStepFlag = 0x20;  // with Literals: the low five bits are one signed step
constexpr uint8_t DeltaStartValue = 0x80;
inline constexpr std::array TwoBitSteps = {-2, -1, 0, 1};
inline constexpr std::array FourBitSteps = {-9, -8, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 8};

// Fills all of `destination`, holding the last value if the source runs out. Gives the bytes consumed.
size_t DecodeDeltaBlock(Bytes source, MutableBytes destination);

// Mono sample files round a code's difference once. Stereo ones, and all movies, add up shifted steps.
enum class AdpcmRounding : uint8_t { Once, EachStep };

struct AdpcmSide {
    int Predictor = 0;
    int StepIndex = 0;

    int Step() const;
    void Apply(int code, AdpcmRounding rounding);
};

// Carried from one block of a sound to the next.
struct AdpcmState {
    platform::SoundFormat Format;
    AdpcmRounding Rounding = AdpcmRounding::EachStep;
    std::array<AdpcmSide, 2> Sides{};
};

inline AdpcmState SampleAdpcmState(platform::SoundFormat format) {
    return {.Format = format, .Rounding = format.Sides == 1 ? AdpcmRounding::Once : AdpcmRounding::EachStep};
}

inline AdpcmState MovieAdpcmState(platform::SoundFormat format) {
    return {.Format = format, .Rounding = AdpcmRounding::EachStep};
}

// Where the code of the n-th sample of a block lies. Each byte holds two samples of one side.
struct AdpcmCodePlace {
    size_t Side;
    size_t Byte;
    int Shift;
};

constexpr AdpcmCodePlace PlaceOfAdpcmCode(size_t sample, size_t sides) {
    const size_t side = sample % sides;
    const size_t frame = sample / sides;
    return {.Side = side, .Byte = frame / 2 * sides + side, .Shift = frame % 2 == 0 ? 0 : 4};
}

// Fills all of `destination`, holding the last value if the source runs out.
void DecodeAdpcmBlock(AdpcmState& state, Bytes source, MutableBytes destination);
