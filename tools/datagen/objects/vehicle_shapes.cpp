/*
 * Renders the shape files of vehicles and aircraft, with the wake and the rotors that go with some
 * of them. For a vehicle, BodyFrames gives the frames of the hull and whatever it does, and the
 * frames of a turret or dish follow in the same file. Where the turret begins therefore depends on
 * how many body frames came before. Most pictures come from models; the wake is drawn pixel by
 * pixel from scrambled numbers, which give the same foam on each run.
 */
#include "tools/datagen/chance.h"
#include "tools/datagen/objects/modelled.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/vehicle_kind.h"

namespace datagen {
namespace {

constexpr int West = FullTurn * 3 / 4;
constexpr int East = FullTurn / 4;

// The game redraws a square of one cell round a small vehicle.
Camera CameraFor(const VehicleKind& kind) {
    // Two cells for the Lst, one and a half for kinds with a large image, and one for the rest.
    const int side = kind.Index == VehicleId::Lst ? 2 * CellPixels
                     : kind.LargeImage            ? CellPixels * 3 / 2
                                                  : CellPixels;
    return {.Width = side, .Height = side, .Shift = {0, 2}, .Outlined = true};
}

// From time 1 on.
void AppendAction(Frames& frames, const Model& model, const Camera& camera, int turn, int length) {
    for (int time = 1; time <= length; ++time) {
        frames.push_back(Render(model, camera, {.Turn = turn, .Time = time}));
    }
}

// Heading west and then east, each in three states of repair, with the gun at every facing.
Frames GunboatFrames(const Model& model) {
    constexpr Camera Wide{
        .Width = 52, .Height = 24, .Shift = {0, 2}, .GroundShadow = false, .Outlined = true};
    Frames frames;
    for (const int heading : {West, East}) {
        for (const Condition state : {Condition::Sound, Condition::Damaged, Condition::Wrecked}) {
            for (int frame = 0; frame < FacingFrameCount; ++frame) {
                // For this model the moment turns the gun, not the hull. The hull's heading is
                // added in steps of the gun, a quarter of FacingFrameCount for east and three
                // quarters for west, and the remainder wraps it: halfway through the westward set
                // the gun is a quarter round.
                const int gunSteps = (frame + heading * FacingFrameCount / FullTurn) % FacingFrameCount;
                frames.push_back(Render(model, Wide, {.Turn = heading, .Time = gunSteps, .State = state}));
            }
        }
    }
    return frames;
}

Frames BodyFrames(const VehicleKind& kind, const Model& model) {
    const Camera camera = CameraFor(kind);
    // The gunboat is asked for first, as it has its own camera and order of frames.
    if (kind.Index == VehicleId::Boat) return GunboatFrames(model);
    if (kind.FixedBody) return {Render(model, camera)};

    Frames frames;
    // An animated body has no facings: its frames are as many moments, all seen from one
    // direction.
    if (kind.AnimatedBody) {
        AppendAction(frames, model, camera, 0, FacingFrameCount);
        return frames;
    }
    frames = RenderFacings(model, camera);
    if (kind.Harvester) {
        // Rounding takes the last facings round to a ninth direction, which is north again.
        for (int eighth = 0; eighth <= 8; ++eighth) {
            // Four frames for each of nine directions, 36 in all, after the facings.
            AppendAction(frames, model, camera, TurnOfFrame(eighth, 8), 4);
        }
    } else if (kind.Transporter) {
        // Three frames in each of two directions, an eighth of a turn to either side of 0.
        for (const int turn : {FullTurn / 8, FullTurn * 7 / 8}) AppendAction(frames, model, camera, turn, 3);
    }
    return frames;
}

// A launcher with a store of missiles has a set for each number gone.
Frames TurretFrames(const VehicleKind& kind, const Model& model) {
    Camera camera = CameraFor(kind);
    camera.GroundShadow = false;
    Frames frames;
    // The count includes the full launcher: a capacity of 2 gives three sets, for 0, 1 and 2 gone.
    // A capacity below 0 counts as 0, which leaves one set.
    for (int gone = 0; gone <= std::max<int>(kind.AmmoCapacity, 0); ++gone) {
        Append(frames, RenderFacings(model, camera, {.Time = gone}));
    }
    return frames;
}

// Foam that streams off a boat: six frames heading east, and six heading west.
Frames WakeFrames() {
    constexpr int Stages = 6;
    constexpr int Width = 60;
    constexpr int Height = 20;
    Frames frames(2 * Stages, Picture(Width, Height));
    for (int stage = 0; stage < Stages; ++stage) {
        for (int aft = 6; aft < Width; ++aft) {
            // The wake widens astern, from 2 rows either side at column 6 to 7 at column 59. The
            // rows then run from 2 to 16 and stay inside the picture's 20.
            const int spread = std::min(aft / 3, 5) + aft / 20;
            for (int y = -spread; y <= spread; ++y) {
                // The pattern repeats every six columns and moves one column astern with each
                // stage, so the sixth stage leads back into the first. Adding Stages keeps the
                // remainder from going negative.
                const int foam = static_cast<int>(Scramble((aft + Stages - stage) % Stages, y, 0) % Width);
                const int edge = std::abs(y) == spread ? Width / 2 : 0;
                // The foam thins out towards the end. Inner pixels need a number of at least aft +
                // 10, which none below 60 reaches from column 50 on; the two edges get 30 added
                // and so trail on to the last column.
                if (foam + edge < aft + Width / 6) continue;
                const uint8_t colour = Blues[aft / 20];
                // One drawing serves both directions: the westward frame is the eastward one
                // mirrored.
                frames[stage].Set(Width - 1 - aft, Height / 2 + y - 1, colour);
                frames[Stages + stage].Set(aft, Height / 2 + y - 1, colour);
            }
        }
    }
    return frames;
}

// A quarter turn in four frames for the air, and in eight for the ground.
Frames RotorFrames(const Model& model, int sense) {
    Frames frames;
    for (const int count : {4, 8}) {
        for (int step = 0; step < count; ++step) {
            // Steps of a sixteenth of a turn in the air and a thirty-second on the ground, each
            // set stopping one step short of the quarter. A full turn is added so that the angle
            // stays positive when `sense` is -1.
            const int turn = FullTurn + sense * step * FullTurn / (4 * count);
            frames.push_back(Render(model, {.GroundShadow = false}, {.Turn = turn}));
        }
    }
    return frames;
}

}  // namespace

void AddVehicleShapes(Build& build, const ModelShelf& models) {
    for (const VehicleKind& kind : VehicleKinds) {
        if (kind.Creature) continue;
        Frames frames = BodyFrames(kind, models[kind.Name]);
        // A turret on a fixed body gets no frames of its own; a spinning dish gets them whatever
        // its body.
        if ((kind.HasTurret && !kind.FixedBody) || kind.SpinningDish) {
            Append(frames, TurretFrames(kind, models[kind.Name + ".top"]));
        }
        build.Add(Archive::Main, kind.Name + ".SHP", ShapeFile(frames));
    }
    build.Add(Archive::Main, "WAKE.SHP", ShapeFile(WakeFrames()));
}

void AddAircraftShapes(Build& build, const ModelShelf& models) {
    constexpr int DoorFrames = 4;
    for (const AircraftKind& kind : AircraftKinds) {
        const int side = kind.Index == AircraftId::C17 ? 52 : 36;
        const Camera camera{
            .Width = side, .Height = side, .Shift = {0, 2}, .GroundShadow = false, .Outlined = true};
        const Model& model = models[kind.Name];
        Frames frames = RenderFacings(model, camera);
        // A second set of facings at moment 1, behind the first.
        if (kind.Index == AircraftId::Vtol) Append(frames, RenderFacings(model, camera, {.Time = 1}));
        // The door frames are made for a single direction and follow the facings.
        if (kind.Index == AircraftId::Tran) AppendAction(frames, model, camera, 0, DoorFrames);
        build.Add(Archive::Main, kind.Name + ".SHP", ShapeFile(frames));
    }
    // Both rotors come from one model and differ only in the sense in which they turn.
    build.Add(Archive::Main, "LROTOR.SHP", ShapeFile(RotorFrames(models["rotor"], -1)));
    build.Add(Archive::Main, "RROTOR.SHP", ShapeFile(RotorFrames(models["rotor"], 1)));
}

}  // namespace datagen
