/*
 * Plays a movie in steps: each tries to load one frame, tops up the sound ring, and then shows,
 * drops or holds back the oldest frame by the clock. Play starts clock and sound when they aren't
 * running, and Halt stops the sound and notes where to resume. Once loading has ended, the movie
 * goes on until the frame ring is empty or the caller stops it. Ended is final: a later Play gives
 * Ended again.
 */
#include "media/movie/movie_state.h"

#include "core/ticks.h"
#include "platform/machine.h"

namespace {

// However late a movie is, it shows about this many frames for each second of its length.
constexpr int FewestDrawsPerSecond = 5;

bool IsWait(MovieResult result) {
    return result == MovieResult::NothingReady || result == MovieResult::BufferFull;
}

}  // namespace

// The clock and the loader take the raw pointer from audio_, so audio_ has to be declared before
// them: it is then built first and destroyed after them.
MovieState::MovieState(MovieFile& file, const MovieHeader& header, const MovieConfig& config)
    : config_(config),
      audio_(config.Options.Has(MovieOption::Sound) ? std::make_unique<MovieAudio>(header, config) : nullptr),
      clock_(audio_.get(), config.Clock),
      loader_(file, header, config, audio_.get()),
      screen_(header, config) {}

bool MovieState::Preload() {
    // A full sound ring uses up an attempt too, and a movie shorter than the frame ring ends the
    // loop early without failing.
    for (int attempt = 0; attempt < config_.FrameBuffers; ++attempt) {
        const MovieResult result = loader_.LoadMovieFrame();
        if (result == MovieResult::Ended) break;
        if (result != MovieResult::Ok && !IsWait(result)) return false;
    }
    return true;
}

MovieResult MovieState::Play(MoviePlay mode) {
    if (mode == MoviePlay::Stop || phase_ == Phase::Ended) {
        Halt(Phase::Ended);
        return MovieResult::Ended;
    }
    if (mode == MoviePlay::Pause) {
        Halt(Phase::Paused);
        return MovieResult::Paused;
    }

    if (phase_ != Phase::Playing) Start(resumeTime_);
    MovieResult result = Step();
    while (mode == MoviePlay::ToTheEnd && result != MovieResult::Ended) result = Step();
    if (result == MovieResult::Ended) Halt(Phase::Ended);
    return result;
}

void MovieState::Start(int64_t time) {
    if (audio_) audio_->StartMovieAudio();
    clock_.StartMovieClock(time);
    phase_ = Phase::Playing;
}

void MovieState::Halt(Phase phase) {
    // Read only while playing, so a second pause, or a stop after a pause, keeps the time noted
    // first.
    if (phase_ == Phase::Playing) resumeTime_ = clock_.ReadMovieClock();
    if (audio_) audio_->StopMovieAudio();
    phase_ = phase;
}

MovieResult MovieState::Step() {
    const bool loaded = LoadFrame();
    const MovieResult result = config_.Drawing.Has(MovieDrawFlag::LoadOnly) ? DiscardFrame() : DrawFrame();
    if (result == MovieResult::NothingReady && allLoaded_) return MovieResult::Ended;

    // After a load without a draw the next step follows at once, which helps to fill the ring.
    // platform::Idle is left for steps that did neither.
    if (result == MovieResult::Ok) {
        platform::IdleWithoutRest();
    } else if (result != MovieResult::Ended && !loaded) {
        platform::Idle();
    }
    return result;
}

bool MovieState::LoadFrame() {
    const MovieResult result = allLoaded_ ? MovieResult::Ended : loader_.LoadMovieFrame();
    if (result == MovieResult::NothingReady) ++counts_.RingWasFull;

    // A damaged movie shows what it has.
    allLoaded_ = result != MovieResult::Ok && !IsWait(result);

    if (audio_) {
        const bool allSoundInRing = audio_->FillMovieAudioRing();
        // Finished needs both, as the file may be read to its end while some sound has yet to
        // enter the ring. Waiting tells that loading is held up by a full frame ring.
        if (allLoaded_ && allSoundInRing) {
            audio_->SetSupply(MovieSupply::Finished);
        } else {
            audio_->SetSupply(result == MovieResult::NothingReady ? MovieSupply::Waiting
                                                                  : MovieSupply::Behind);
        }
    }
    return result == MovieResult::Ok;
}

MovieResult MovieState::DiscardFrame() {
    if (!loader_.NextFrame()) return MovieResult::NothingReady;
    loader_.ReleaseFrame();
    return MovieResult::Ok;
}

MovieResult MovieState::DrawFrame() {
    if (const MovieResult result = PaceMovieFrame(); result != MovieResult::Ok) return result;

    MovieFrame& frame = *loader_.NextFrame();
    const Bytes buffer = screen_.Show(frame);
    // The number is noted before the release, after which the loader may fill the frame's place
    // again.
    lastDrawn_ = frame.Number;
    ++counts_.Drawn;
    loader_.ReleaseFrame();
    return CallerStops(buffer, lastDrawn_) ? MovieResult::Ended : MovieResult::Ok;
}

MovieResult MovieState::PaceMovieFrame() {
    const MovieFrame* frame = loader_.NextFrame();
    if (!frame) return MovieResult::NothingReady;
    if (config_.Options.Has(MovieOption::SingleStep)) return MovieResult::Ok;

    const int64_t now = clock_.ReadMovieClock();
    // At 15 frames a second, two seconds on the clock make frame 30 due. A DrawRate other than
    // FrameRate spaces the drawing by time since the last draw instead.
    const int64_t dueFrame = now * config_.FrameRate / TicksPerSecond;
    const bool due = config_.DrawRate == config_.FrameRate
                         ? dueFrame >= frame->Number
                         : now - lastDrawTime_ >= TicksPerSecond / config_.DrawRate;
    if (!due) return MovieResult::NotDue;

    const MovieResult result =
        config_.Drawing.Has(MovieDrawFlag::NeverDrop) ? MovieResult::Ok : DropLateFrames(dueFrame);
    if (result == MovieResult::Ok) lastDrawTime_ = now;
    return result;
}

MovieResult MovieState::DropLateFrames(int64_t dueFrame) {
    while (MovieFrame* frame = loader_.NextFrame()) {
        // At 15 frames a second the widest gap is 15 / 5 = 3. With frame 10 drawn last and frame
        // 20 due, 11 and 12 are dropped unless they are key frames, and 13 is shown.
        const bool mustBeSeen =
            frame->IsKey || frame->Number - lastDrawn_ >= config_.FrameRate / FewestDrawsPerSecond;
        if (mustBeSeen || frame->Number >= dueFrame) return MovieResult::Ok;

        screen_.Drop(*frame);
        if (CallerStops({}, frame->Number)) return MovieResult::Ended;
        loader_.ReleaseFrame();
        ++counts_.Dropped;
    }
    return MovieResult::NothingReady;
}

bool MovieState::CallerStops(Bytes buffer, int frame) const {
    return config_.OnFrame && config_.OnFrame(buffer, frame);
}

MovieCounts MovieState::Counts() const {
    MovieCounts counts = counts_;
    counts.Loaded = loader_.FramesLoaded();
    counts.LargestFrame = loader_.LargestFrame();
    counts.SoundUnderruns = audio_ ? audio_->Underruns() : 0;
    return counts;
}
