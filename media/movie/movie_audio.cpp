/*
 * Decodes sound chunks into pending_, copies them into a ring as room appears, and feeds the ring
 * to a voice that asks for each further piece through MovieAudioBlockDone. Three growing byte
 * counts keep the ring in order: released_ never passes handedOver_, which never passes filled_.
 * Bytes between released_ and filled_ must not be overwritten. Played bytes also drive the clock,
 * except while a piece is repeated.
 */
#include "media/movie/movie_audio.h"

#include "core/ticks.h"

namespace {

constexpr int SilencesPerSecond = 15;

// Shared by all movies: while this voice plays, another movie that starts gives up its sound.
platform::VoiceId LatestMovieVoice = platform::VoiceId::None;

}  // namespace

platform::SoundFormat MovieSoundFormat(const MovieHeader& header, const MovieConfig& config) {
    return config.Options.Has(MovieOption::SecondTrack) ? header.SecondSound : header.MainSound;
}

MovieAudio::MovieAudio(const MovieHeader& header, const MovieConfig& config)
    : format_(MovieSoundFormat(header, config)),
      volume_(std::clamp(config.Volume, 0, 255) * 128),
      blockSize_(config.SoundBlockSize),
      adpcm_(MovieAdpcmState(format_)),
      ring_(config.SoundRing) {
    format_.Rate = config.SoundRate;
    silence_.assign((format_.Rate / SilencesPerSecond + 1) * format_.BytesPerFrame(), format_.SilentByte());

    // A ring of whole blocks lets each block lie in one stretch, never split across the ring's
    // end.
    const size_t ringSize = config.SoundRingSize / blockSize_ * blockSize_;
    if (ring_.empty()) {
        ownRing_.resize(ringSize);
        ring_ = ownRing_;
    }
    ring_ = ring_.first(ringSize);
}

bool MovieAudio::AddSound(Bytes chunk, SampleCoding coding) {
    if (coding == SampleCoding::Adpcm) {
        // Each byte holds two 4-bit codes, so 100 bytes become 200 at 8 bits and 400 at 16.
        pending_.resize(chunk.size() * format_.Bits / 4);
        DecodeAdpcmBlock(adpcm_, chunk, pending_);
    } else if (coding == SampleCoding::Delta) {
        ByteReader reader(chunk);
        const size_t unpackedSize = reader.U16();
        const Bytes packed = reader.Take(reader.U16());
        if (!reader.Ok()) return false;
        pending_.resize(unpackedSize);
        // Equal sizes mean that the block was stored as it is.
        if (packed.size() == unpackedSize) {
            std::ranges::copy(packed, pending_.begin());
        } else {
            DecodeDeltaBlock(packed, pending_);
        }
    } else {
        pending_.assign(chunk.begin(), chunk.end());
    }
    FillMovieAudioRing();
    return true;
}

bool MovieAudio::FillMovieAudioRing() {
    // Dropping the sound makes this return true, so the loader is not held up by a ring that
    // nobody empties.
    if (givenUp_) pending_.clear();
    while (!pending_.empty() && filled_ - released_ < ring_.size()) {
        const size_t position = filled_ % ring_.size();
        // The smaller of the free space and the stretch up to the ring's end; a second pass goes
        // on from the ring's start.
        const size_t room = ring_.size() - std::max<size_t>(filled_ - released_, position);
        const size_t count = std::min(pending_.size(), room);
        std::copy_n(pending_.begin(), count, &ring_[position]);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(count));
        filled_ += count;
    }
    return pending_.empty();
}

void MovieAudio::StartMovieAudio() {
    if (IsRunning() || givenUp_) return;
    if (filled_ > 0 && !platform::IsVoicePlaying(LatestMovieVoice)) {
        // After a stop, piece_ still holds the unplayed rest and is played first.
        if (handedOver_ == 0) piece_ = TakeFromRing(std::min<size_t>(filled_, blockSize_));
        voiceBeforePiece_ = 0;
        voice_ = platform::StartVoice({
            .Format = format_,
            .Volume = volume_,
            .FirstPiece = piece_,
            .NextPiece = [this] { return MovieAudioBlockDone(); },
        });
        LatestMovieVoice = voice_;
    }
    givenUp_ = !IsRunning();
}

void MovieAudio::StopMovieAudio() {
    if (!IsRunning()) return;
    const size_t played = PlayedOfPiece();
    if (!repeating_) clockBeforePiece_ += played;
    piece_ = piece_.subspan(played);
    platform::StopVoice(voice_);
}

Bytes MovieAudio::MovieAudioBlockDone() {
    voiceBeforePiece_ += piece_.size();
    if (!repeating_) clockBeforePiece_ += piece_.size();

    // A short piece leaves handedOver_ inside a block, and the next may only reach that block's
    // end. With blocks of 2048 and 5000 bytes handed over, 1144 remain.
    const size_t restOfBlock = blockSize_ - handedOver_ % blockSize_;
    const size_t ready = std::min<size_t>(filled_ - handedOver_, restOfBlock);
    repeating_ = ready < restOfBlock && supply_ == MovieSupply::Behind;
    if (repeating_) {
        ++underruns_;
        if (piece_.empty()) piece_ = silence_;
    } else if (ready > 0) {
        piece_ = TakeFromRing(ready);
    } else {
        // The picture has outlasted its sound, and only a running clock can get it any further. Each
        // silence must be asked for anew, or a stalled game would leave the sound behind for good.
        piece_ = silence_;
        if (supply_ == MovieSupply::Waiting) supply_ = MovieSupply::Behind;
    }
    return piece_;
}

Bytes MovieAudio::TakeFromRing(size_t count) {
    // The voice is done with the previous piece only now, so only now may its bytes be
    // overwritten.
    released_ = handedOver_;
    handedOver_ += count;
    return ring_.subspan(released_ % ring_.size(), count);
}

size_t MovieAudio::PlayedOfPiece() const {
    return IsRunning() ? platform::VoiceBytesPlayed(voice_) - voiceBeforePiece_ : 0;
}

// At 22050 Hz, 8 bits and one side, 11025 bytes are half a second.
int64_t MovieAudio::TicksPlayed() const {
    const uint64_t bytes = clockBeforePiece_ + (repeating_ ? 0 : PlayedOfPiece());
    return static_cast<int64_t>(bytes / format_.BytesPerFrame() * TicksPerSecond / format_.Rate);
}
