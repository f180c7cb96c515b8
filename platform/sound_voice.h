// One voice of the mixer: reads its pieces, and converts them to the card's rate and to 16-bit stereo.
#pragma once

#include "platform/sound.h"

namespace platform {

// Wider than a sample, so that voices can be added up before they are clipped.
struct MixedFrame {
    int Left = 0;
    int Right = 0;
};

class Voice {
public:
    Voice(VoiceId id, VoiceStart start, int cardRate);

    // Adds the voice's next frames.
    void MixInto(std::span<MixedFrame> mix);

    void SetVolume(int volume);
    VoiceId Id() const { return id_; }
    bool HasEnded() const { return ended_; }
    uint64_t BytesPlayed() const { return bytesPlayed_; }

private:
    uint8_t ReadByte();
    int ReadSample();
    MixedFrame ReadFrame();

    VoiceId id_;
    SoundFormat format_;
    int pan_;
    SoundPiece piece_;
    std::function<SoundPiece()> nextPiece_;
    MixedFrame gain_;
    uint64_t bytesPlayed_ = 0;
    bool ended_ = false;

    // The output lies between two source frames, phase_ / cardRate_ of the way.
    int cardRate_;
    int phase_;
    MixedFrame from_;
    MixedFrame to_;
};

}  // namespace platform
