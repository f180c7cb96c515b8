// The globe, the two continents with their final maps, and the satellite picture of the Order's ending.
#include <algorithm>
#include <utility>

#include "graphics/colours.h"
#include "graphics/surface.h"
#include "simulation/scenario/campaign_map.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/screens/atlas.h"
#include "tools/datagen/screens/screen_art.h"
#include "tools/formats/picture_writer.h"

namespace datagen {
namespace {

constexpr Ramp Neutral = Olives;
constexpr Ramp Chosen = Flames;  // stays bright in the dark palette

HouseId EnemyOf(HouseId side) {
    return side == HouseId::GoodGuy ? HouseId::BadGuy : HouseId::GoodGuy;
}

ByteBuffer PaletteBytes(const PaletteFile& palette) {
    return {palette.begin(), palette.end()};
}

// Dims all but the lettering and the chosen country.
ByteBuffer DarkPalette() {
    // Entries up to the end of Chosen keep their colours, so what is dimmed depends on how the
    // ramps are numbered: a ramp moved below Chosen would stay bright.
    PaletteFile palette = ScreenPalette();
    for (int entry = Chosen.First + Chosen.Count; entry < PaletteColourCount; ++entry) {
        SetColour(palette, entry, Lit(ColourAt(palette, entry), 80));
    }
    return PaletteBytes(palette);
}

// The continents.

std::vector<Rect> TextMargins(HouseId side, bool finalMap) {
    if (side == HouseId::GoodGuy) return {{0, 0, 108, 21}, {0, 158, 121, 30}};
    return {{204, 0, 116, 21}, {0, 158, 121, 30}, finalMap ? Rect{199, 158, 121, 20} : Rect{}};
}

std::vector<const Crossroads*> RoadsOf(HouseId side) {
    // The pointers lead into the table and keep its order. That order matters: callers take the
    // last one for the side's last mission before the final map, and Fronts lets later entries
    // paint over earlier ones.
    std::vector<const Crossroads*> roads;
    for (const Crossroads& each : RegionChoiceTable()) {
        if (each.Side == side && !each.IsFinalMap()) roads.push_back(&each);
    }
    return roads;
}

Atlas ContinentOf(HouseId side) {
    // The second side's last shape stands for no country.
    std::vector<Province> provinces(CountryShapeCount - (side == HouseId::BadGuy));
    // Here a province has the same number as its country, which Fronts and CountryShapes rely on.
    // Other provinces may therefore only be appended after these.
    for (size_t country = 0; country < provinces.size(); ++country) {
        provinces[country].Seat = CountryCentre(side, static_cast<int>(country));
    }
    for (const Crossroads* crossroads : RoadsOf(side)) {
        for (const RegionChoice& choice : crossroads->Choices()) {
            auto& sectors = provinces[choice.Country].Sectors;
            // A choice that takes in earlier sectors is made of them, and has none of its own: between
            // them, it would be a band that the maps which offer them leave unstriped.
            if (std::ranges::any_of(sectors, [&choice](uint8_t sector) { return choice.Accepts(sector); }))
                continue;
            sectors.push_back(choice.ClickColour);
        }
    }
    // Land that no mission offers: a seat without sectors. No choice names these provinces, so
    // Fronts leaves them Neutral.
    if (side == HouseId::GoodGuy) provinces.insert(provinces.end(), {{{150, 48}}, {{80, 84}}, {{246, 128}}});
    if (side == HouseId::BadGuy) provinces.insert(provinces.end(), {{{104, 42}}, {{142, 34}}, {{196, 96}}});
    return {provinces, 23, TextMargins(side, false), side == HouseId::GoodGuy ? 11u : 47u};
}

// The side holds what it was offered before mission `won`; the enemy, what lies beyond mission `front`.
Picture Fronts(const Atlas& atlas, HouseId side, int won, int front) {
    const std::vector<const Crossroads*> roads = RoadsOf(side);
    // Painted asks for the appended provinces as well, so the table has to be longer than the
    // number of countries.
    std::vector<Ramp> colours(2 * CountryShapeCount, Neutral);
    for (const Crossroads* crossroads : roads) {
        for (const RegionChoice& choice : crossroads->Choices()) {
            Ramp& country = colours[choice.Country];
            // Ramps are told apart by their first entry. A country that the side already holds
            // stays its own when it turns up again beyond the front, but goes to the enemy if it
            // is offered at the front itself.
            const bool own = country.First == SideColours(side).First;
            if (crossroads->Mission < won) {
                country = SideColours(side);
            } else if (crossroads->Mission == front || (crossroads->Mission > front && !own)) {
                country = SideColours(EnemyOf(side));
            }
        }
    }
    return atlas.Painted([&colours](int province) { return colours[province]; });
}

// Each choice is striped, inside an outline along the whole of its own edge, which sets it apart from
// the country around it and from a choice beside it.
Picture WithShimmer(Picture picture, const Atlas& atlas, const Crossroads& crossroads) {
    constexpr int ShimmerCount = LastShimmerColour - FirstShimmerColour + 1;
    // Stripes follow the click map that is also packed for the game, so the striped area and the
    // area that answers to a choice are the same.
    const Picture clickMap = atlas.ClickMap();
    for (const RegionChoice& choice : crossroads.Choices()) {
        const auto inside = [&](int x, int y) { return choice.Accepts(clickMap.At(x, y)); };
        for (const Atlas::Spot& spot : atlas.Land()) {
            const auto [x, y] = spot.At;
            if (!inside(x, y)) continue;
            // A neighbour outside this choice makes an edge, even if it belongs to the same
            // country.
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            // Points with equal x + y share a colour, which gives diagonal stripes. Halving makes
            // them broader: sums of 10 and 11 both give stripe 5.
            picture.Set(x, y, edge ? Leaves[7] : FirstShimmerColour + (x + y) / 2 % ShimmerCount);
        }
    }
    return picture;
}

void PutBlinking(Frames& frames, const Atlas& atlas, const Crossroads& crossroads, const Picture& plain) {
    // Frames 1 and 3 of the loop are plain and the others lit. `plain` is a reference, so it must
    // not be a frame that this loop overwrites while it is still needed.
    const Picture lit = WithShimmer(plain, atlas, crossroads);
    for (int frame = 0; frame < BlinkFrameCount; ++frame) {
        frames[crossroads.LoopFrame + frame] = frame == 1 || frame == 3 ? plain : lit;
    }
}

Frames CampaignFrames(const Atlas& atlas, HouseId side) {
    const std::vector<const Crossroads*> roads = RoadsOf(side);
    // The last road must have the highest loop frame, since its loop ends the animation.
    Frames frames(roads.back()->LoopFrame + BlinkFrameCount);
    for (const Crossroads* crossroads : roads) {
        const int mission = crossroads->Mission;
        // For mission 5 the first frame gives the side what was offered before mission 4, and the
        // enemy what is offered from 7 on. The second adds mission 4 to the side's land, and the
        // third brings the enemy up to mission 5.
        frames[crossroads->WonFrame] = Fronts(atlas, side, mission - 1, mission + 2);
        frames[crossroads->WonFrame + 1] = Fronts(atlas, side, mission, mission + 2);
        // The vector has its full size already, so this reference stays valid while further frames
        // are filled in.
        const Picture& last = frames[crossroads->WonFrame + 2] = Fronts(atlas, side, mission, mission);
        PutBlinking(frames, atlas, *crossroads, last);
    }
    // It is also the ground on which the chosen country is shown.
    frames.front() = atlas.Painted([](int) { return Neutral; });
    return frames;
}

ByteBuffer CountryShapes(const Atlas& atlas, HouseId side) {
    constexpr int Reach = 40;
    // Each shape has its country's centre at (40, 40): with a centre of (150, 48), the spot (140,
    // 60) goes to (30, 52).
    Frames shapes(CountryShapeCount, Picture(2 * Reach, 2 * Reach));
    for (const Atlas::Spot& spot : atlas.Land()) {
        // Provinces past the last shape would index beyond the vector. The test for a sector is
        // needed too, because on the second continent an appended province takes the number of the
        // last shape.
        if (spot.Province >= CountryShapeCount || spot.Sector == 0) continue;
        const Point centre = CountryCentre(side, spot.Province);
        // Dark, since the readout may lie across it.
        shapes[spot.Province].Set(spot.At.X - centre.X + Reach, spot.At.Y - centre.Y + Reach,
                                  Chosen[spot.OnBorder ? 3 : spot.Relief + 3]);
    }
    return ShapeFile(shapes);
}

// The enemy's homeland: three ways in, around its capital.
void AddFinalMap(Build& build, HouseId side, std::string_view animationFile, std::string_view clickFile) {
    // Provinces before this index are the ways in, and those after it the outskirts. The lambdas
    // below compare against it, so the order of the list is part of the logic.
    constexpr int Capital = 3;
    // The final map follows the last mission that RoadsOf finds. The result is used at once, so
    // the table must have an entry for that mission and Direction::East.
    const Crossroads& crossroads = *FindCrossroads(side, RoadsOf(side).back()->Mission + 1, Direction::East);
    const auto way = [&crossroads](int index, Point seat) {
        // The sector is the region's own click colour, which is how WithShimmer finds the way on
        // the click map.
        return Province{seat, {crossroads.Regions[index].ClickColour}};
    };
    const Province provinces[] = {way(0, {130, 70}), way(1, {166, 112}), way(2, {232, 88}), {{194, 58}},
                                  {{76, 104}},       {{120, 116}},       {{222, 120}}};
    const Atlas atlas(provinces, 34, TextMargins(side, true), 90u + ToInt(side));
    const auto painted = [&](Ramp outskirts, Ramp capital) {
        return atlas.Painted([&](int province) {
            return province > Capital    ? outskirts
                   : province == Capital ? capital
                                         : SideColours(EnemyOf(side));
        });
    };

    Frames frames(crossroads.LoopFrame + BlinkFrameCount,
                  painted(SideColours(side), SideColours(EnemyOf(side))));
    // Only here are the outskirts still neutral; the other frames start with them in the side's
    // colours.
    frames[0] = painted(Neutral, SideColours(EnemyOf(side)));
    // PutBlinking writes into `frames` while it reads `plain`, so it gets a copy of its own.
    PutBlinking(frames, atlas, crossroads, Picture(frames[1]));
    // This frame comes right after the loop, at LoopFrame + BlinkFrameCount. The capital starts
    // three steps into Chosen, and everything else is neutral.
    frames.push_back(atlas.Painted([](int province) {
        return province == Capital ? Ramp{Chosen[3], 5} : Neutral;
    }));
    build.Add(Archive::General, animationFile, AnimationFile(std::move(frames)));
    build.Add(Archive::General, clickFile, formats::PackPicture(atlas.ClickMap().Pixels));
}

// The globe.

constexpr int GlobeRadius = 72;
constexpr Point GlobeCentre = {ScreenWidth / 2, ScreenHeight / 2};

// Where the zoom finds each side's continent.
Point PlaceOnGlobe(HouseId side) {
    return side == HouseId::GoodGuy ? Point{142, 72} : Point{176, 118};
}

Picture Globe(const Atlas& first, const Atlas& second) {
    constexpr int Shrink = 3;
    // A mask of both continents at a third of their size. A spot 30 to the right of the map's
    // middle lands 10 to the right of the side's place on the globe.
    Picture land(ScreenWidth, ScreenHeight);
    for (const HouseId side : {HouseId::GoodGuy, HouseId::BadGuy}) {
        const Point place = PlaceOnGlobe(side);
        for (const Atlas::Spot& spot : (side == HouseId::GoodGuy ? first : second).Land()) {
            land.Set(place.X + (spot.At.X - GlobeCentre.X) / Shrink,
                     place.Y + (spot.At.Y - GlobeCentre.Y) / Shrink, 1);
        }
    }
    Picture globe(ScreenWidth, ScreenHeight, BlackColour);
    for (int y = -GlobeRadius; y <= GlobeRadius; ++y) {
        for (int x = -GlobeRadius; x <= GlobeRadius; ++x) {
            // The height of the sphere above this point, squared: greatest in the middle, 0 on the
            // rim, and negative in the corners outside the disc, which have no root and stay
            // black.
            const int depthSquared = GlobeRadius * GlobeRadius - x * x - y * y;
            if (depthSquared < 0) continue;
            const Point at = {GlobeCentre.X + x, GlobeCentre.Y + y};
            const int depth = SquareRoot(depthSquared);
            const int grain = static_cast<int>(Scramble(x, y, 3) % 20);
            // Light falls from the upper left. Without grain the middle gets 174, x = y = -36
            // roughly 226 and x = y = 36 roughly 34. Near the lower right rim the sum turns
            // negative, hence the clamp.
            const int light = (3 * depth - 2 * x - 2 * y) * 48 / GlobeRadius + 30 + grain;
            // A depth under 46 means more than 55 from the middle, so these islands keep to the
            // outer part of the disc and leave the middle to the two continents.
            const bool island = depth < 46 && SmoothNoise(at.X, at.Y, 12, 5) > 175;
            globe.Set(at.X, at.Y,
                      (island || land.At(at.X, at.Y) ? Leaves : Seas).Shade(std::clamp(light, 0, 255)));
        }
    }
    return globe;
}

// Grey from row `top` down, and `dimming` steps darker.
Picture Greyed(Picture globe, int top, int dimming = 0) {
    for (int index = top * globe.Width; index < globe.Width * globe.Height; ++index) {
        uint8_t& pixel = globe.Pixels[index];
        if (pixel == BlackColour) continue;
        // This needs Leaves to lie above Seas in the palette. Land starts at grey 3 and sea at 8,
        // so the two stay distinct without colour: the third entry of each becomes 5 and 10 when
        // nothing is dimmed.
        pixel = Greys[dimming + (pixel >= Leaves.First ? 3 + pixel - Leaves.First : 8 + pixel - Seas.First)];
    }
    return globe;
}

void AddGlobes(Build& build, const Picture& globe) {
    Frames brightening;
    // Five frames, from four steps too dark up to the plain grey globe.
    for (int dimming = 4; dimming >= 0; --dimming) brightening.push_back(Greyed(globe, 0, dimming));
    build.Add(Archive::General, "GREYERTH.DLT", AnimationFile(std::move(brightening)));

    Frames colouring;
    // The first `top` is the globe's highest row, so the first frame is all grey. Each further
    // frame leaves 16 more rows in colour, and the untouched globe ends the series.
    for (int top = GlobeCentre.Y - GlobeRadius; top < ScreenHeight - 12; top += 16)
        colouring.push_back(Greyed(globe, top));
    colouring.push_back(globe);
    build.Add(Archive::General, "E-BWTOCL.DLT", AnimationFile(std::move(colouring)));
}

int Between(int from, int to, int step, int steps) {
    // Multiplying first keeps the precision: from 0 to 142, step 9 of 27 gives 47. The last step
    // gives exactly `to`.
    return from + (to - from) * step / steps;
}

// Cross hairs find the continent, a frame closes around it, and that opens into the map. The phases follow
// the sounds that the game plays.
Frames Zoom(const Picture& globe, const Picture& continent, Point place) {
    // Frame 0 is the bare globe. The cross hairs move until frame 27 and then hold, the window
    // grows from 51 to 62, and from 63 on the continent fills the screen.
    constexpr int Found = 27;
    constexpr int Opening = 51;
    constexpr int Open = 63;
    constexpr int FrameCount = 76;

    Frames frames(FrameCount, globe);
    for (int frame = 1; frame < Opening; ++frame) {
        const int step = std::min(frame, Found);
        const Point aim = {Between(0, place.X, step, Found), Between(ScreenHeight, place.Y, step, Found)};
        frames[frame].Fill({aim.X, 0, 1, ScreenHeight}, DialogTextColour);
        frames[frame].Fill({0, aim.Y, ScreenWidth, 1}, DialogTextColour);
        // The frame blinks in pairs: shown in 28 and 29, gone in 30 and 31, and so on.
        if (frame > Found && frame / 2 % 2 == 0)
            frames[frame].Outline({aim.X - 40, aim.Y - 30, 81, 61}, WhiteColour);
    }
    for (int frame = Opening; frame < Open; ++frame) {
        const auto grown = [frame](int from, int to) {
            return Between(from, to, frame - Opening, Open - Opening);
        };
        // The window starts as 106 by 66 around the place. It is still one step short of the
        // screen in frame 62, and the fill below completes it.
        const Rect window = {grown(place.X - 53, 0), grown(place.Y - 33, 0), grown(106, ScreenWidth),
                             grown(66, ScreenHeight)};
        for (int y = 0; y < window.Height; ++y) {
            for (int x = 0; x < window.Width; ++x) {
                // Takes the nearest point of the whole map. As x stays under the window's width,
                // the scaled column stays under ScreenWidth, and likewise for rows.
                frames[frame].Set(
                    window.X + x, window.Y + y,
                    continent.At(x * ScreenWidth / window.Width, y * ScreenHeight / window.Height));
            }
        }
        frames[frame].Outline(window, DialogTextColour);
    }
    std::fill(frames.begin() + Open, frames.end(), continent);
    return frames;
}

// AddWorldMaps fills this by position, so the fields must keep their order.
struct ContinentFiles {
    std::string_view Zoom;
    std::string_view Animation;
    std::string_view Countries;
    std::string_view ClickMap;
};

void AddContinent(Build& build, HouseId side, const Atlas& atlas, const Picture& globe,
                  const ContinentFiles& files) {
    // The zoom ends on the first frame of the campaign animation, so one runs into the other. It
    // has to be made before the frames are moved away.
    Frames frames = CampaignFrames(atlas, side);
    build.Add(Archive::General, files.Zoom, AnimationFile(Zoom(globe, frames.front(), PlaceOnGlobe(side))));
    build.Add(Archive::General, files.Animation, AnimationFile(std::move(frames)));
    build.Add(Archive::General, files.Countries, CountryShapes(atlas, side));
    build.Add(Archive::General, files.ClickMap, formats::PackPicture(atlas.ClickMap().Pixels));
}

// A town by night on a coast, seen from orbit.
Picture TargetView(int width, int height, uint32_t seed) {
    const Point middle = {width / 2, height / 2};
    Picture view(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int distance =
                SquareRoot((x - middle.X) * (x - middle.X) + (y - middle.Y) * (y - middle.Y));
            // Height drops with the distance from the middle, which keeps the town on land and
            // lets the sea in towards the edges. The finer noise has its own seed so that it does
            // not repeat the coarse pattern.
            const int ground =
                (3 * SmoothNoise(x, y, 28, seed) + SmoothNoise(x, y, 6, seed + 1)) / 4 + 50 - distance;
            // Streets lie on every third row and column. In the middle 25 of 30 values light a
            // lamp, at distance 24 only one does, and from 25 on none.
            const bool lamp =
                (x % 3 == 0 || y % 3 == 0) && static_cast<int>(Scramble(x, y, seed) % 30) > distance + 4;
            const uint8_t land = lamp ? Flames[1 + distance / 6] : Leaves[7 - (ground - 110) / 24];
            view.Set(x, y, ground > 110 ? land : Seas[ground > 96 ? 5 : 6]);
            // Set after the ground so that it lies on top: a ring of radius 28, broken into dashes
            // by the diagonal.
            if (distance == 28 && (x + y) / 4 % 2 == 0) view.Set(x, y, Reds[0]);
        }
    }
    view.Outline({0, 0, width, height}, Reds[3]);
    return view;
}

}  // namespace

void AddWorldMaps(Build& build) {
    const EditionScreens& files = build.TargetEdition().Screens;
    // The globe shows both continents, so both atlases must exist before it is drawn.
    const Atlas first = ContinentOf(HouseId::GoodGuy);
    const Atlas second = ContinentOf(HouseId::BadGuy);
    const Picture globe = Globe(first, second);

    AddGlobes(build, globe);
    AddContinent(build, HouseId::GoodGuy, first, globe,
                 {files.FirstSideZoom, "EUROPE.DLT", "COUNTRYE.SHP", "CLICK_E.CPS"});
    AddContinent(build, HouseId::BadGuy, second, globe,
                 {files.SecondSideZoom, "AFRICA.DLT", "COUNTRYA.SHP", "CLICK_A.CPS"});
    AddFinalMap(build, HouseId::GoodGuy, files.FirstSideFinalMap, "CLICK_EB.CPS");
    AddFinalMap(build, HouseId::BadGuy, files.SecondSideFinalMap, "CLICK_SA.CPS");
    for (const std::string_view name : {"DARK_E.PAL", "DARK_B.PAL", "DARK_SA.PAL"}) {
        build.Add(Archive::General, name, DarkPalette());
    }
}

void AddSatellitePicture(Build& build) {
    Picture picture(ScreenWidth, ScreenHeight, BlackColour);
    uint32_t seed = 20;
    // Each view is 158 by 77, which leaves gaps of two pixels between them. The seeds are 27, 34,
    // 41 and 48, far enough apart that no view shares the seed + 1 of another.
    for (const Point corner : {Point{1, 22}, {161, 22}, {1, 101}, {161, 101}}) {
        picture.Paste(TargetView(158, 77, seed += 7), corner);
    }
    build.Add(Archive::General, "SATSEL.CPS", formats::PackPicture(picture.Pixels, ScreenPalette()));
    build.Add(Archive::General, "SATSEL.PAL", PaletteBytes(ScreenPalette()));
}

}  // namespace datagen
