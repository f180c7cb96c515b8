/*
 * Turns a line of text into sound samples with whole-number arithmetic. ParseLayer reads a wave, a
 * length and options into a Layer; Render plays each layer as often as it asks and mixes the
 * results. Player makes one pass of a layer, from oscillator through filter to gain. Samples stay
 * plain ints while they are mixed, so sums may pass 16 bits until SampleFile has them softened and
 * coded.
 */
#include "tools/datagen/sound/synth.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/names.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/source_text.h"
#include "tools/formats/sample_writer.h"

namespace datagen {
namespace {

// Pitches are kept in hundredths of a hertz, so 440 Hz is 44000.
constexpr int Hertz = 100;
constexpr int Unit = FullSwing;  // of waveforms, envelopes and filter settings
constexpr int Loudest = 32'767;

// Pitch, filter and envelope are worked out anew after so many samples.
constexpr int Grain = 16;

constexpr EnumArray<Wave, std::string_view> WaveNames = {"sine",  "triangle", "square", "saw",
                                                         "noise", "bell",     "voice"};

int Between(Glide glide, int done, int whole) {
    // The product is formed in 64 bits, since a wide glide over a long sound would overflow an
    // int.
    return glide.From + static_cast<int>(int64_t{glide.To - glide.From} * done / whole);
}

// A turn of the phase is 2^32.
int SineAt(uint32_t phase) {
    static const auto table = [] {
        std::array<int, FullTurn> made{};
        for (int angle = 0; angle < FullTurn; ++angle) made[angle] = FineSine(angle);
        return made;
    }();
    // The top ten bits of the phase pick the entry, so the table has to cover 1024 angles.
    return table[phase >> 22];
}

// Two poles: its low output is the layers' filter, its band output a vowel's resonance.
struct Filter {
    // The cap keeps a high setting from moving the filter by more than a whole Unit per sample. A
    // vowel's 750 Hz gives a speed of 875.
    void Tune(int hertz) { Speed = std::min(hertz * 1167 / 1000, Unit); }  // 2 pi × Unit / SampleRate

    void Feed(int sample, int damping) {
        // Low moves first, and Band then works with the new Low; the order is part of how this
        // filter stays stable. Less damping gives a sharper resonance.
        Low += Speed * Band / Unit;
        Band += Speed * (sample - Low - Band * damping / Unit) / Unit;
    }

    int Speed = 0;
    int Low = 0;
    int Band = 0;
};

class Player {
public:
    explicit Player(const Layer& layer) : layer_(layer), length_(SamplesIn(layer.Length)) {}

    Sound Play() {
        Sound sound(static_cast<size_t>(length_));
        for (int time = 0; time < length_; ++time) {
            // This also holds at time 0, so step and gain are set before the first sample.
            if (time % Grain == 0) Adjust(time);
            int sample = Oscillate(time);
            // A cutoff that starts at 0 stands for no filter.
            if (layer_.Cutoff.From != 0) {
                filter_.Feed(sample, Unit);
                sample = filter_.Low;
            }
            sound[time] = static_cast<int>(int64_t{sample} * gain_ / Unit);
        }
        return sound;
    }

private:
    void Adjust(int time) {
        constexpr int WobblesPerSecond = 7;
        const int64_t pitch = Between(layer_.Pitch, time, length_);
        // The 16 on both sides saves four bits of SampleRate / FullTurn that whole-number division
        // would drop.
        const int swing = FineSine(time * WobblesPerSecond * 16 / (SampleRate * 16 / FullTurn));
        // The share of a turn made in one sample, times 2^32. A pitch of a quarter of the sample
        // rate gives 2^30, and wobble is a percentage of the pitch.
        step_ = static_cast<uint32_t>(((pitch + pitch * layer_.Wobble * swing / (100 * Unit)) << 32) /
                                      (SampleRate * Hertz));
        filter_.Tune(Between(layer_.Cutoff, time, length_));
        gain_ = Loudest * layer_.Level / 100 * Envelope(time) / Unit;
        if (layer_.Shape == Wave::Voice) gain_ = gain_ * ShapeSyllable(time) / Unit;
    }

    int Envelope(int time) const {
        const int rise = SamplesIn(layer_.Rise);
        const int held = std::max(rise, length_ / 100 * layer_.Hold);
        // Without a rise this branch is never taken, so there is no division by zero. Likewise,
        // the fall is reached only if `held` is below the length.
        if (time < rise) return Between({0, Unit}, time, rise);
        if (time < held) return Unit;
        const int left = Between({Unit, 0}, time - held, length_ - held);
        // Squaring makes the sound drop quickly and then die away slowly: halfway through the fall
        // a quarter is left.
        return left * left / Unit;
    }

    // Tunes the two resonances to the vowel that is being spoken, and gives the swell of its syllable.
    int ShapeSyllable(int time) {
        constexpr std::string_view Vowels = "aeiou";
        constexpr int Resonances[][2] = {{750, 1250}, {480, 1850}, {310, 2250}, {480, 880}, {330, 760}};

        const int count = static_cast<int>(layer_.Vowels.size());
        // The vowels share the length evenly: with two of them and 1000 samples, time 600 falls to
        // the second. An unknown letter is not found and ends up as the last vowel, u.
        const size_t vowel = std::min(Vowels.find(layer_.Vowels[time * count / length_]), Vowels.size() - 1);
        throat_.Tune(Resonances[vowel][0]);
        mouth_.Tune(Resonances[vowel][1]);
        const int within = Between({0, FullTurn / 2}, time * count % length_, length_);
        // Half a sine for each syllable, doubled and cut off at Unit: a quick swell, a level
        // stretch and a quick fall.
        return std::min(2 * FineSine(within), Unit);
    }

    int Oscillate(int time) {
        // Overflow is wanted here: the phase wraps at 2^32, where the next turn begins.
        phase_ += step_;
        // The shift leaves 0 to 8191, so Unit has to be half of 8192 for the ramp to be centred on
        // zero.
        const int ramp = static_cast<int>(phase_ >> 19) - Unit;
        switch (layer_.Shape) {
            case Wave::Triangle: return Unit - 2 * std::abs(ramp);
            case Wave::Square: return ramp < 0 ? Unit / 2 : -Unit / 2;
            case Wave::Saw: return ramp;
            // Depends on time and length alone, so each build gets the same noise and pitch has no
            // effect on it.
            case Wave::Noise: return static_cast<int>(Scramble(time, length_, 0) >> 19) - Unit;
            case Wave::Bell: return (6 * SineAt(phase_) + 2 * SineAt(2 * phase_) + SineAt(4 * phase_)) / 8;
            case Wave::Voice:
                throat_.Feed(ramp, Unit / 5);
                mouth_.Feed(ramp, Unit / 7);
                return (throat_.Band + mouth_.Band) / 2;
            default: return SineAt(phase_);
        }
    }

    const Layer& layer_;
    int length_;
    uint32_t phase_ = 0;
    uint32_t step_ = 0;
    int gain_ = 0;
    Filter filter_;
    Filter throat_;
    Filter mouth_;
};

bool ParseGlide(std::string_view text, int scale, Glide& glide) {
    const std::vector<std::string_view> ends = Fields(text, '>');
    // A single number is both front and back, which gives a steady value; "440>220" glides from
    // one to the other.
    const std::optional<int> from = WholeNumber(ends.front());
    const std::optional<int> to = WholeNumber(ends.back());
    if (from && to) glide = {*from * scale, *to * scale};
    return from && to;
}

bool ParseNotes(std::string_view text, Layer& layer) {
    for (const std::string_view name : Fields(text, ',')) {
        const std::optional<int> pitch = ParseNote(name);
        if (!pitch) return false;
        layer.Notes.push_back(*pitch);
    }
    // Render takes one note for each repeat, so the notes set the count.
    layer.Times = static_cast<int>(layer.Notes.size());
    return true;
}

bool ParseOption(std::string_view name, std::string_view value, Layer& layer) {
    constexpr std::pair<std::string_view, int Layer::*> Numbers[] = {
        {"at", &Layer::Start},      {"level", &Layer::Level}, {"rise", &Layer::Rise},  {"hold", &Layer::Hold},
        {"wobble", &Layer::Wobble}, {"times", &Layer::Times}, {"every", &Layer::Every}};

    if (name == "hz") return ParseGlide(value, Hertz, layer.Pitch);
    if (name == "cut") return ParseGlide(value, 1, layer.Cutoff);
    if (name == "notes") return ParseNotes(value, layer);
    if (name == "say") return !(layer.Vowels = value).empty();
    for (const auto& [known, field] : Numbers) {
        // A missing or malformed number becomes -1 and is refused together with negative ones.
        if (name == known) return (layer.*field = WholeNumber(value).value_or(-1)) >= 0;
    }
    return false;
}

int16_t Softened(int sample) {
    constexpr int Knee = Loudest / 2;
    const int64_t excess = std::abs(sample) - Knee;
    if (excess <= 0) return static_cast<int16_t>(sample);
    // Up to the knee of 16383 a sample is unchanged. Beyond it the excess is squeezed and can
    // never add another whole knee, so the result fits 16 bits: 32766 becomes 24574.
    const int64_t size = Knee + excess * Knee / (excess + Knee);
    return static_cast<int16_t>(sample < 0 ? -size : size);
}

}  // namespace

std::optional<Layer> ParseLayer(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < 2) return {};
    // A line such as "sine 200 hz=440>220 level=50" has its wave and length first, then options in
    // the order in which they apply.
    Layer layer{.Shape = FromName(WaveNames, words[0]), .Length = WholeNumber(words[1]).value_or(0)};
    if (layer.Shape == Wave::None || layer.Length <= 0) return {};

    for (size_t i = 2; i < words.size(); ++i) {
        const std::vector<std::string_view> option = Fields(words[i], '=');
        if (option.size() != 2 || !ParseOption(option[0], option[1], layer)) return {};
    }
    return layer;
}

std::optional<int> ParseNote(std::string_view name) {
    // The position of a letter is its distance from c in semitones, and the blanks are the black
    // keys. For "a4" that is 9, which Transposed turns into 44000.
    constexpr std::string_view Keyboard = "c d ef g a b";
    constexpr int MiddleC = 261'63;
    if (name.size() < 2) return {};

    const bool sharp = name[1] == '#';
    const size_t key = Keyboard.find(name[0]);
    const std::optional<int> octave = WholeNumber(name.substr(sharp ? 2 : 1));
    if (key == std::string_view::npos || !octave) return {};
    return Transposed(MiddleC, (*octave - 4) * 12 + static_cast<int>(key) + sharp);
}

int Transposed(int pitch, int semitones) {
    constexpr int64_t Ratios[] = {10000, 10595, 11225, 11892, 12599, 13348,
                                  14142, 14983, 15874, 16818, 17818, 18877};
    constexpr int LowestOctave = 8;  // keeps the division and the shift positive
    const int fromLowest = semitones + LowestOctave * 12;
    // The ratio gives the step within an octave, and the shifts give the octaves. For -12
    // semitones that is ratio 0, seven up and eight down, which halves the pitch. Anything below
    // -96 would index before the table.
    return static_cast<int>((pitch * Ratios[fromLowest % 12] << fromLowest / 12 >> LowestOctave) / Ratios[0]);
}

Sound RenderOnce(const Layer& layer) {
    return Player(layer).Play();
}

Sound Render(const std::vector<Layer>& layers) {
    Sound sound;
    // A copy, because each note overwrites the layer's pitch.
    for (Layer layer : layers) {
        for (int time = 0; time < layer.Times; ++time) {
            if (!layer.Notes.empty()) layer.Pitch = {layer.Notes.at(time), layer.Notes.at(time)};
            MixInto(sound, RenderOnce(layer), SamplesIn(layer.Start + time * layer.Every));
        }
    }
    return sound;
}

void MixInto(Sound& into, const Sound& sound, int start) {
    // Growing adds silence, and a shorter sound never cuts the mix. It must come before begin() is
    // called, as it may move the samples.
    into.resize(std::max(into.size(), start + sound.size()));
    std::transform(sound.begin(), sound.end(), into.begin() + start, into.begin() + start, std::plus());
}

ByteBuffer PlainBytes(const Sound& sound, int bits) {
    std::vector<int16_t> samples(sound.size());
    std::transform(sound.begin(), sound.end(), samples.begin(), Softened);
    return formats::PlainSound(samples, bits);
}

ByteBuffer SampleFile(const Sound& sound, SampleCoding coding) {
    // Delta coding works on 8 bits and the other on 16; the same number must go to the samples and
    // to the header.
    const int bits = coding == SampleCoding::Delta ? 8 : 16;
    return formats::WriteSample(PlainBytes(sound, bits), {.Rate = SampleRate, .Bits = bits}, coding);
}

}  // namespace datagen
