// A movie's sound: one endless voice that runs over a ring, block by block, while the loader fills the
// ring behind it. How far it has come is the movie's best clock.
#pragma once

#include "media/audio_codecs.h"
#include "media/movie/movie_config.h"
#include "media/movie/movie_format.h"
#include "media/sample_file.h"

// Of the track that the configuration picks.
platform::SoundFormat MovieSoundFormat(const MovieHeader& header, const MovieConfig& config);

// What the sound does when it finds no full block depends on this.
enum class MovieSupply : uint8_t {
    Behind,    // more is on its way: the last block is repeated, and the clock stands
    Waiting,   // no more can be loaded until the clock moves on
    Finished,  // there is no more
};

class MovieAudio {
public:
    MovieAudio(const MovieHeader& header, const MovieConfig& config);
    MovieAudio(const MovieAudio&) = delete;
    MovieAudio& operator=(const MovieAudio&) = delete;
    ~MovieAudio() { StopMovieAudio(); }

    // Decodes a sound chunk, once FillMovieAudioRing has made room for it. False when it is malformed.
    bool AddSound(Bytes chunk, SampleCoding coding);

    // Moves the pending sound into the ring. False while some of it has to wait.
    bool FillMovieAudioRing();

    void SetSupply(MovieSupply supply) { supply_ = supply; }

    // Goes on from where it was stopped. When there is nothing to play, no voice to be had or another
    // movie is heard, the sound is given up and all that arrives is thrown away.
    void StartMovieAudio();
    void StopMovieAudio();
    bool IsRunning() const { return platform::IsVoicePlaying(voice_); }

    int64_t TicksPlayed() const;
    int Underruns() const { return underruns_; }

private:
    Bytes MovieAudioBlockDone();
    Bytes TakeFromRing(size_t count);
    size_t PlayedOfPiece() const;

    platform::SoundFormat format_;
    int volume_;
    size_t blockSize_;
    AdpcmState adpcm_;
    ByteBuffer silence_;

    ByteBuffer pending_;
    ByteBuffer ownRing_;
    MutableBytes ring_;
    MovieSupply supply_ = MovieSupply::Behind;
    bool givenUp_ = false;

    // Counted in bytes from the movie's start.
    uint64_t filled_ = 0;
    uint64_t handedOver_ = 0;
    uint64_t released_ = 0;
    uint64_t clockBeforePiece_ = 0;

    platform::VoiceId voice_ = platform::VoiceId::None;
    Bytes piece_;
    uint64_t voiceBeforePiece_ = 0;
    bool repeating_ = false;
    int underruns_ = 0;
};
