/*
 * Unpacks compressed sound blocks into plain samples. The delta decoder goes code by code and
 * expands each into a DeltaOutput, which keeps the running value and the room left. The ADPCM
 * decoder goes sample by sample, finds the sample's code and applies it to its side. That state
 * lives on in the caller's AdpcmState, so a sound's blocks must be decoded in order.
 */
#include "media/audio_codecs.h"

namespace {

// The two tables of the IMA standard.
constexpr std::array<int16_t, 89> AdpcmSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the code without its sign: small differences shrink the step, large ones enlarge it.
constexpr std::array AdpcmIndexChanges = {-1, -1, -1, -1, 2, 4, 6, 8};

// The roundings differ: step 7 with magnitude 3 gives 7 * 7 / 8 = 6 when cut once, but 0 + 3 + 1 =
// 4 when each part is cut by itself.
int AdpcmDifference(int step, int magnitude, AdpcmRounding rounding) {
    if (rounding == AdpcmRounding::Once) return step * (2 * magnitude + 1) / 8;
    return step / 8 + (magnitude & 4 ? step : 0) + (magnitude & 2 ? step / 2 : 0) +
           (magnitude & 1 ? step / 4 : 0);
}

class DeltaOutput {
public:
    explicit DeltaOutput(MutableBytes destination) : room_(destination) {}

    bool IsFull() const { return room_.empty(); }
    void Repeat() { Put(value_); }
    void StepWithinRange(int step) { Put(static_cast<uint8_t>(std::clamp(value_ + step, 0, 255))); }
    void StepAndWrap(int step) { Put(static_cast<uint8_t>(value_ + step)); }

    // Values past the end of the destination are dropped, so a code may expand to more than fits.
    void Put(uint8_t value) {
        value_ = value;
        if (IsFull()) return;
        room_.front() = value;
        room_ = room_.subspan(1);
    }

private:
    MutableBytes room_;
    uint8_t value_ = DeltaStartValue;
};

void DecodeDeltaCode(ByteReader& reader, DeltaOutput& output) {
    const uint8_t code = reader.U8();
    // Code 0x45 has operation 1 and count 6: six bytes follow, which make twelve samples.
    const size_t count = code % (1 << DeltaCountBits) + 1;
    const auto takeData = [&] { return reader.Take(std::min(count, reader.Remaining())); };

    switch (static_cast<DeltaOperation>(code >> DeltaCountBits)) {
        case DeltaOperation::TwoBitSteps:
            for (const uint8_t byte : takeData()) {
                // Lowest bits first: byte 0xE4 gives the steps -2, -1, 0, 1.
                for (int shift = 0; shift < 8; shift += 2)
                    output.StepWithinRange(TwoBitSteps[byte >> shift & 3]);
            }
            break;
        case DeltaOperation::FourBitSteps:
            for (const uint8_t byte : takeData()) {
                output.StepWithinRange(FourBitSteps[byte & 15]);
                output.StepWithinRange(FourBitSteps[byte >> 4]);
            }
            break;
        case DeltaOperation::Literals:
            if (code & DeltaSingleStepFlag) {
                // Bit 4 weighs -16, so the step runs from -16 to 15; code 0xBF steps by -1.
                output.StepAndWrap((code & 15) - (code & 16));
            } else {
                for (const uint8_t byte : takeData()) output.Put(byte);
            }
            break;
        case DeltaOperation::Repeat:
            for (size_t i = 0; i < count; ++i) output.Repeat();
            break;
    }
}

}  // namespace

size_t DecodeDeltaBlock(Bytes source, MutableBytes destination) {
    ByteReader reader(source);
    DeltaOutput output(destination);
    while (!output.IsFull() && !reader.AtEnd()) DecodeDeltaCode(reader, output);
    while (!output.IsFull()) output.Repeat();
    return reader.Position();
}

int AdpcmSide::Step() const {
    return AdpcmSteps[StepIndex];
}

// From a zero state, code 7 with EachStep adds 7 + 3 + 1 = 11 and raises StepIndex to 8, a step of
// 16; code 15 subtracts the 11 instead. The difference must be taken before StepIndex moves, and
// the clamp keeps the index inside AdpcmSteps.
void AdpcmSide::Apply(int code, AdpcmRounding rounding) {
    const int magnitude = code & 7;
    const int difference = AdpcmDifference(Step(), magnitude, rounding);
    Predictor = std::clamp(Predictor + (code & 8 ? -difference : difference), INT16_MIN, INT16_MAX);
    StepIndex = std::clamp(StepIndex + AdpcmIndexChanges[magnitude], 0, int{AdpcmSteps.size()} - 1);
}

void DecodeAdpcmBlock(AdpcmState& state, Bytes source, MutableBytes destination) {
    const bool wide = state.Format.Bits == 16;
    const size_t samples = wide ? destination.size() / 2 : destination.size();
    for (size_t i = 0; i < samples; ++i) {
        // Needs one or two sides. With two, samples 0 to 3 come from bytes 0, 1, 0, 1, low halves
        // first.
        const AdpcmCodePlace place = PlaceOfAdpcmCode(i, state.Format.Sides);
        AdpcmSide& side = state.Sides[place.Side];
        if (place.Byte < source.size()) side.Apply(source[place.Byte] >> place.Shift & 15, state.Rounding);
        if (wide) {
            destination[2 * i] = static_cast<uint8_t>(side.Predictor);
            destination[2 * i + 1] = static_cast<uint8_t>(side.Predictor >> 8);
        } else {
            // The signed high byte becomes unsigned: a Predictor of 0 gives 128, the middle.
            destination[i] = static_cast<uint8_t>((side.Predictor >> 8) + 128);
        }
    }
}
