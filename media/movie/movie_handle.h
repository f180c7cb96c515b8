// The movie player. Give a handle its file, open a movie, play it, close it; it can then be opened
// again. Several can be open at once, but only one at a time has sound.
#pragma once

#include <memory>

#include "media/movie/movie_config.h"
#include "media/movie/movie_file.h"
#include "media/movie/movie_format.h"

enum class MoviePlay : uint8_t { ToTheEnd, OneStep, Pause, Stop };

struct MovieCounts {
    int Loaded = 0;
    int Drawn = 0;
    int Dropped = 0;
    int RingWasFull = 0;
    int SoundUnderruns = 0;
    size_t LargestFrame = 0;  // bytes
};

class MovieState;

class MovieHandle {
public:
    static std::unique_ptr<MovieHandle> Create() { return std::make_unique<MovieHandle>(); }

    MovieHandle();
    ~MovieHandle();

    void SetIoCallback(std::unique_ptr<MovieFile> file);

    // Reads the header and the first few frames. A failure leaves the handle closed.
    MovieResult Open(std::string_view name, const MovieConfig& config = {});

    // Ended once the movie is over or stopped; one step otherwise tells what became of the next frame.
    MovieResult Play(MoviePlay mode = MoviePlay::ToTheEnd);

    void Close();

    bool IsOpen() const { return state_ != nullptr; }
    MovieCounts Counts() const;

    // With the automatic values filled in.
    const MovieConfig& Config() const { return config_; }

private:
    MovieResult Prepare();

    std::unique_ptr<MovieFile> file_;
    bool fileOpen_ = false;
    MovieConfig config_;
    MovieHeader header_;
    std::unique_ptr<MovieState> state_;
};
