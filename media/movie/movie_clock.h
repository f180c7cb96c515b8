// The clock that paces a movie, in ticks: the position of its sound, a 60 Hz event, or the system time.
#pragma once

#include "media/movie/movie_audio.h"
#include "platform/clock.h"

class MovieClock {
public:
    // `audio` is null for a silent movie.
    MovieClock(const MovieAudio* audio, MovieClockMode wanted);
    MovieClock(const MovieClock&) = delete;
    MovieClock& operator=(const MovieClock&) = delete;
    ~MovieClock();

    // Falls back to the next best source when the wanted one does not run.
    void StartMovieClock(int64_t time);
    int64_t ReadMovieClock() const { return ReadSource() + offset_; }

private:
    int64_t ReadSource() const;

    const MovieAudio* audio_;
    MovieClockMode wanted_;
    MovieClockMode mode_ = MovieClockMode::SystemTime;
    platform::TimerId tickEvent_ = platform::TimerId::None;
    int64_t ticks_ = 0;
    int64_t offset_ = 0;
};
