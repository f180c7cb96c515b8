/*
 * Plays a short film, written by the fixture, and judges each playing by two things: the ticks
 * that the call took and the one colour that fills the screen afterwards. The film is built before
 * each test; the tests then vary the escape key, the setting that permits it, the ending asked for
 * and the type of game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ticks.h"
#include "graphics/keyboard.h"
#include "graphics/surface.h"
#include "graphics/video_mode.h"
#include "shell/screens/movies.h"
#include "tests/support/game_folder.h"
#include "tests/support/test_screen.h"
#include "tools/formats/movie_writer.h"
#include "world/game_state.h"

namespace {

constexpr int FrameRate = 15;
constexpr int Frames = 45;  // three seconds
// Not 0, so that the film's last picture can be told from a black screen.
constexpr uint8_t FilmColour = 9;

class Movies : public testing::Test {
protected:
    Movies() {
        formats::MovieWriter writer(ScreenWidth, ScreenHeight, FrameRate);
        writer.SetPalette(ByteBuffer(MoviePaletteSize, 63));  // all white
        for (int frame = 0; frame < Frames; ++frame)
            writer.AddFrame(ByteBuffer(ScreenWidth * ScreenHeight, FilmColour));
        folder_.Write("FILM.KFM", writer.Build());
    }

    // Gives the ticks that it took.
    int Play(AfterMovie after) {
        const platform::Duration start = platform::Now();
        PlayMovie("FILM", ThemeId::None, after);
        // Multiplied before the division, so that parts of a second count; a part of a tick is
        // dropped.
        return static_cast<int>((platform::Now() - start) * TicksPerSecond / std::chrono::seconds(1));
    }

    static bool ScreenIs(uint8_t colour) {
        const Bytes screen = platform::VideoWindow().first(ScreenWidth * ScreenHeight);
        return std::ranges::all_of(screen, [colour](uint8_t pixel) { return pixel == colour; });
    }

    TestScreen machine_;  // ticking, as the game is, whatever an earlier test left running
    GameFolder folder_;
    ScopedValue<bool> escape_{MovieEscapeAllowed, true};
};

constexpr int WholeFilm = Frames * TicksPerSecond / FrameRate;

TEST_F(Movies, PlayToTheEndAndKeepTheirLastPictureWhenAsked) {
    // One frame's time is let off, since 45 frames have just 44 gaps between them.
    EXPECT_GE(Play(AfterMovie::KeepPicture), WholeFilm - TicksPerSecond / FrameRate);
    EXPECT_TRUE(ScreenIs(FilmColour));
    Play(AfterMovie::GoBlack);
    EXPECT_TRUE(ScreenIs(0));
}

TEST_F(Movies, EscapeCutsOneShortAndAlwaysLeavesTheScreenBlack) {
    machine_.Feed("wait 30\nkey escape");
    EXPECT_LT(Play(AfterMovie::KeepPicture), WholeFilm / 2);
    EXPECT_TRUE(ScreenIs(0));
}

TEST_F(Movies, EscapeDoesNothingWhileItIsNotAllowed) {
    MovieEscapeAllowed = false;
    machine_.Feed("wait 30\nkey escape");
    EXPECT_GE(Play(AfterMovie::KeepPicture), WholeFilm - TicksPerSecond / FrameRate);
    EXPECT_TRUE(ScreenIs(FilmColour));
}

TEST_F(Movies, NoneIsPlayedInALinkedGame) {
    const ScopedValue<GameMode> linked(GameType, GameMode::Network);
    // Painted beforehand, so that a call that only turned the screen black, as asked, would be
    // caught even if it took no time.
    std::ranges::fill(platform::VideoWindow().first(ScreenWidth * ScreenHeight), FilmColour);
    EXPECT_EQ(Play(AfterMovie::GoBlack), 0);
    EXPECT_TRUE(ScreenIs(FilmColour));
}

}  // namespace
