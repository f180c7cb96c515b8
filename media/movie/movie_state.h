// An open movie and its play loop: frames are loaded while earlier ones are shown, the clock says when
// each is due, and late ones are dropped within limits.
#pragma once

#include "media/movie/movie_clock.h"
#include "media/movie/movie_handle.h"
#include "media/movie/movie_screen.h"

class MovieState {
public:
    // The configuration has been filled in and checked.
    MovieState(MovieFile& file, const MovieHeader& header, const MovieConfig& config);

    // Fills the frame ring. False when the file is damaged.
    bool Preload();

    MovieResult Play(MoviePlay mode);
    MovieCounts Counts() const;

private:
    enum class Phase : uint8_t { Opened, Playing, Paused, Ended };

    void Start(int64_t time);
    void Halt(Phase phase);
    MovieResult Step();
    bool LoadFrame();
    MovieResult DiscardFrame();
    MovieResult DrawFrame();
    MovieResult PaceMovieFrame();
    MovieResult DropLateFrames(int64_t dueFrame);
    bool CallerStops(Bytes buffer, int frame) const;

    const MovieConfig& config_;
    std::unique_ptr<MovieAudio> audio_;
    MovieClock clock_;
    MovieLoader loader_;
    MovieScreen screen_;

    Phase phase_ = Phase::Opened;
    bool allLoaded_ = false;
    int64_t resumeTime_ = 0;
    int64_t lastDrawTime_ = 0;
    int lastDrawn_ = 0;
    MovieCounts counts_;
};
