// The music, from the scores in data/tunes.txt.
#include <map>

#include "tools/datagen/sound/synth.h"
#include "tools/datagen/source_text.h"
#include "tools/datagen/steps.h"

namespace datagen {
namespace {

// A tune has 16 steps to a bar, which PlayVoice also divides by to find the bar's chord.
constexpr int StepsPerBeat = 4;
constexpr int StepsPerBar = 4 * StepsPerBeat;

struct Chord {
    int Root = 0;
    bool Minor = false;
};

struct Tune {
    // Counted in samples from the start of the tune, so that rounding doesn't add up from step to
    // step: at tempo 120, step 1 starts at 2756 (2756.25 cut down) and step 4 at 11025. The
    // product needs 64 bits, as an int would overflow after step 1623.
    int StartOfStep(int step) const {
        return static_cast<int>(int64_t{step} * SampleRate * 60 / (Tempo * StepsPerBeat));
    }

    std::string Name;
    int Tempo = 0;
    std::vector<Chord> Chords;  // one to a bar, round and round
    Sound Mix;
};

struct Voice {
    int FirstBar = 0;
    int LastBar = 0;
    int Stride = 1;  // steps to a sign of the pattern
    Layer Instrument;
    // These are views into the parsed line, which must outlive the voice.
    std::vector<std::string_view> Pattern;
};

// "NAME tempo chord chord ..."
bool BeginTune(std::string_view line, Tune& tune) {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() < 3) return false;
    // Assigning the whole struct also clears the chords and the mix of the tune before.
    tune = {.Name = std::string(words[0]), .Tempo = WholeNumber(words[1]).value_or(0)};
    for (size_t i = 2; i < words.size(); ++i) {
        const bool minor = words[i].ends_with('m');
        const std::optional<int> root = ParseNote(words[i].substr(0, words[i].size() - minor));
        if (!root) return false;
        tune.Chords.push_back({*root, minor});
    }
    return tune.Tempo > 0;
}

// "first last stride | instrument | pattern"
std::optional<Voice> ParseVoice(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line, '|');
    if (fields.size() != 3) return {};
    std::vector<int> numbers;
    for (const std::string_view word : Words(fields[0])) numbers.push_back(WholeNumber(word).value_or(0));
    const std::optional<Layer> instrument = ParseLayer(fields[1]);
    // Without a sign PlayVoice would divide by zero, and with a stride of 0 it would never end.
    if (numbers.size() != 3 || numbers[0] < 1 || numbers[2] < 1 || !instrument || fields[2].empty())
        return {};
    return Voice{numbers[0], numbers[1], numbers[2], *instrument, Words(fields[2])};
}

// A number counts the notes of the chord upward from its root, which is 1.
std::optional<int> PitchOf(std::string_view sign, Chord chord) {
    const std::optional<int> place = WholeNumber(sign);
    if (!place || *place < 1) return ParseNote(sign);
    const int semitones[] = {0, chord.Minor ? 3 : 4, 7};
    // In a minor chord, 5 is the second note an octave up: 4 / 3 * 12 + 3 makes 15 semitones.
    return Transposed(chord.Root, (*place - 1) / 3 * 12 + semitones[(*place - 1) % 3]);
}

bool PlayVoice(const Voice& voice, Tune& tune) {
    std::map<std::pair<int, int>, Sound> played;  // by pitch and length
    const auto signAt = [&](size_t index) { return voice.Pattern[index % voice.Pattern.size()]; };

    size_t index = 0;
    for (int step = (voice.FirstBar - 1) * StepsPerBar; step < voice.LastBar * StepsPerBar;
         step += voice.Stride) {
        const std::string_view sign = signAt(index++);
        if (sign == "." || sign == "-") continue;

        Layer note = voice.Instrument;
        if (sign != "x") {
            const std::optional<int> pitch =
                PitchOf(sign, tune.Chords[step / StepsPerBar % tune.Chords.size()]);
            if (!pitch) return false;
            note.Pitch = {*pitch, *pitch};
        }
        // Ties lengthen the note before them, and the outer loop passes over them later. The
        // search wraps round the pattern, yet it ends, as the sign just played is no tie. At tempo
        // 120 and stride 2 each tie adds 249 ms.
        for (size_t tie = index; signAt(tie) == "-"; ++tie) {
            note.Length += tune.StartOfStep(voice.Stride) * 1000 / SampleRate;
        }
        // A new key gets an empty sound, which tells that the note is still to be rendered.
        Sound& sound = played[{note.Pitch.From, note.Length}];
        if (sound.empty()) sound = RenderOnce(note);
        MixInto(tune.Mix, sound, tune.StartOfStep(step));
    }
    return true;
}

void Finish(Build& build, const Tune& tune) {
    if (tune.Name.empty()) return;
    build.Add(Archive::Scores, tune.Name + ".AUD", SampleFile(tune.Mix, SampleCoding::Adpcm));
}

}  // namespace

void AddTunes(Build& build) {
    Tune tune;
    for (const SourceLine& line : build.ReadLines("tunes.txt")) {
        if (line.Text.find('|') == std::string::npos) {
            Finish(build, tune);
            if (!BeginTune(line.Text, tune)) return build.Complain(line.Place, "this begins no tune");
            continue;
        }
        const std::optional<Voice> voice = ParseVoice(line.Text);
        // The name is checked before playing, since without a tune there is neither a chord nor a
        // tempo to divide by.
        if (!voice || tune.Name.empty() || !PlayVoice(*voice, tune)) {
            build.Complain(line.Place, "this voice can't be played");
        }
    }
    // No further line comes to finish the last tune.
    Finish(build, tune);
}

}  // namespace datagen
