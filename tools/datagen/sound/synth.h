// A small synthesiser. A sound is the sum of layers; a layer is one waveform with a glide, a filter and
// an envelope, played once or several times. data/sounds.txt tells how layers are written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "media/sample_file.h"

namespace datagen {

inline constexpr int SampleRate = 22'050;

constexpr int SamplesIn(int milliseconds) {
    return milliseconds * (SampleRate / 50) / 20;
}

// Samples of 16 bits, with room above for sums.
using Sound = std::vector<int>;

enum class Wave : int8_t { None = -1, Sine, Triangle, Square, Saw, Noise, Bell, Voice, Count };

struct Glide {
    int From = 0;
    int To = 0;
};

// Times are in milliseconds, pitches in hundredths of a hertz and shares in percent.
struct Layer {
    Wave Shape = Wave::Sine;
    int Length = 0;
    int Start = 0;
    Glide Pitch{440'00, 440'00};
    Glide Cutoff;  // of a low-pass filter, in hertz; 0 for none
    int Level = 50;
    int Rise = 2;
    int Hold = 0;  // the share of the length before it begins to die away
    int Wobble = 0;
    int Times = 1;
    int Every = 0;
    std::vector<int> Notes;  // the pitches of its repeats
    std::string Vowels = "a";
};

// Nothing for a text that is no layer, or no note such as "c#4".
std::optional<Layer> ParseLayer(std::string_view text);
std::optional<int> ParseNote(std::string_view name);

int Transposed(int pitch, int semitones);

// One playing of the layer, whatever its start and its repeats.
Sound RenderOnce(const Layer& layer);

Sound Render(const std::vector<Layer>& layers);

// `into` grows as needed.
void MixInto(Sound& into, const Sound& sound, int start);

// Loud sums are bent down softly to fit 16 bits.
ByteBuffer PlainBytes(const Sound& sound, int bits);

// Delta coding is for 8 bits, the others are for 16.
ByteBuffer SampleFile(const Sound& sound, SampleCoding coding);

}  // namespace datagen
