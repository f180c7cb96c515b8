#include "platform/sound.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/sound_voice.h"
#include "platform/speaker.h"

namespace platform {

namespace {

constexpr int FillsPerSecond = 120;

// Long enough to bridge a slow frame, short enough for a shot to be heard as it is seen.
constexpr int QueueMilliseconds = 65;

// A device that takes nothing for this long is not waited for: speech and movies must still end.
constexpr int FillsBeforeGivingUp = FillsPerSecond / 2;

struct Card {
    int Rate = 0;
    TimerId FillTimer = TimerId::None;
    int64_t Fills = 0;
    int FillsWithoutRoom = 0;
    std::unique_ptr<Speaker> Output;
    std::vector<Voice> Voices;
};

Card TheCard;
uint32_t VoicesStarted = 0;
std::function<void(std::span<const StereoFrame>)> Listener;

Voice* FindVoice(VoiceId id) {
    const auto voice = std::ranges::find(TheCard.Voices, id, &Voice::Id);
    return voice == TheCard.Voices.end() ? nullptr : &*voice;
}

int16_t Clipped(int sample) {
    return static_cast<int16_t>(std::clamp(sample, INT16_MIN, INT16_MAX));
}

std::vector<StereoFrame> Mix(int count) {
    std::vector<StereoFrame> frames(count);
    if (!TheCard.Voices.empty()) {
        std::vector<MixedFrame> mix(count);
        for (Voice& voice : TheCard.Voices) voice.MixInto(mix);
        std::erase_if(TheCard.Voices, [](const Voice& voice) { return voice.HasEnded(); });
        for (int i = 0; i < count; ++i) frames[i] = {Clipped(mix[i].Left), Clipped(mix[i].Right)};
    }
    if (Listener) Listener(frames);
    return frames;
}

// The device's clock is not ours, so its queue sets the pace. Mixing only a little more than is due
// leaves the voices' owners time to prepare their next pieces.
void TopUpSpeaker(int due) {
    const int room = TheCard.Rate * QueueMilliseconds / 1000 - TheCard.Output->QueuedFrames();
    if (room > 0) {
        TheCard.FillsWithoutRoom = 0;
        TheCard.Output->Queue(Mix(std::min(room, due + due / 2)));
    } else if (TheCard.FillsWithoutRoom < FillsBeforeGivingUp) {
        ++TheCard.FillsWithoutRoom;
    } else {
        Mix(due);
    }
}

void Fill() {
    const auto framesAfter = [](int64_t fills) { return fills * TheCard.Rate / FillsPerSecond; };
    ++TheCard.Fills;
    const int due = static_cast<int>(framesAfter(TheCard.Fills) - framesAfter(TheCard.Fills - 1));
    if (TheCard.Output) {
        TopUpSpeaker(due);
    } else {
        Mix(due);
    }
}

}  // namespace

bool OpenSound(int rate) {
    CloseSound();
    if (!SoundFormat{.Rate = rate}.IsPlayable()) return false;
    if (!IsHeadless()) {
        TheCard.Output = Speaker::Open(rate);
        if (!TheCard.Output) return false;
    }
    TheCard.Rate = rate;
    TheCard.FillTimer = StartTimer(FillsPerSecond, Fill);
    return true;
}

void CloseSound() {
    if (IsSoundOpen()) StopTimer(TheCard.FillTimer);
    TheCard = {};
}

bool IsSoundOpen() {
    return TheCard.FillTimer != TimerId::None;
}

VoiceId StartVoice(VoiceStart start) {
    if (!IsSoundOpen() || !start.Format.IsPlayable() || TheCard.Voices.size() == VoiceCount)
        return VoiceId::None;
    return TheCard.Voices.emplace_back(VoiceId{++VoicesStarted}, std::move(start), TheCard.Rate).Id();
}

void StopVoice(VoiceId id) {
    std::erase_if(TheCard.Voices, [id](const Voice& voice) { return voice.Id() == id; });
}

bool IsVoicePlaying(VoiceId id) {
    return FindVoice(id) != nullptr;
}

void SetVoiceVolume(VoiceId id, int volume) {
    if (Voice* voice = FindVoice(id)) voice->SetVolume(volume);
}

uint64_t VoiceBytesPlayed(VoiceId id) {
    const Voice* voice = FindVoice(id);
    return voice ? voice->BytesPlayed() : 0;
}

void CaptureSound(std::function<void(std::span<const StereoFrame>)> listener) {
    Listener = std::move(listener);
}

}  // namespace platform
