// One playing sample or stream. It is decoded just ahead of the mixer into two buffers: while one
// plays, the maintenance event fills the other.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "media/audio_stream.h"
#include "media/sample_decoder.h"
#include "platform/sound.h"

class SampleTracker {
public:
    // The mixer calls back to a playing tracker, so it must stay where it is.
    SampleTracker() = default;
    SampleTracker(const SampleTracker&) = delete;
    SampleTracker& operator=(const SampleTracker&) = delete;

    // False for a sample that is damaged or empty, or when the mixer has no voice left.
    bool StartSample(Bytes sample, int priority, int volume, int pan);
    void StartStream(std::shared_ptr<AudioStream> stream, int volume, bool preload);

    void Halt();
    void Fade(int ticks);

    // Makes an idle tracker forget what it played last.
    void Prepare();

    // From the 60 Hz event: decodes the next piece, and steps the fade.
    void Maintain();

    // From the main loop: reads for the stream, and ends a fade that has reached silence.
    void Service();

    // Tells the mixer the volume, which for a stream is scaled by StreamVolume.
    void ApplyVolume();

    bool IsPlaying() const { return preloading_ || platform::IsVoicePlaying(voice_); }
    bool IsPlaying(Bytes sample) const { return sample_ && sample_ == sample.data() && IsPlaying(); }
    bool IsStreamTracker() const { return streamTracker_; }
    int Priority() const { return priority_; }

    static inline int StreamVolume = 255;

    // Whether an idle stream tracker has been passed over since a stream last began to sound.
    static inline bool StreamTrackerSkipped = false;

private:
    static constexpr size_t PieceSize = 4096;

    void FillStream(bool gradually);
    bool StartVoice(platform::SoundFormat format, int pan);
    void DecodeWaitingPiece();
    Bytes TakeWaitingPiece();
    int MixerVolume() const;

    const uint8_t* sample_ = nullptr;
    std::shared_ptr<AudioStream> stream_;
    std::optional<SampleDecoder> decoder_;
    bool streamTracker_ = false;  // stays set after the stream has ended
    bool preloading_ = false;

    std::array<std::array<uint8_t, PieceSize>, 2> buffers_{};
    size_t waitingBuffer_ = 0;
    size_t waitingSize_ = 0;
    bool refillRequested_ = false;

    platform::VoiceId voice_ = platform::VoiceId::None;
    int priority_ = 0;
    int level_ = 0;  // the volume times 128, for smooth fades
    int fadeStep_ = 0;
};
