/*
 * Reads named sounds from a text file and writes the game's effects, speech and screen sounds into
 * their archives. SoundBook parses the lines once into layers by name; Play renders a fresh copy
 * of them at a given pitch, and CodedByLength picks the coding for the result. AddSounds has the
 * book read first, since all that follows looks names up in it.
 */
#include "media/effects.h"
#include "media/speech.h"
#include "tools/datagen/sound/sound_book.h"
#include "tools/datagen/source_text.h"
#include "tools/datagen/steps.h"

namespace datagen {
namespace {

constexpr std::string_view Source = "sounds.txt";

// Eight bits do for a short, sharp sound; a long one would hiss as it dies away.
ByteBuffer CodedByLength(const Sound& sound) {
    const bool isShort = std::ssize(sound) < SamplesIn(300);
    return SampleFile(sound, isShort ? SampleCoding::Delta : SampleCoding::Adpcm);
}

void AddEffects(Build& build, const SoundBook& book) {
    // Vehicles speak with the first and the third voice, soldiers with the others.
    constexpr int VoicePitches[] = {100, 122, 86, 138};

    for (const SoundId effect : AllOf<SoundId>) {
        // Counts only the files made here, so a skipped name uses up no voice. An effect may bring
        // at most four new names.
        int voice = 0;
        for (const std::string& file : EffectFileNames(effect, false)) {
            if (!build.Files().Find(Archive::Sounds, file).empty()) continue;  // one file has two numbers
            const Sound sound = book.Play(EffectSoundTable[effect].Name, VoicePitches[voice++]);
            build.Add(Archive::Sounds, file, CodedByLength(sound));
        }
    }
}

}  // namespace

// The book keeps the reference, as Play reports unknown names through it; the build must outlive
// the book.
SoundBook::SoundBook(Build& build) : build_(build) {
    std::string heading;
    for (const SourceLine& line : build.ReadLines(Source)) {
        if (line.Text.starts_with('[')) {
            heading = line.Text;
            continue;
        }
        const std::vector<std::string_view> fields = Fields(line.Text, '|');
        std::vector<Layer> layers;
        for (size_t i = 1; i < fields.size(); ++i) {
            const std::optional<Layer> layer = ParseLayer(fields[i]);
            // An empty layer takes the place of a bad one, so reading goes on and further problems
            // are reported too.
            if (!layer) build.Complain(line.Place, "this is no layer: " + std::string(fields[i]));
            layers.push_back(layer.value_or(Layer{}));
        }
        for (const std::string_view name : Words(fields.front())) {
            // Several names may share one line and its layers. A name that comes again keeps its
            // first layers.
            sounds_.emplace(name, layers);
            headings_.emplace(heading, name);
        }
    }
}

Sound SoundBook::Play(std::string_view name, int pitch) const {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        build_.Complain(Source, "no sound is named " + std::string(name));
        return {};
    }
    std::vector<Layer> layers = found->second;
    for (Layer& layer : layers) layer.Pitch = {layer.Pitch.From * pitch / 100, layer.Pitch.To * pitch / 100};
    return Render(layers);
}

std::vector<std::string> SoundBook::Under(std::string_view heading) const {
    std::vector<std::string> names;
    // Headings are stored with their brackets, so these are put back for the search. Entries with
    // equal keys stay in the order in which they were added.
    const auto [first, end] = headings_.equal_range("[" + std::string(heading) + "]");
    for (auto entry = first; entry != end; ++entry) names.push_back(entry->second);
    return names;
}

void AddSounds(Build& build) {
    const SoundBook book(build);
    AddEffects(build, book);
    for (const SpeechId speech : AllOf<SpeechId>) {
        build.Add(Archive::Speech, SpeechFileName(speech), CodedByLength(book.Play(SpeechTable[speech])));
    }
    // The heading in the book decides the archive, so a sound added under one of these needs no
    // change here.
    for (const auto& [heading, archive] :
         {std::pair{"Side screen", Archive::Transit}, {"Screens", Archive::General}}) {
        for (const std::string& name : book.Under(heading)) {
            build.Add(archive, name + ".AUD", CodedByLength(book.Play(name)));
        }
    }
}

}  // namespace datagen
