/*
 * Resamples one voice and adds it to the mixer's sum. Each output frame moves phase_ on by the
 * source's rate, reads a source frame whenever that passes cardRate_, and blends the last two
 * read. Bytes are drawn one by one, so a sample may straddle two pieces.
 */
#include "platform/sound_voice.h"

#include <algorithm>

namespace platform {

Voice::Voice(VoiceId id, VoiceStart start, int cardRate)
    : id_(id),
      format_(start.Format),
      pan_(std::clamp(start.Pan, 0, 2 * CentrePan - 1)),
      piece_(start.FirstPiece),
      nextPiece_(std::move(start.NextPiece)),
      cardRate_(cardRate),
      phase_(cardRate) {
    SetVolume(start.Volume);
}

void Voice::SetVolume(int volume) {
    // Panning turns the far side down and leaves the near one alone.
    volume = std::clamp(volume, 0, LoudestVoice);
    // At pan 0x4000 the left gain is the full volume and the right one half of it.
    gain_.Left = volume * std::min(CentrePan, 2 * CentrePan - pan_) / CentrePan;
    gain_.Right = volume * std::min(CentrePan, pan_) / CentrePan;
}

void Voice::MixInto(std::span<MixedFrame> mix) {
    const auto between = [this](int from, int to) {
        return from + static_cast<int>(int64_t{to - from} * phase_ / cardRate_);
    };
    for (MixedFrame& frame : mix) {
        // phase_ starts at cardRate_, so the first output frame already reads a source frame. From
        // 22050 to 44100, output falls by turns halfway between two source frames and on the later
        // one.
        for (phase_ += format_.Rate; phase_ > cardRate_; phase_ -= cardRate_) {
            from_ = to_;
            to_ = ReadFrame();
        }
        if (ended_) return;
        frame.Left += between(from_.Left, to_.Left) * gain_.Left / LoudestVoice;
        frame.Right += between(from_.Right, to_.Right) * gain_.Right / LoudestVoice;
    }
}

uint8_t Voice::ReadByte() {
    if (piece_.empty() && nextPiece_ && !ended_) piece_ = nextPiece_();
    if (piece_.empty()) {
        ended_ = true;
        return 0;
    }
    const uint8_t byte = piece_.front();
    piece_ = piece_.subspan(1);
    ++bytesPlayed_;
    return byte;
}

int Voice::ReadSample() {
    // A step of an 8-bit sample is as loud as this many steps of a 16-bit one.
    constexpr int ByteSampleStep = 256;

    // Read in a statement of its own, since the operands of | below have no fixed order.
    const int first = ReadByte();
    if (format_.Bits == 8) return (first - format_.SilentByte()) * ByteSampleStep;
    return static_cast<int16_t>(first | ReadByte() << 8);
}

MixedFrame Voice::ReadFrame() {
    const int left = ReadSample();
    return {.Left = left, .Right = format_.Sides == 2 ? ReadSample() : left};
}

}  // namespace platform
