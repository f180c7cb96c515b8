/*
 * Keeps one waiting request and one buffer, which holds the speech last read. PumpSpeech moves the
 * request into the buffer and plays it, but only when the buffer is not sounding, as a new file
 * overwrites it.
 */
#include "media/speech.h"

#include <utility>

#include "core/archive_file.h"
#include "media/digital_sound.h"
#include "media/needs.h"

SpeechId PendingSpeech = SpeechId::None;

namespace {

// Only the music ranks higher.
constexpr int SpeechPriority = TopPriority - 1;

ByteBuffer SpeechBuffer;
size_t LoadedSize = 0;
SpeechId LoadedSpeech = SpeechId::None;

bool LoadSpeech(SpeechId speech) {
    // A repeated speech is played again from memory.
    if (speech == LoadedSpeech) return true;

    // Reading a file that is not there would ask for the disc.
    ArchiveFile file(SpeechFileName(speech));
    if (SpeechBuffer.empty() || !file.Exists()) return false;

    LoadedSize = file.Read(SpeechBuffer);
    // After a failed read the buffer counts as holding nothing, so the next request reads again.
    LoadedSpeech = LoadedSize > 0 ? speech : SpeechId::None;
    return LoadedSize > 0;
}

}  // namespace

void AllocateSpeechBuffer() {
    // Playback must stop before the resize, which may move the bytes.
    CancelSpeech();
    SpeechBuffer.resize(SpeechBufferSize);
    LoadedSpeech = SpeechId::None;
}

void RequestSpeech(SpeechId speech) {
    if (!IsDigitalSoundOn() || !IsInRange(speech) || PendingSpeech != SpeechId::None) return;
    if (CurrentSoundSettings().EffectsVolume != 0) PendingSpeech = speech;
}

void PumpSpeech() {
    if (!IsDigitalSoundOn() || PendingSpeech == SpeechId::None || IsSamplePlaying(SpeechBuffer)) return;
    // The request is cleared before loading, so a missing file is not tried again on every pass.
    if (!LoadSpeech(std::exchange(PendingSpeech, SpeechId::None))) return;
    StartSample(Bytes(SpeechBuffer).first(LoadedSize), SpeechPriority, CurrentSoundSettings().EffectsVolume);
}

void CancelSpeech() {
    PendingSpeech = SpeechId::None;
    StopSample(SpeechBuffer);
}

bool IsSpeechActive() {
    PumpSpeech();
    return IsDigitalSoundOn() && (PendingSpeech != SpeechId::None || IsSamplePlaying(SpeechBuffer));
}
