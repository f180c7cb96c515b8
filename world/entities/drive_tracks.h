// The tracks that ground vehicles follow from cell to cell. Each is drawn once, for a vehicle that heads
// north or north-east, and serves the other headings with its axes swapped or mirrored.
#pragma once

#include <cstdint>
#include <span>

#include "core/enums.h"
#include "world/geometry.h"

// Where the vehicle is, as seen from the goal of its move, and how its body points.
struct TrackPoint {
    int16_t X;
    int16_t Y;
    Facing Heading;
};

enum class TrackId : uint8_t {
    None,
    North,
    NorthEast,
    NorthToNorthEast,
    NorthToEast,
    NorthEastToSouthEast,
    NorthEastToEast,
    PivotNorthToNorthEast,
    PivotNorthEastToEast,
    PivotNorthToEast,
    PivotNorthEastToSouthEast,
    IntoRefinery,
    OutOfRefinery,
    OutOfFactory,
    Count
};

struct DriveTrack {
    static constexpr int NoStep = -1;

    std::span<const TrackPoint> Steps;  // the goal itself follows the last
    int BranchStep = NoStep;            // where a curve may be left for the next
    int JoinStep = 0;                   // where a vehicle from another curve comes in; 0 for nowhere
    int MidCellStep = NoStep;           // where a curve counts as having entered its middle cell

    int StepCount() const { return static_cast<int>(Steps.size()); }
};

extern const EnumArray<TrackId, DriveTrack> DriveTracks;

enum class TrackTrait : uint8_t { SwapAxes = 1 << 0, MirrorX = 1 << 1, MirrorY = 1 << 2, TwoCells = 1 << 3 };

// How to drive one step of a path, given the step that follows it.
struct TrackChoice {
    TrackId Track = TrackId::None;      // none where the bend is too sharp
    TrackId TurnTrack = TrackId::None;  // makes the same turn on the spot
    Facing EndFacing = FacingNorth;
    Flags<TrackTrait> Transform;

    TrackPoint Transformed(TrackPoint point) const;
};

// The tracks that no path leads onto, by their place among the track choices.
enum class SpecialTrack : uint8_t { BackIntoRefinery = 64, OutOfRefinery, OutOfWeaponsFactory };

inline constexpr int TrackChoiceCount = 67;
extern const std::array<TrackChoice, TrackChoiceCount> TrackChoices;

constexpr int TrackRecordFor(CompassDirection step, CompassDirection following) {
    return ToInt(step) * ToInt(CompassDirection::Count) + ToInt(following);
}
