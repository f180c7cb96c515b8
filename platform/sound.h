// The sound card: a mixer of a few voices, each fed a piece at a time. On the desktop it plays through
// the host's audio device; headless it is consumed by the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

// Samples are 8-bit unsigned or 16-bit signed little-endian; stereo is left, then right.
struct SoundFormat {
    static constexpr int HighestRate = 192'000;

    int Rate = 22'050;
    int Bits = 8;
    int Sides = 1;

    constexpr int BytesPerFrame() const { return Bits / 8 * Sides; }
    constexpr int BytesPerSecond() const { return Rate * BytesPerFrame(); }
    constexpr uint8_t SilentByte() const { return Bits == 8 ? 0x80 : 0; }
    constexpr bool IsPlayable() const {
        return Rate > 0 && Rate <= HighestRate && (Bits == 8 || Bits == 16) && (Sides == 1 || Sides == 2);
    }
};

constexpr int VoiceCount = 8;
constexpr int LoudestVoice = 0x7FFF;
constexpr int CentrePan = 0x8000;  // 0 is left and 0xFFFF right

// Borrowed until it has been played or the voice is stopped.
using SoundPiece = std::span<const uint8_t>;

struct VoiceStart {
    SoundFormat Format;
    int Volume = LoudestVoice;
    int Pan = CentrePan;
    SoundPiece FirstPiece;

    // Called from Poll or Idle when a piece has played. Gives the next, or nothing to end the voice.
    // It may set volumes, but must not start or stop a voice.
    std::function<SoundPiece()> NextPiece;
};

// Never used twice, so the id of a voice that has ended does no harm.
enum class VoiceId : uint32_t { None };

// False when the host has no audio device.
bool OpenSound(int rate);
void CloseSound();
bool IsSoundOpen();

// None when sound is closed, the format makes no sense or all voices are taken.
VoiceId StartVoice(VoiceStart start);
void StopVoice(VoiceId voice);
bool IsVoicePlaying(VoiceId voice);
void SetVoiceVolume(VoiceId voice, int volume);
uint64_t VoiceBytesPlayed(VoiceId voice);

struct StereoFrame {
    int16_t Left = 0;
    int16_t Right = 0;
};

// The listener hears all that is mixed from now on. An empty one ends the capture.
void CaptureSound(std::function<void(std::span<const StereoFrame>)> listener);

}  // namespace platform
