/*
 * Supplies the paths along which an object drives from cell to cell, as steps of an offset from
 * the goal and a heading. X grows eastward and Y southward, and 256 heading units make a full
 * circle, so 0 is north and 64 east. Paths are stored for a few directions and the rest are
 * reflections of them. A pair of current and next direction selects an entry in TrackChoices,
 * which names a track in DriveTracks, a pivot and a transform. Transformed then turns each stored
 * step into the real offset and heading, so the tables must not be used without it.
 */
#include "world/entities/drive_tracks.h"

#include <utility>

namespace {

// Steps lie about 11 map units apart. Every curve is left 132 units ahead of its goal on an axis and 136
// on a diagonal, and joined one step further on, so that any curve runs seamlessly into any other.
// clang-format off
constexpr TrackPoint NorthSteps[] = {
    {0, 245, 0},      {0, 234, 0},      {0, 223, 0},      {0, 212, 0},      {0, 201, 0},      {0, 190, 0},
    {0, 179, 0},      {0, 168, 0},      {0, 157, 0},      {0, 146, 0},      {0, 135, 0},      {0, 124, 0},
    {0, 113, 0},      {0, 102, 0},      {0, 91, 0},       {0, 80, 0},       {0, 69, 0},       {0, 58, 0},
    {0, 47, 0},       {0, 36, 0},       {0, 25, 0},       {0, 14, 0},       {0, 3, 0},
};

// Each step moves 8 units on both axes, which is about 11 along the diagonal and so keeps the pace
// of the straight track.
constexpr TrackPoint NorthEastSteps[] = {
    {-248, 248, 32},  {-240, 240, 32},  {-232, 232, 32},  {-224, 224, 32},  {-216, 216, 32},  {-208, 208, 32},
    {-200, 200, 32},  {-192, 192, 32},  {-184, 184, 32},  {-176, 176, 32},  {-168, 168, 32},  {-160, 160, 32},
    {-152, 152, 32},  {-144, 144, 32},  {-136, 136, 32},  {-128, 128, 32},  {-120, 120, 32},  {-112, 112, 32},
    {-104, 104, 32},  {-96, 96, 32},    {-88, 88, 32},    {-80, 80, 32},    {-72, 72, 32},    {-64, 64, 32},
    {-56, 56, 32},    {-48, 48, 32},    {-40, 40, 32},    {-32, 32, 32},    {-24, 24, 32},    {-16, 16, 32},
    {-8, 8, 32},
};

// Covers two cells: north from about (-256, 512) to the cell at (-256, 256), then north-east to
// the goal. The heading starts to turn before the first cell's centre is reached, which rounds off
// the corner.
constexpr TrackPoint NorthToNorthEastSteps[] = {
    {-256, 501, 0},   {-256, 490, 0},   {-256, 481, 0},   {-256, 470, 0},   {-256, 459, 0},   {-256, 450, 0},
    {-256, 439, 0},   {-256, 428, 0},   {-256, 419, 0},   {-256, 408, 0},   {-256, 397, 0},   {-256, 388, 0},
    {-256, 377, 0},   {-256, 366, 0},   {-255, 355, 1},   {-254, 344, 3},   {-252, 333, 4},   {-250, 322, 5},
    {-247, 312, 7},   {-244, 301, 8},   {-241, 291, 9},   {-237, 280, 11},  {-233, 270, 12},  {-228, 260, 13},
    {-223, 250, 15},  {-217, 240, 16},  {-212, 230, 17},  {-206, 221, 19},  {-200, 212, 20},  {-194, 203, 21},
    {-187, 194, 23},  {-180, 185, 24},  {-173, 177, 25},  {-166, 168, 27},  {-159, 160, 28},  {-151, 152, 29},
    {-144, 144, 31},  {-136, 136, 32},  {-128, 128, 32},  {-120, 120, 32},  {-112, 112, 32},  {-104, 104, 32},
    {-96, 96, 32},    {-88, 88, 32},    {-80, 80, 32},    {-72, 72, 32},    {-64, 64, 32},    {-56, 56, 32},
    {-48, 48, 32},    {-40, 40, 32},    {-32, 32, 32},    {-24, 24, 32},    {-16, 16, 32},    {-8, 8, 32},
};

// The first cell lies at (-256, 0), straight west of the goal. The path cuts inside that corner,
// passing (-212, 34) at heading 35, about halfway through the quarter turn.
constexpr TrackPoint NorthToEastSteps[] = {
    {-256, 245, 0},   {-256, 234, 0},   {-256, 223, 0},   {-256, 211, 0},   {-256, 200, 0},   {-256, 189, 0},
    {-256, 177, 1},   {-256, 166, 2},   {-256, 155, 3},   {-256, 143, 4},   {-256, 132, 5},   {-256, 121, 6},
    {-254, 109, 10},  {-251, 97, 13},   {-247, 85, 17},   {-242, 73, 21},   {-236, 62, 24},   {-229, 52, 28},
    {-221, 42, 32},   {-212, 34, 35},   {-202, 26, 39},   {-191, 19, 43},   {-180, 14, 46},   {-168, 9, 50},
    {-157, 5, 54},    {-144, 2, 57},    {-132, 0, 61},    {-121, 0, 62},    {-110, 0, 63},    {-99, 0, 64},
    {-88, 0, 64},     {-77, 0, 64},     {-66, 0, 64},     {-55, 0, 64},     {-44, 0, 64},     {-33, 0, 64},
    {-22, 0, 64},     {-11, 0, 64},
};

// Climbs north-east towards the cell at (-256, -256), then comes down south-east to the goal. Y
// gets no lower than -216, so the path turns 40 units short of that cell's centre.
constexpr TrackPoint NorthEastToSouthEastSteps[] = {
    {-504, -8, 32},   {-496, -16, 32},  {-488, -24, 32},  {-480, -32, 32},  {-472, -40, 32},  {-464, -48, 32},
    {-456, -56, 32},  {-448, -64, 32},  {-440, -72, 32},  {-432, -80, 32},  {-424, -88, 32},  {-416, -96, 32},
    {-408, -104, 32}, {-400, -112, 32}, {-392, -120, 32}, {-384, -128, 32}, {-377, -135, 32}, {-369, -143, 32},
    {-362, -150, 32}, {-355, -157, 32}, {-348, -164, 32}, {-340, -172, 35}, {-333, -179, 38}, {-326, -186, 41},
    {-318, -192, 44}, {-309, -198, 47}, {-300, -204, 50}, {-291, -208, 53}, {-282, -212, 56}, {-272, -214, 59},
    {-262, -216, 62}, {-251, -216, 66}, {-241, -215, 69}, {-231, -212, 72}, {-222, -209, 75}, {-212, -204, 78},
    {-204, -199, 81}, {-195, -193, 84}, {-187, -186, 87}, {-180, -180, 90}, {-172, -172, 93}, {-165, -165, 96},
    {-158, -158, 96}, {-151, -151, 96}, {-143, -143, 96}, {-136, -136, 96}, {-127, -127, 96}, {-119, -119, 96},
    {-110, -110, 96}, {-102, -102, 96}, {-93, -93, 96},   {-85, -85, 96},   {-76, -76, 96},   {-68, -68, 96},
    {-59, -59, 96},   {-51, -51, 96},   {-42, -42, 96},   {-34, -34, 96},   {-25, -25, 96},   {-17, -17, 96},
    {-8, -8, 96},
};

// Runs from (-512, 256) towards the cell at (-256, 0) and then east. It bends by one eighth, from
// heading 32 to 64, and has levelled out on the goal's row by X = -207.
constexpr TrackPoint NorthEastToEastSteps[] = {
    {-512, 256, 32},  {-504, 248, 32},  {-496, 240, 32},  {-488, 232, 32},  {-480, 224, 32},  {-472, 216, 32},
    {-464, 208, 32},  {-456, 200, 32},  {-448, 192, 32},  {-440, 184, 32},  {-432, 176, 32},  {-424, 168, 32},
    {-416, 160, 32},  {-408, 152, 32},  {-400, 144, 32},  {-392, 136, 32},  {-384, 128, 32},  {-377, 121, 32},
    {-369, 113, 32},  {-361, 105, 32},  {-354, 98, 32},   {-346, 90, 32},   {-339, 83, 32},   {-332, 74, 35},
    {-325, 66, 37},   {-318, 59, 40},   {-310, 51, 43},   {-302, 44, 45},   {-294, 38, 48},   {-285, 31, 51},
    {-276, 25, 53},   {-267, 20, 56},   {-258, 15, 59},   {-248, 11, 61},   {-238, 7, 64},    {-228, 4, 64},
    {-217, 2, 64},    {-207, 0, 64},    {-196, 0, 64},    {-185, 0, 64},    {-175, 0, 64},    {-164, 0, 64},
    {-153, 0, 64},    {-143, 0, 64},    {-132, 0, 64},    {-121, 0, 64},    {-110, 0, 64},    {-99, 0, 64},
    {-88, 0, 64},     {-77, 0, 64},     {-66, 0, 64},     {-55, 0, 64},     {-44, 0, 64},     {-33, 0, 64},
    {-22, 0, 64},     {-11, 0, 64},
};

// A turn almost on the spot, in two legs. The object backs away to (-26, 65) while turning to
// heading 16, then drives forward to the centre and ends at 32. The steps are offsets from the
// cell it stands in.
constexpr TrackPoint PivotNorthToNorthEastSteps[] = {
    {-1, 6, 0},       {-2, 11, 1},      {-3, 15, 2},      {-5, 20, 4},      {-6, 24, 5},      {-8, 29, 6},
    {-10, 34, 7},     {-11, 38, 9},     {-14, 43, 10},    {-16, 47, 11},    {-18, 52, 12},    {-21, 56, 14},
    {-23, 60, 15},    {-26, 65, 16},    {-25, 60, 17},    {-24, 55, 18},    {-23, 50, 20},    {-21, 45, 21},
    {-20, 40, 22},    {-18, 36, 23},    {-16, 31, 25},    {-14, 27, 26},    {-12, 22, 27},    {-10, 18, 28},
    {-8, 14, 30},     {-6, 10, 31},     {-3, 6, 32},
};

// The same two legs from a diagonal start: back to (-51, 20) at heading 48, then forward to the
// centre at 64.
constexpr TrackPoint PivotNorthEastToEastSteps[] = {
    {-4, 3, 32},      {-8, 5, 34},      {-12, 8, 35},     {-17, 10, 37},    {-21, 12, 38},    {-26, 14, 40},
    {-31, 15, 42},    {-35, 17, 43},    {-40, 18, 45},    {-45, 19, 46},    {-51, 20, 48},    {-46, 17, 50},
    {-42, 15, 51},    {-38, 12, 53},    {-34, 10, 54},    {-29, 8, 56},     {-25, 6, 58},     {-20, 4, 59},
    {-16, 2, 61},     {-11, 1, 62},     {-7, 0, 64},
};

// A quarter turn takes three legs: forward to (15, -64), back to (-63, 14) while most of the
// turning is done, and forward again to the centre. The excursions stay within 64 units of it on
// either axis.
constexpr TrackPoint PivotNorthToEastSteps[] = {
    {2, -11, 0},      {3, -20, 2},      {5, -29, 4},      {7, -38, 7},      {9, -46, 9},      {12, -55, 11},
    {15, -64, 13},    {13, -57, 15},    {11, -50, 18},    {8, -44, 20},     {5, -38, 22},     {1, -32, 24},
    {-2, -27, 26},    {-6, -21, 29},    {-11, -16, 31},   {-16, -11, 33},   {-21, -7, 35},    {-26, -3, 38},
    {-32, 1, 40},     {-38, 4, 42},     {-44, 7, 44},     {-50, 10, 46},    {-57, 12, 49},    {-63, 14, 51},
    {-55, 11, 53},    {-46, 8, 55},     {-37, 6, 57},     {-29, 4, 60},     {-20, 2, 62},     {-11, 1, 64},
};

// Three legs as well: forward to (50, -34), back across to (-50, -34), then forward to the centre.
// The heading goes from 32 to 96, passing 64 halfway along the backward leg.
constexpr TrackPoint PivotNorthEastToSouthEastSteps[] = {
    {11, -10, 32},    {18, -15, 34},    {26, -21, 37},    {34, -25, 39},    {42, -30, 42},    {50, -34, 44},
    {44, -30, 47},    {38, -27, 49},    {32, -24, 52},    {26, -22, 54},    {20, -21, 57},    {13, -19, 59},
    {7, -19, 62},     {0, -18, 64},     {-7, -19, 66},    {-13, -19, 69},   {-20, -21, 71},   {-26, -22, 74},
    {-32, -24, 76},   {-38, -27, 79},   {-44, -30, 81},   {-50, -34, 84},   {-42, -30, 86},   {-34, -25, 89},
    {-26, -21, 91},   {-18, -15, 94},   {-11, -10, 96},
};

// Driven in reverse: the offset moves north-east while the heading stays near 160, south-west. It
// doesn't end at the origin but at (96, 85) with heading 144.
constexpr TrackPoint IntoRefinerySteps[] = {
    {0, 256, 160},    {10, 243, 159},   {20, 230, 157},   {30, 216, 156},   {38, 203, 155},   {47, 189, 153},
    {55, 175, 152},   {63, 160, 151},   {71, 146, 149},   {77, 131, 148},   {84, 116, 147},   {90, 101, 145},
    {96, 85, 144},
};

// Starts where IntoRefinerySteps ends, seen from a goal one cell further south: 85 - 256 = -171 at
// the same X of 96 and heading 144. A change to one end must be matched in the other, or the
// object would jump.
constexpr TrackPoint OutOfRefinerySteps[] = {
    {96, -171, 144},  {90, -156, 145},  {84, -140, 147},  {77, -125, 148},  {70, -110, 150},  {63, -95, 151},
    {55, -81, 153},   {46, -67, 154},   {37, -53, 156},   {28, -39, 157},   {18, -26, 159},   {8, -13, 160},
};

// Driven forward to the south-west, with the heading easing from 150 to 159 so that the path bends
// slightly on its way to the goal.
constexpr TrackPoint OutOfFactorySteps[] = {
    {106, -224, 150}, {103, -214, 150}, {100, -204, 151}, {97, -194, 151},  {93, -183, 152},  {90, -173, 152},
    {86, -163, 152},  {82, -153, 153},  {79, -143, 153},  {74, -133, 154},  {70, -123, 154},  {66, -113, 154},
    {62, -104, 155},  {57, -94, 155},   {53, -84, 156},   {48, -75, 156},   {43, -65, 157},   {38, -56, 157},
    {32, -46, 157},   {27, -37, 158},   {21, -28, 158},   {16, -19, 159},   {10, -10, 159},
};
// clang-format on

constexpr std::array<TrackChoice, TrackChoiceCount> BuildTrackChoices() {
    using enum TrackId;
    using enum TrackTrait;
    using Way = CompassDirection;
    // Pairs that turn by more than two eighths are not filled in below and keep this empty value.
    std::array<TrackChoice, TrackChoiceCount> choices{};

    // Going straight on needs no turn, so the pivot is None.
    const auto straight = [&](Way way, TrackId track, Flags<TrackTrait> transform) {
        choices[TrackRecordFor(way, way)] = {track, None, FacingOf(way), transform};
    };
    straight(Way::North, North, {});
    straight(Way::NorthEast, NorthEast, {});
    // No single reflection takes north to east, so two are combined: (0, 245) swaps to (245, 0)
    // and mirrors to (-245, 0), while heading 0 becomes 192 and then -192, which is 64 on the
    // circle.
    straight(Way::East, North, {SwapAxes, MirrorX});
    straight(Way::SouthEast, NorthEast, MirrorY);
    straight(Way::South, North, MirrorY);
    straight(Way::SouthWest, NorthEast, SwapAxes);
    straight(Way::West, North, SwapAxes);
    straight(Way::NorthWest, NorthEast, MirrorX);

    // The bends by one and by two eighths to the same side share their transform.
    const auto bends = [&](Way way, int side, Flags<TrackTrait> transform) {
        // The facing stored is the one after the bend, and TwoCells is added because these tracks
        // run through a cell on the way to their goal.
        const auto bend = [&](int eighths, TrackId track, TrackId pivot) {
            const Way next = Turned(way, side * eighths);
            choices[TrackRecordFor(way, next)] = {track, pivot, FacingOf(next), transform | TwoCells};
        };
        // A diagonal start needs the tracks that begin at heading 32, an axis start those that
        // begin at 0. No transform turns one sort into the other.
        if (IsDiagonal(way)) {
            bend(1, NorthEastToEast, PivotNorthEastToEast);
            bend(2, NorthEastToSouthEast, PivotNorthEastToSouthEast);
        } else {
            bend(1, NorthToNorthEast, PivotNorthToNorthEast);
            bend(2, NorthToEast, PivotNorthToEast);
        }
    };
    constexpr int Left = -1;
    constexpr int Right = 1;
    bends(Way::North, Left, MirrorX);
    bends(Way::North, Right, {});
    // The transform must keep the starting direction and reverse the side. Here heading 32 goes to
    // 160, -160 and 288, which is 32 again, while the end of the one-eighth bend, 64, goes to 128,
    // -128 and 0: north-east to north.
    bends(Way::NorthEast, Left, {SwapAxes, MirrorX, MirrorY});
    bends(Way::NorthEast, Right, {});
    bends(Way::East, Left, {SwapAxes, MirrorX, MirrorY});
    bends(Way::East, Right, {SwapAxes, MirrorX});
    bends(Way::SouthEast, Left, MirrorY);
    bends(Way::SouthEast, Right, {SwapAxes, MirrorX});
    bends(Way::South, Left, MirrorY);
    bends(Way::South, Right, {MirrorX, MirrorY});
    bends(Way::SouthWest, Left, SwapAxes);
    bends(Way::SouthWest, Right, {MirrorX, MirrorY});
    bends(Way::West, Left, SwapAxes);
    bends(Way::West, Right, {SwapAxes, MirrorY});
    bends(Way::NorthWest, Left, MirrorX);
    bends(Way::NorthWest, Right, {SwapAxes, MirrorY});

    // The special tracks sit in the same array as the direction pairs. Their track also serves as
    // their pivot, and without a transform they are driven just as stored.
    choices[ToInt(SpecialTrack::BackIntoRefinery)] = {IntoRefinery, IntoRefinery, FacingSouthWest, {}};
    // The facing given here is that of the first step, 144, although the track ends at 160.
    choices[ToInt(SpecialTrack::OutOfRefinery)] = {
        OutOfRefinery, OutOfRefinery, OutOfRefinerySteps[0].Heading, {}};
    choices[ToInt(SpecialTrack::OutOfWeaponsFactory)] = {OutOfFactory, OutOfFactory, FacingSouthWest, {}};
    return choices;
}

}  // namespace

// Rows are found by TrackId, so they must stay in the order of its enumerators. The step numbers
// count from 0 and must follow any change to the tables: in NorthToNorthEastSteps, step 37 is
// (-136, 136), where the curve may be left, and step 12 is (-256, 377), 121 units short of the
// first cell, where it is joined.
constinit const EnumArray<TrackId, DriveTrack> DriveTracks = {{{
    {},
    {.Steps = NorthSteps},
    {.Steps = NorthEastSteps},
    {.Steps = NorthToNorthEastSteps, .BranchStep = 37, .JoinStep = 12, .MidCellStep = 22},
    {.Steps = NorthToEastSteps, .BranchStep = 26, .JoinStep = 11, .MidCellStep = 19},
    {.Steps = NorthEastToSouthEastSteps, .BranchStep = 45, .JoinStep = 15, .MidCellStep = 31},
    {.Steps = NorthEastToEastSteps, .BranchStep = 44, .JoinStep = 16, .MidCellStep = 27},
    {.Steps = PivotNorthToNorthEastSteps},
    {.Steps = PivotNorthEastToEastSteps},
    {.Steps = PivotNorthToEastSteps},
    {.Steps = PivotNorthEastToSouthEastSteps},
    {.Steps = IntoRefinerySteps},
    {.Steps = OutOfRefinerySteps},
    {.Steps = OutOfFactorySteps},
}}};

// Worked out at compile time, so the table is ready before any code runs at startup.
constinit const std::array<TrackChoice, TrackChoiceCount> TrackChoices = BuildTrackChoices();

// The order is fixed: axes are swapped before anything is mirrored, and BuildTrackChoices picks
// its transforms for that order. Swapping last would send the east track west. TwoCells has no
// effect here.
TrackPoint TrackChoice::Transformed(TrackPoint point) const {
    int x = point.X;
    int y = point.Y;
    int heading = point.Heading;
    if (Transform.Has(TrackTrait::SwapAxes)) {
        std::swap(x, y);
        // Swapping X and Y reflects across the line from north-west to south-east: north trades
        // places with west and 32 with 160, while 96 stays.
        heading = FacingWest - heading;
    }
    if (Transform.Has(TrackTrait::MirrorX)) {
        x = -x;
        heading = -heading;
    }
    if (Transform.Has(TrackTrait::MirrorY)) {
        y = -y;
        heading = FacingSouth - heading;
    }
    // The heading can be negative or above 255 by now, such as -32 for north-west, and relies on
    // the conversion to Facing to wrap it to 224.
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<Facing>(heading)};
}
