/*
 * Checks the paths that ground vehicles follow from cell to cell and when they turn in place.
 * Drive turns a track's tabled points into poses on the map around a goal, and the Expect helpers
 * then judge the hops between neighbouring poses. The first tests look tracks up in TrackChoices
 * by the pair of old and new direction, so that the choice, its transform and the table are tested
 * together. The later ones go to DriveTracks directly, to pin lengths and ends and to measure how
 * even the raw steps are.
 */
#include "world/entities/drive_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "world/entities/map_entity.h"

namespace {

// A start well inside the map leaves room for the one or two cells that a track covers, whichever
// way it leads.
constexpr Coordinate Origin = CentreOfCell(CellAt(20, 20));

struct Pose {
    Coordinate Where;
    Facing Heading;
};

// Tabled points are offsets from the goal, not from the start, and Y grows southward: {0, 245, 0},
// when the transform leaves it as it is, lies 245 units south of the goal and faces north. The
// transform comes first, because the offset has to be brought into the choice's direction before
// it is added to the goal.
std::vector<Pose> Drive(const TrackChoice& choice, TrackId track, Coordinate goal) {
    std::vector<Pose> poses;
    for (const TrackPoint step : DriveTracks[track].Steps) {
        const TrackPoint point = choice.Transformed(step);
        poses.push_back({goal.Moved(point.X, point.Y), point.Heading});
    }
    return poses;
}

// No jump of two pixels, and no turn that would skip more than one of the body's pictures.
void ExpectSmooth(const std::vector<Pose>& poses) {
    // A pose is compared with the one before it, so a list of fewer than two checks nothing. A hop
    // of (12, 12) is about 17.0 long and passes; one of (13, 13) is about 18.4 and fails.
    for (size_t i = 1; i < poses.size(); ++i) {
        const Coordinate span = poses[i].Where - poses[i - 1].Where;
        EXPECT_LT(std::hypot(span.X(), span.Y()), 18) << "step " << i;
        EXPECT_LE(std::abs(FacingDifference(poses[i - 1].Heading, poses[i].Heading)), 12) << "step " << i;
    }
}

// Takes the direction from one point to the next and compares it with the later pose's heading. A
// whole turn has 256 facing units, so the body may be off its way by up to a sixteenth of a
// circle. Equal neighbours are refused on their own, since two equal points give no direction.
void ExpectNoseFirst(const std::vector<Pose>& poses) {
    for (size_t i = 1; i < poses.size(); ++i) {
        const Facing travel = CoordFacing(poses[i - 1].Where, poses[i].Where);
        EXPECT_NE(poses[i - 1].Where, poses[i].Where) << "step " << i;
        EXPECT_LE(std::abs(FacingDifference(travel, poses[i].Heading)), 16) << "step " << i;
    }
}

TEST(DriveTracks, LeadFromEveryHeadingToTheRightCellAndFacing) {
    for (const CompassDirection step : AllOf<CompassDirection>) {
        // From -3 to 4 eighths of a turn, the bend reaches each of the eight new directions once.
        // There is no track for more than a right angle, so -3, 3 and 4 must give None.
        for (int bend = -3; bend <= 4; ++bend) {
            SCOPED_TRACE(testing::Message() << "heading " << ToInt(step) << ", bend " << bend);
            const CompassDirection following = Turned(step, bend);
            const TrackChoice& choice = TrackChoices[TrackRecordFor(step, following)];
            ASSERT_EQ(choice.Track == TrackId::None, std::abs(bend) > 2);
            if (choice.Track == TrackId::None) continue;

            const Coordinate middle = StepCoordinate(step, Origin);
            // A straight track ends in the next cell, a bend one cell further on. North and then
            // east from (20, 20) makes (20, 19) the middle cell and (21, 19) the goal.
            const Coordinate goal = bend == 0 ? middle : StepCoordinate(following, middle);
            std::vector<Pose> poses = Drive(choice, choice.Track, goal);
            EXPECT_EQ(choice.Transform.Has(TrackTrait::TwoCells), bend != 0);
            EXPECT_EQ(choice.EndFacing, FacingOf(following));
            EXPECT_EQ(poses.front().Heading, FacingOf(step));
            EXPECT_EQ(poses.back().Heading, FacingOf(following));
            ExpectNoseFirst(poses);
            if (bend != 0) {
                // This must come before the start pose is put in front, which would shift the
                // indexes by one against the track's own step numbers.
                EXPECT_EQ(poses[DriveTracks[choice.Track].MidCellStep].Where.Cell(), middle.Cell());
            }
            // The tabled points stop short of both cell centres. A straight track north runs from
            // 245 to 3 units before its goal, while the start's centre is 256 away; with the ends
            // added, the hops of 11 and 3 are checked for smoothness as well.
            poses.insert(poses.begin(), {Origin, FacingOf(step)});
            poses.push_back({goal, FacingOf(following)});
            ExpectSmooth(poses);
        }
    }
}

TEST(DriveTracks, TurnOnTheSpotWithoutLeavingTheCell) {
    for (const CompassDirection from : AllOf<CompassDirection>) {
        for (const int bend : {-2, -1, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "heading " << ToInt(from) << ", bend " << bend);
            const TrackChoice& choice = TrackChoices[TrackRecordFor(from, Turned(from, bend))];
            // Here the goal is the vehicle's own cell, so the offsets swing about Origin. The
            // centre is added at both ends below, which also tests the hop onto the turning track
            // and the one off it.
            std::vector<Pose> poses = Drive(choice, choice.TurnTrack, Origin);
            EXPECT_EQ(poses.back().Heading, FacingOf(Turned(from, bend)));
            for (const Pose& pose : poses) EXPECT_EQ(pose.Where.Cell(), Origin.Cell());
            poses.insert(poses.begin(), {Origin, FacingOf(from)});
            poses.push_back({Origin, choice.EndFacing});
            ExpectSmooth(poses);
        }
    }
}

TEST(DriveTracks, RunFromAnyCurveIntoAnyOtherOneStepFurtherOn) {
    for (const CompassDirection first : AllOf<CompassDirection>) {
        for (const int bend : {-2, -1, 1, 2}) {
            for (const int nextBend : {-2, -1, 1, 2}) {
                SCOPED_TRACE(testing::Message() << ToInt(first) << ", " << bend << ", " << nextBend);
                const CompassDirection second = Turned(first, bend);
                const CompassDirection third = Turned(second, nextBend);
                const TrackChoice& left = TrackChoices[TrackRecordFor(first, second)];
                const TrackChoice& joined = TrackChoices[TrackRecordFor(second, third)];
                // The first track reaches Origin on a leg in the second direction. The joined
                // track has its goal one cell beyond Origin, so it begins with that same leg. On
                // this shared stretch a vehicle can leave one track at BranchStep and go on in the
                // other at JoinStep.
                const Pose before = Drive(left, left.Track, Origin)[DriveTracks[left.Track].BranchStep];
                const Pose after = Drive(joined, joined.Track,
                                         StepCoordinate(third, Origin))[DriveTracks[joined.Track].JoinStep];

                const Coordinate way = StepCoordinate(second, Origin) - Origin;
                // A diagonal step moves along both axes, so 8 on each makes about 11.3, close to
                // the 11 of a straight step. Since way / 256 is -1, 0 or 1 on an axis, north-east
                // gives an offset of (8, -8).
                const int stride = IsDiagonal(second) ? 8 : 11;
                EXPECT_EQ(after.Where, before.Where.Moved(way.X() / 256 * stride, way.Y() / 256 * stride));
                ExpectSmooth({before, after});
            }
        }
    }
}

// The number of steps is the time that a move takes, on which recordings and linked games rely. A curve
// holds its first facing up to one step and has its last from another on.
TEST(DriveTracks, KeepTheirLengthsEndsAndTurningSteps) {
    // Rows without turning steps keep this marker, and the facing checks at the end of the loop
    // are skipped for them. That goes for tracks 7 to 13 too, although their first and last
    // headings differ.
    constexpr int Throughout = 0;
    const struct {
        int count;
        TrackPoint first, last;
        // Indexes of the last step that still has the first heading and of the first one that has
        // the final heading. With 13 and 37, step 13 faces as at the start and step 14 no longer
        // does, while step 37 faces as at the end and step 36 does not yet.
        int lastAsBegun = Throughout, firstAsEnded = Throughout;
    } tracks[] = {
        {23, {0, 245, 0}, {0, 3, 0}},
        {31, {-248, 248, 32}, {-8, 8, 32}},
        {54, {-256, 501, 0}, {-8, 8, 32}, 13, 37},
        {38, {-256, 245, 0}, {-11, 0, 64}, 5, 29},
        {61, {-504, -8, 32}, {-8, -8, 96}, 20, 41},
        {56, {-512, 256, 32}, {-11, 0, 64}, 22, 34},
        {27, {-1, 6, 0}, {-3, 6, 32}},
        {21, {-4, 3, 32}, {-7, 0, 64}},
        {30, {2, -11, 0}, {-11, 1, 64}},
        {27, {11, -10, 32}, {-11, -10, 96}},
        {13, {0, 256, 160}, {96, 85, 144}},
        {12, {96, -171, 144}, {8, -13, 160}},
        {23, {106, -224, 150}, {10, -10, 159}},
    };
    const auto parts = [](TrackPoint point) { return std::tuple(point.X, point.Y, point.Heading); };
    for (int i = 0; i < std::ssize(tracks); ++i) {
        SCOPED_TRACE(i + 1);
        // Row i describes the track with id i + 1, so the rows must stay in the order of the ids.
        const auto id = static_cast<TrackId>(i + 1);
        const std::span<const TrackPoint> steps = DriveTracks[id].Steps;
        // The count has to hold before the turning steps are used as indexes below; a shorter
        // track would be read past its end.
        ASSERT_EQ(DriveTracks[id].StepCount(), tracks[i].count);
        EXPECT_EQ(parts(steps.front()), parts(tracks[i].first));
        EXPECT_EQ(parts(steps.back()), parts(tracks[i].last));
        ExpectSmooth(Drive({}, id, Origin));
        if (tracks[i].lastAsBegun == Throughout) continue;

        EXPECT_EQ(steps[tracks[i].lastAsBegun].Heading, steps.front().Heading);
        EXPECT_NE(steps[tracks[i].lastAsBegun + 1].Heading, steps.front().Heading);
        EXPECT_EQ(steps[tracks[i].firstAsEnded].Heading, steps.back().Heading);
        EXPECT_NE(steps[tracks[i].firstAsEnded - 1].Heading, steps.back().Heading);
    }
}

// Each step is one unit of a vehicle's speed, so a step much longer or shorter than the track's usual
// one is a lurch, and a bend between two steps is a swerve, except where the vehicle stops and backs.
// A body turns only one way, and by a little at each step.
using Stride = std::pair<int, int>;

// A track of n points gives n - 1 strides. Stride i leads to step i + 1, which is why the messages
// that use strides add one.
std::vector<Stride> StridesOf(std::span<const TrackPoint> steps) {
    std::vector<Stride> strides;
    for (size_t i = 1; i < steps.size(); ++i) {
        strides.emplace_back(steps[i].X - steps[i - 1].X, steps[i].Y - steps[i - 1].Y);
    }
    return strides;
}

void ExpectNoLurch(const std::vector<Stride>& strides) {
    constexpr double LongestStride = 1.35;  // of the track's mean
    constexpr double ShortestStride = 0.7;

    double length = 0;
    for (const auto& [x, y] : strides) length += std::hypot(x, y);
    const double mean = length / std::ssize(strides);
    // The limits go with the track's own mean: at a mean of 11, a stride may be from 7.7 to 14.85
    // long. Two equal points in a row make a stride of 0 and fail.
    for (size_t i = 0; i < strides.size(); ++i) {
        const double stride = std::hypot(strides[i].first, strides[i].second);
        EXPECT_LE(stride, LongestStride * mean) << "step " << i + 1;
        EXPECT_GE(stride, ShortestStride * mean) << "step " << i + 1;
    }
}

// Expects no swerve between two steps in the same direction; gives the number of reversals.
int Reversals(const std::vector<Stride>& strides) {
    constexpr double SharpestSwerve = 3;  // map units of change from one step to the next

    int reversed = 0;
    for (size_t i = 1; i < strides.size(); ++i) {
        const auto [x0, y0] = strides[i - 1];
        const auto [x1, y1] = strides[i];
        // A negative dot product means a change of direction by more than a right angle, which
        // counts as backing. From (0, -4) to (1, 3) it is -12, a reversal. From (0, -11) to (1,
        // -11) it is 121, and the change of 1 is within the limit.
        if (x0 * x1 + y0 * y1 < 0) {
            ++reversed;
        } else {
            EXPECT_LE(std::hypot(x1 - x0, y1 - y0), SharpestSwerve) << "step " << i + 1;
        }
    }
    return reversed;
}

void ExpectSteadyTurn(std::span<const TrackPoint> steps) {
    constexpr int SharpestTurn = 4;  // in facing units a step

    const int way = FacingDifference(steps.front().Heading, steps.back().Heading);
    for (size_t i = 1; i < steps.size(); ++i) {
        const int turn = FacingDifference(steps[i - 1].Heading, steps[i].Heading);
        if (way == 0) {
            EXPECT_EQ(turn, 0) << "step " << i;
        } else {
            // Turns have a sign, and the product is negative just when a step turns against the
            // way of the whole track. The test thus holds for turns to either side, and steps that
            // do not turn pass with 0.
            EXPECT_GE(turn * way, 0) << "step " << i;
        }
        EXPECT_LE(std::abs(turn), SharpestTurn) << "step " << i;
    }
}

TEST(DriveTracks, StepEvenlyAndTurnSteadily) {
    const struct {
        TrackId id;
        // A pivot through an eighth of a turn changes once between going forward and backing, one
        // through a quarter twice. The other tracks must keep going the same way.
        int reversals;
    } tracks[] = {
        {TrackId::North, 0},
        {TrackId::NorthEast, 0},
        {TrackId::NorthToNorthEast, 0},
        {TrackId::NorthToEast, 0},
        {TrackId::NorthEastToSouthEast, 0},
        {TrackId::NorthEastToEast, 0},
        {TrackId::PivotNorthToNorthEast, 1},
        {TrackId::PivotNorthEastToEast, 1},
        {TrackId::PivotNorthToEast, 2},
        {TrackId::PivotNorthEastToSouthEast, 2},
        {TrackId::IntoRefinery, 0},
        {TrackId::OutOfRefinery, 0},
        {TrackId::OutOfFactory, 0},
    };
    for (const auto& [id, reversals] : tracks) {
        SCOPED_TRACE(ToInt(id));
        const std::span<const TrackPoint> steps = DriveTracks[id].Steps;
        const std::vector<Stride> strides = StridesOf(steps);
        ExpectNoLurch(strides);
        EXPECT_EQ(Reversals(strides), reversals);
        ExpectSteadyTurn(steps);
    }
}

}  // namespace
