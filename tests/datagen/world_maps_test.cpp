// The world maps of both sides, read back as the game shows them: the continents' animations, the click
// maps under them and the countries' shapes.
#include <gmock/gmock.h>

#include <set>

#include "core/picture.h"
#include "graphics/delta_anim.h"
#include "graphics/shape_set.h"
#include "simulation/scenario/campaign_map.h"
#include "tests/support/served_files.h"
#include "tools/datagen/screens/screen_art.h"

namespace datagen {
namespace {

struct MapFiles {
    std::string_view Animation;
    std::string_view ClickMap;
};

// The names of the final maps' animations come from the edition, while the click maps are the same
// in both. The result holds views, so the edition has to outlive it.
MapFiles FilesOf(const Edition& edition, const Crossroads& crossroads) {
    const bool first = crossroads.Side == HouseId::GoodGuy;
    if (crossroads.IsFinalMap()) {
        return first ? MapFiles{edition.Screens.FirstSideFinalMap, "CLICK_EB.CPS"}
                     : MapFiles{edition.Screens.SecondSideFinalMap, "CLICK_SA.CPS"};
    }
    return first ? MapFiles{"EUROPE.DLT", "CLICK_E.CPS"} : MapFiles{"AFRICA.DLT", "CLICK_A.CPS"};
}

// Builds the maps and serves them by name, because the game's own loading functions take a file
// name and not bytes. An object has to exist while those functions are called.
class WorldMaps {
public:
    explicit WorldMaps(const Edition& edition) : edition_(edition), build_(KORVANE_DATA_SOURCES, edition) {
        AddWorldMaps(build_);
        const std::string_view names[] = {"EUROPE.DLT",
                                          "AFRICA.DLT",
                                          edition.Screens.FirstSideFinalMap,
                                          edition.Screens.SecondSideFinalMap,
                                          "CLICK_E.CPS",
                                          "CLICK_A.CPS",
                                          "CLICK_EB.CPS",
                                          "CLICK_SA.CPS",
                                          "COUNTRYE.SHP",
                                          "COUNTRYA.SHP"};
        for (const std::string_view name : names)
            served_.Add(name, build_.Files().Find(Archive::General, name));
    }

    // The screen while the game waits for the player to choose.
    ByteBuffer Choosing(const Crossroads& crossroads) const {
        MemoryCanvas screen(ScreenWidth, ScreenHeight);
        const DeltaAnimHandle animation = OpenFrameDeltaFile(FilesOf(edition_, crossroads).Animation, {});
        // The last frame of the blinking loop: with a LoopFrame of 20 and 4 blinking frames it
        // would be frame 23.
        EXPECT_TRUE(DrawDeltaAnimFrame(animation, screen, crossroads.LoopFrame + BlinkFrameCount - 1));
        return {screen.Data().begin(), screen.Data().end()};
    }

    ByteBuffer ClickMap(const Crossroads& crossroads) const {
        ByteBuffer map(ScreenWidth * ScreenHeight);
        // A picture that unpacks to less than a full screen fails here.
        EXPECT_EQ(LoadPackedPicture(FilesOf(edition_, crossroads).ClickMap, map), map.size());
        return map;
    }

    // Where the game draws the country, once it is chosen.
    std::vector<Point> CountryOf(const Crossroads& crossroads, int country) const {
        const Bytes shapes =
            CachedFileData(crossroads.Side == HouseId::GoodGuy ? "COUNTRYE.SHP" : "COUNTRYA.SHP");
        const int width = ShapeSetFrameWidth(shapes);
        const int height = ShapeSetFrameHeight(shapes);
        ByteBuffer pixels(width * height);
        EXPECT_NE(UnpackShapeFrame(shapes, country, pixels), 0u);
        const Point centre = CountryCentre(crossroads.Side, country);
        std::vector<Point> points;
        for (int index = 0; index < std::ssize(pixels); ++index) {
            if (pixels[index] == 0) continue;
            points.push_back({centre.X - width / 2 + index % width, centre.Y - height / 2 + index / width});
        }
        return points;
    }

private:
    const Edition& edition_;
    // Members are destroyed in reverse order, so the served files go before the build they were
    // taken from.
    Build build_;
    ServedFiles served_;
};

bool IsShimmer(uint8_t colour) {
    return colour >= FirstShimmerColour && colour <= LastShimmerColour;
}

std::string NameOf(const Crossroads& crossroads) {
    return (crossroads.Side == HouseId::GoodGuy ? "first side, mission " : "second side, mission ") +
           std::to_string(crossroads.Mission) +
           (crossroads.WonDirection == Direction::East ? " east" : " west");
}

TEST(StarterWorldMaps, StripeEachChoiceUpToAnOutlineAlongItsEdgeAndNothingElse) {
    for (const Edition* edition : {&FrenchEdition, &GermanEdition}) {
        const WorldMaps maps(*edition);
        for (const Crossroads& crossroads : RegionChoiceTable()) {
            SCOPED_TRACE(NameOf(crossroads));
            const ByteBuffer screen = maps.Choosing(crossroads);
            const ByteBuffer clicks = maps.ClickMap(crossroads);
            // The bounds are tested ahead of the lookup, so a neighbour beyond the screen counts
            // as not picked and a country that touches the border has its edge there.
            const auto picks = [&](const RegionChoice& choice, int x, int y) {
                return x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight &&
                       choice.Accepts(clicks[y * ScreenWidth + x]);
            };
            int strayStripes = 0;
            int stripesOnTheEdge = 0;
            int unstriped = 0;
            std::set<uint8_t> outline;
            for (int y = 0; y < ScreenHeight; ++y) {
                for (int x = 0; x < ScreenWidth; ++x) {
                    const uint8_t shown = screen[y * ScreenWidth + x];
                    const auto choices = crossroads.Choices();
                    // The first choice that accepts the colour under the pixel takes it. A pixel
                    // that no choice accepts must not shimmer, or the player would be shown
                    // stripes where a click does nothing.
                    const auto choice = std::ranges::find_if(
                        choices, [&](const RegionChoice& each) { return picks(each, x, y); });
                    if (choice == choices.end()) {
                        strayStripes += IsShimmer(shown);
                        continue;
                    }
                    // A pixel is on the edge if one of its four direct neighbours is not picked by
                    // the same choice. Where two choices touch, both sides are therefore edges and
                    // have to carry the outline.
                    const bool edge = !picks(*choice, x - 1, y) || !picks(*choice, x + 1, y) ||
                                      !picks(*choice, x, y - 1) || !picks(*choice, x, y + 1);
                    if (edge) {
                        stripesOnTheEdge += IsShimmer(shown);
                        // The colours along the edges of all choices on this map are gathered in
                        // one set, so it also catches two choices outlined in different colours.
                        outline.insert(shown);
                    } else {
                        unstriped += !IsShimmer(shown);
                    }
                }
            }
            EXPECT_EQ(strayStripes, 0);
            EXPECT_EQ(stripesOnTheEdge, 0);
            EXPECT_EQ(unstriped, 0);
            // Also fails when the set is empty. Without that, a click map that accepts nothing
            // would pass, since the last two counts would stay at 0.
            EXPECT_EQ(outline.size(), 1u);
        }
    }
}

// A country that one map offers twice is split between the two choices, with nothing left over between them.
TEST(StarterWorldMaps, TwoChoicesIntoOneCountryShareAllOfIt) {
    const WorldMaps maps(FrenchEdition);
    int shared = 0;
    for (const Crossroads& crossroads : RegionChoiceTable()) {
        // CountryOf picks its shapes by side alone, while a final map has an animation and a click
        // map of its own.
        if (crossroads.IsFinalMap()) continue;
        SCOPED_TRACE(NameOf(crossroads));
        const ByteBuffer clicks = maps.ClickMap(crossroads);
        const auto choices = crossroads.Choices();
        for (const RegionChoice& choice : choices) {
            // Countries offered once have no split to check.
            if (std::ranges::count(choices, choice.Country, &RegionChoice::Country) < 2) continue;
            // Compares addresses to go on only with the first choice for this country, so a
            // country with two choices is checked and counted once.
            if (&choice != &*std::ranges::find(choices, choice.Country, &RegionChoice::Country)) continue;
            ++shared;
            int unoffered = 0;
            for (const Point at : maps.CountryOf(crossroads, choice.Country)) {
                const uint8_t colour = clicks[at.Y * ScreenWidth + at.X];
                // A point passes if at least one of the choices for this country accepts its
                // colour. If one choice accepts 10 and the other 11, a point of colour 12 lies
                // between them and is counted, even if a choice for another country accepts it.
                unoffered += std::ranges::none_of(choices, [&](const RegionChoice& each) {
                    return each.Country == choice.Country && each.Accepts(colour);
                });
            }
            EXPECT_EQ(unoffered, 0) << "country " << choice.Country;
        }
    }
    // Makes sure that the conditions above let enough countries through; with none found the loop
    // would pass without checking a point.
    EXPECT_GT(shared, 5);
}

}  // namespace
}  // namespace datagen
