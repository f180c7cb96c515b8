// How a movie is to be played: where it is drawn, at which rates, with which sound, and whom it tells.
#pragma once

#include <functional>

#include "core/bytes.h"
#include "core/enums.h"
#include "platform/display.h"

enum class MovieResult : int8_t {
    Ok = 0,
    Ended = -1,  // or stopped
    CannotOpen = -2,
    ReadFailed = -3,  // or a chunk is malformed
    SeekFailed = -5,
    NotAMovie = -6,
    OutOfMemory = -7,
    NothingReady = -8,
    NotDue = -9,
    BufferFull = -10,
    SoundFailed = -12,
    Paused = -13,
};

enum class MovieClockMode : int8_t { Best = -1, SystemTime = 1, Tick = 2, Sound = 3 };

enum class MovieDrawFlag : uint8_t {
    Buffered = 1,  // decode off the screen, then copy
    LoadOnly = 2,
    NeverDrop = 4,
};

// The corner of the buffer from which X and Y are measured, to the same corner of the picture.
enum class MoviePlacement : uint8_t { TopLeft, BottomRight, BottomLeft };

enum class MovieOption : uint16_t {
    Sound = 0x001,
    SingleStep = 0x002,  // frames are not paced
    KeepPalette = 0x008,
    SlowPalette = 0x010,
    ShareSound = 0x020,  // play through SoundDriver and SoundCard
    SecondTrack = 0x040,

    // These would need a font, and the player takes none: it skips both streams.
    Captions = 0x080,
    EventTexts = 0x100,
};

struct MovieConfig {
    // The player works such a value out when the movie is opened.
    static constexpr int Automatic = -1;

    void LoadDefaults() { *this = {}; }

    // After each frame that is shown or dropped; `buffer` is empty unless it was drawn into DrawBuffer.
    // True stops the movie.
    std::function<bool(Bytes buffer, int frame)> OnFrame;
    std::function<void(Bytes palette)> OnPalette;

    int VideoMode = platform::LinearMode;  // any other draws into DrawBuffer
    int RetracePolarity = Automatic;
    MutableBytes DrawBuffer;
    int BufferWidth = 320;
    int BufferHeight = 200;
    int X = Automatic;  // with Y: centred
    int Y = Automatic;
    MoviePlacement Placement = MoviePlacement::TopLeft;

    int FrameRate = Automatic;
    int DrawRate = Automatic;  // also for 0
    MovieClockMode Clock = MovieClockMode::Best;
    Flags<MovieDrawFlag> Drawing;
    Flags<MovieOption> Options = MovieOption::Sound;
    int FrameBuffers = 6;
    int CodebookBuffers = 3;

    MutableBytes SoundRing;         // empty: the player has its own
    int SoundRingSize = Automatic;  // a second and a half
    int SoundRate = Automatic;
    int Volume = 255;
    int SoundBlockSize = 2048;
    int SoundDriver = -1;
    int SoundCard = -1;
};
