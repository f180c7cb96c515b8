// The title cards that stand in for movies, the briefings' among them, read back as the game plays them.
#include <gmock/gmock.h>

#include "graphics/colours.h"
#include "graphics/surface.h"
#include "media/movie/movie_handle.h"
#include "tests/support/memory_movie_file.h"
#include "tools/datagen/art/colours.h"
#include "tools/datagen/steps.h"

namespace datagen {
namespace {

// A card is still, so its first frame shows all of it.
ByteBuffer FirstPicture(Bytes movie) {
    ByteBuffer picture(ScreenWidth * ScreenHeight);
    MovieHandle player;
    player.SetIoCallback(std::make_unique<MemoryMovieFile>(ByteBuffer(movie.begin(), movie.end())));
    const MovieConfig config = {.OnFrame = [](Bytes, int) { return true; },
                                .VideoMode = 0,
                                .RetracePolarity = 0,
                                .DrawBuffer = picture,
                                .Options = MovieOption::SingleStep};
    EXPECT_EQ(player.Open("CARD.KFM", config), MovieResult::Ok);
    EXPECT_EQ(player.Play(), MovieResult::Ended);
    return picture;
}

bool IsLettering(uint8_t colour) {
    return colour == WhiteColour ||
           (colour >= HouseColours.First && colour < HouseColours.First + HouseColours.Count);
}

bool IsStar(uint8_t colour) {
    return colour >= Greys.First && colour < Greys.First + Greys.Count;
}

// Round the heading and the lines of text, and a few pixels beyond, where a star would still read as one
// of their marks.
Rect LetteringBox(Bytes picture) {
    constexpr int Reach = 3;
    int left = ScreenWidth;
    int top = ScreenHeight;
    int right = 0;
    int bottom = 0;
    for (int index = 0; index < std::ssize(picture); ++index) {
        if (!IsLettering(picture[index])) continue;
        const int x = index % ScreenWidth;
        const int y = index / ScreenWidth;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    return {left - Reach, top - Reach, right - left + 2 * Reach, bottom - top + 2 * Reach};
}

TEST(StarterCards, KeepTheirStarsAwayFromTheirLettering) {
    for (const Edition* edition : {&FrenchEdition, &GermanEdition}) {
        Build build(KORVANE_DATA_SOURCES, *edition);
        AddScenarios(build);
        AddMovies(build);
        ASSERT_THAT(build.Problems(), testing::IsEmpty());
        const std::vector<std::string> cards = build.Files().Names(Archive::Movies);
        int starsAside = 0;
        for (const std::string& card : cards) {
            const ByteBuffer picture = FirstPicture(build.Files().Find(Archive::Movies, card));
            const Rect lettering = LetteringBox(picture);
            int starsAmongLetters = 0;
            for (int index = 0; index < std::ssize(picture); ++index) {
                if (!IsStar(picture[index])) continue;
                const bool among = lettering.Contains(index % ScreenWidth, index / ScreenWidth);
                starsAmongLetters += among;
                starsAside += !among;
            }
            EXPECT_EQ(starsAmongLetters, 0) << card;
        }
        EXPECT_GT(cards.size(), 50u);
        EXPECT_GT(starsAside, 20 * std::ssize(cards));  // the sky keeps a good share of its 60
    }
}

}  // namespace
}  // namespace datagen
