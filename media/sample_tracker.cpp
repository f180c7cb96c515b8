/*
 * Plays one sound at a time through a mixer voice, taking it from a sample in memory or from a
 * stream that arrives in blocks. Both paths set up a decoder and meet in StartVoice; after that
 * the mixer's callback and Maintain share the two buffers, while Service does the reading and
 * releases the stream. Starting a sound leaves an earlier fade step in force, so Prepare must come
 * first.
 */
#include "media/sample_tracker.h"

#include "media/digital_sound.h"

namespace {

int LevelOf(int volume) {
    return std::clamp(volume, 0, FullVolume) * 128;
}

}  // namespace

bool SampleTracker::StartSample(Bytes sample, int priority, int volume, int pan) {
    const std::optional<SampleHeader> header = ReadSampleHeader(sample);
    if (!header) return false;
    const Bytes data = sample.subspan(SampleHeader::Size);
    // The stated size is cut to the bytes present: a StoredSize of 5000 with 4000 bytes after the
    // header gives 4000.
    decoder_.emplace(*header, data.first(std::min<size_t>(header->StoredSize, data.size())));
    sample_ = sample.data();
    priority_ = priority;
    level_ = LevelOf(volume);
    return StartVoice(header->Format, pan);
}

void SampleTracker::StartStream(std::shared_ptr<AudioStream> stream, int volume, bool preload) {
    stream_ = std::move(stream);
    streamTracker_ = true;
    // Counts as playing from here on, though no voice exists until the first block is in.
    preloading_ = true;
    priority_ = TopPriority;
    level_ = LevelOf(volume);
    FillStream(preload);
}

void SampleTracker::FillStream(bool gradually) {
    // A failed read asks for the disc, which stops the music: the stream must outlive that.
    const std::shared_ptr<AudioStream> stream = stream_;
    if (!stream->FillStream(gradually) || stream != stream_) return;
    preloading_ = false;
    StreamTrackerSkipped = false;

    // A stream plays to the end of its file, whatever size its header states.
    const Bytes firstBlock = stream->TakeBlock();
    const std::optional<SampleHeader> header = ReadSampleHeader(firstBlock);
    if (!header) return;
    decoder_.emplace(*header, firstBlock.subspan(SampleHeader::Size),
                     [this] { return stream_->TakeBlock(); });
    StartVoice(header->Format, 0);
}

bool SampleTracker::StartVoice(platform::SoundFormat format, int pan) {
    refillRequested_ = true;
    // Hands out buffer 0 or 1 and at once fills the other, so the mixer starts with two pieces
    // ready.
    const Bytes firstPiece = TakeWaitingPiece();
    if (firstPiece.empty()) return false;
    DecodeWaitingPiece();

    voice_ = platform::StartVoice({
        .Format = format,
        .Volume = MixerVolume(),
        .Pan = platform::CentrePan + (format.Sides == 1 ? std::clamp(pan, -FullPan, FullPan) : 0),
        .FirstPiece = firstPiece,
        .NextPiece = [this] { return TakeWaitingPiece(); },
    });
    return voice_ != platform::VoiceId::None;
}

void SampleTracker::DecodeWaitingPiece() {
    // Without this test a second call would overwrite a piece not yet played.
    if (!refillRequested_) return;
    refillRequested_ = false;
    waitingSize_ = decoder_->DecodeAudioChunks(buffers_[waitingBuffer_]);
}

Bytes SampleTracker::TakeWaitingPiece() {
    // A piece of a very fast sample is over before the maintenance event comes round.
    DecodeWaitingPiece();
    const Bytes piece = Bytes(buffers_[waitingBuffer_]).first(waitingSize_);
    waitingBuffer_ = 1 - waitingBuffer_;
    refillRequested_ = true;
    return piece;
}

void SampleTracker::Halt() {
    if (!IsPlaying()) return;
    // The voice stops before the stream goes, because the decoder's callback uses stream_.
    platform::StopVoice(voice_);
    preloading_ = false;
    priority_ = 0;
    sample_ = nullptr;
    stream_.reset();
}

void SampleTracker::Prepare() {
    sample_ = nullptr;
    stream_.reset();
    streamTracker_ = false;
    fadeStep_ = 0;
}

void SampleTracker::Fade(int ticks) {
    if (!IsPlaying()) return;
    if (ticks <= 0 || preloading_) {
        Halt();
    } else {
        // Adding 1 keeps the step above 0, which means no fade, and makes up for rounding: level
        // 12800 over 60 ticks steps by 214 and reaches 0 on the 60th.
        fadeStep_ = level_ / ticks + 1;
    }
}

void SampleTracker::Maintain() {
    if (!platform::IsVoicePlaying(voice_)) return;
    DecodeWaitingPiece();
    if (fadeStep_ == 0) return;
    level_ = std::max(level_ - fadeStep_, 0);
    ApplyVolume();
}

void SampleTracker::Service() {
    if (preloading_) {
        FillStream(true);
    } else if (!IsPlaying()) {
        stream_.reset();
    } else if (fadeStep_ != 0 && level_ == 0) {
        Halt();
    } else if (const std::shared_ptr<AudioStream> stream = stream_) {
        stream->StreamRefill();
    }
}

void SampleTracker::ApplyVolume() {
    platform::SetVoiceVolume(voice_, MixerVolume());
}

int SampleTracker::MixerVolume() const {
    // Divides first, so a level below 256 is silent.
    return level_ / 256 * (streamTracker_ ? StreamVolume : FullVolume);
}
