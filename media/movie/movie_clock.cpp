/*
 * Gives movie time as the reading of one source plus an offset, so that changing the source on a
 * restart causes no jump. The sound must be started before StartMovieClock, which looks whether it
 * is running.
 */
#include "media/movie/movie_clock.h"

#include "core/ticks.h"

MovieClock::MovieClock(const MovieAudio* audio, MovieClockMode wanted) : audio_(audio), wanted_(wanted) {
    // Without this timer, a Best clock whose sound is not running falls through to the system
    // time.
    if (!audio || wanted == MovieClockMode::Tick)
        tickEvent_ = platform::StartTimer(TicksPerSecond, [this] { ++ticks_; });
}

MovieClock::~MovieClock() {
    platform::StopTimer(tickEvent_);
}

void MovieClock::StartMovieClock(int64_t time) {
    mode_ = wanted_ == MovieClockMode::Best ? MovieClockMode::Sound : wanted_;
    if (mode_ == MovieClockMode::Sound && !(audio_ && audio_->IsRunning())) mode_ = MovieClockMode::Tick;
    if (mode_ == MovieClockMode::Tick && tickEvent_ == platform::TimerId::None)
        mode_ = MovieClockMode::SystemTime;
    // Starting at time 100 with a source at 40 stores 60.
    offset_ = time - ReadSource();
}

int64_t MovieClock::ReadSource() const {
    switch (mode_) {
        case MovieClockMode::Sound: return audio_->TicksPlayed();
        case MovieClockMode::Tick: return ticks_;
        default: return platform::Now() * TicksPerSecond / std::chrono::seconds(1);
    }
}
