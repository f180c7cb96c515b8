/*
 * Opens a movie in stages and owns what it needs while open. Open takes a copy of the settings,
 * ReadPreamble checks the file up to its frame index, the settings are completed from the header,
 * and a MovieState is built and preloaded; Play and Counts then pass on to that state. The order
 * matters, since each stage relies on values that the one before has checked or filled in. Any
 * failure goes through Close, which returns the handle to its unopened condition but keeps the
 * MovieFile for another Open.
 */
#include "media/movie/movie_handle.h"

#include "media/digital_sound.h"
#include "media/movie/movie_state.h"

namespace {

constexpr size_t LargestCodebook = 1 << 20;

void FillIn(int& value, int automatic) {
    if (value == MovieConfig::Automatic) value = automatic;
}

// Block sizes and the frame rate are divisors later on. A file whose index comes before any header
// fails here too, as the fields are still 0.
bool MakesSense(const MovieHeader& header) {
    return header.Width > 0 && header.Height > 0 && header.BlockWidth > 0 && header.BlockHeight > 0 &&
           header.FrameRate > 0;
}

// Reads all that is ahead of the first frame.
MovieResult ReadPreamble(MovieFile& file, MovieHeader& header) {
    const std::optional<MovieChunkHeader> form = ReadMovieChunkHeader(file);
    if (!form) return MovieResult::ReadFailed;
    if (form->Id != MovieChunk::Form || form->Size == 0) return MovieResult::NotAMovie;

    std::array<uint8_t, 4> type;
    if (!file.Read(type)) return MovieResult::ReadFailed;
    if (MovieChunk{ByteReader(type).BigU32()} != MovieChunk::FormType) return MovieResult::NotAMovie;

    while (const std::optional<MovieChunkHeader> chunk = ReadMovieChunkHeader(file)) {
        if (chunk->Id == MovieChunk::Header) {
            std::array<uint8_t, MovieHeader::Size> bytes;
            // The read below fills a fixed array, so the size must match exactly.
            if (chunk->Size != bytes.size()) return MovieResult::NotAMovie;
            if (!file.Read(bytes)) return MovieResult::ReadFailed;
            header = ReadMovieHeader(bytes);
            continue;
        }
        // The index is skipped too: it serves only for seeking.
        if (!file.Skip(chunk->PaddedSize())) return MovieResult::SeekFailed;
        // The index ends the preamble, leaving the file at the first frame's chunks.
        if (chunk->Id == MovieChunk::FrameIndex)
            return MakesSense(header) ? MovieResult::Ok : MovieResult::NotAMovie;
    }
    return MovieResult::ReadFailed;
}

void FillInPictureSettings(MovieConfig& config, const MovieHeader& header) {
    FillIn(config.BufferWidth, header.Width);
    FillIn(config.BufferHeight, header.Height);
    // Unlike the buffer sizes, rates of 0 or below also count as automatic.
    if (config.FrameRate <= 0) config.FrameRate = header.FrameRate;
    if (config.DrawRate <= 0) config.DrawRate = header.FrameRate;
    if (config.RetracePolarity == MovieConfig::Automatic) config.RetracePolarity = DetectRetracePolarity();
}

// Clears the sound option where there is nothing to hear. False when sound is wanted but cannot be had.
bool FillInSoundSettings(MovieConfig& config, const MovieHeader& header) {
    // First-version headers give both tracks the same format, so there the option is left as it
    // was.
    if (header.Version > 1 && !header.Tracks.Has(MovieTrack::Second))
        config.Options.Clear(MovieOption::SecondTrack);
    if (!header.Tracks.Has(MovieTrack::Main)) config.Options.Clear(MovieOption::Sound);
    if (!config.Options.Has(MovieOption::Sound)) return true;

    const bool shared = config.Options.Has(MovieOption::ShareSound);
    // Shared sound needs a card named by the caller. This is a failure, while a missing driver
    // below only makes the movie silent.
    if (config.SoundCard == NoSoundCard || (shared && config.SoundCard == MovieConfig::Automatic))
        return false;
    if (!shared) config.SoundDriver = GetSoundDriverHandle();
    if (config.SoundDriver == NoSoundDriver) {
        config.Options.Clear(MovieOption::Sound);
        return true;
    }

    const platform::SoundFormat format = MovieSoundFormat(header, config);
    if (!format.IsPlayable() || config.SoundBlockSize <= 0) return false;
    // Sound follows the chosen speed: 22050 Hz in a movie of 15 frames a second becomes 44100 when
    // it is played at 30. The 64-bit product cannot overflow.
    FillIn(config.SoundRate, static_cast<int>(int64_t{format.Rate} * config.FrameRate / header.FrameRate));

    // One block plays while the next is filled.
    const int leastRing = 2 * config.SoundBlockSize;
    // 22050 bytes a second give 33075 for a second and a half, rounded down to 16 blocks of 2048,
    // or 32768.
    FillIn(
        config.SoundRingSize,
        std::max(format.BytesPerSecond() * 3 / 2 / config.SoundBlockSize * config.SoundBlockSize, leastRing));
    // A ring that the caller brings may be larger than SoundRingSize, but not smaller.
    return config.SoundRate > 0 && config.SoundRingSize >= leastRing &&
           (config.SoundRing.empty() || std::ssize(config.SoundRing) >= config.SoundRingSize);
}

}  // namespace

MovieHandle::MovieHandle() = default;

MovieHandle::~MovieHandle() {
    Close();
}

void MovieHandle::SetIoCallback(std::unique_ptr<MovieFile> file) {
    // Closing must come first, while the old file still exists.
    Close();
    file_ = std::move(file);
}

MovieResult MovieHandle::Open(std::string_view name, const MovieConfig& config) {
    Close();
    fileOpen_ = file_ && file_->Open(name);
    if (!fileOpen_) return MovieResult::CannotOpen;

    config_ = config;
    const MovieResult result = Prepare();
    if (result != MovieResult::Ok) Close();
    return result;
}

MovieResult MovieHandle::Prepare() {
    if (const MovieResult result = ReadPreamble(*file_, header_); result != MovieResult::Ok) return result;
    // Checked before the state is built, so a header with huge counts is refused before codebook
    // buffers are made for it.
    if (CodebookAreaSize(header_) > LargestCodebook) return MovieResult::OutOfMemory;

    FillInPictureSettings(config_, header_);
    if (!MovieScreen::Fits(header_, config_)) return MovieResult::NotAMovie;
    if (!FillInSoundSettings(config_, header_)) return MovieResult::SoundFailed;

    state_ = std::make_unique<MovieState>(*file_, header_, config_);
    return state_->Preload() ? MovieResult::Ok : MovieResult::ReadFailed;
}

MovieResult MovieHandle::Play(MoviePlay mode) {
    return state_ ? state_->Play(mode) : MovieResult::Ended;
}

void MovieHandle::Close() {
    // The state was built on the file, header and settings, so it goes before they are closed or
    // reset.
    state_.reset();
    if (fileOpen_) file_->Close();
    fileOpen_ = false;
    config_ = {};
    header_ = {};
}

MovieCounts MovieHandle::Counts() const {
    return state_ ? state_->Counts() : MovieCounts();
}
