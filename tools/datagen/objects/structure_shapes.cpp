/*
 * Renders the structures' shape files from their models, walking the table of kinds. Kinds with a
 * theater image get one file per theater, the others a single one in the main archive, and
 * repairable kinds also get a build-up. The order of frames in a file is what the helpers here
 * settle: sound frames come before damaged ones, and rubble, where there is any, comes last. The
 * factory's roof is a separate shape, added by name after the loop.
 */
#include "tools/datagen/objects/modelled.h"
#include "world/kinds/kind_shapes.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

// The picture covers exactly the cells that the structure stands on.
Camera CameraFor(const StructureKind& kind) {
    return {.Width = kind.WidthInCells() * CellPixels, .Height = kind.HeightInCells() * CellPixels};
}

Model WithTurretAt(const ModelShelf& models, const StructureKind& kind, int frame) {
    const Vector pivot{0, kind.Type == StructureId::Sam ? 2 * ModelPixel : 0, 0};
    // Frames count the opposite way to degrees: the frame a quarter of the way through is turned
    // by 270. Frame 0 gives 360, which is the same as no turn. A kind without a top part comes
    // back as its plain model.
    return Assembled(models, kind.Name, 360 - frame * 360 / FacingFrameCount, pivot);
}

Frames Animation(const Model& model, const Camera& camera, Condition state, int length) {
    Frames frames;
    for (int time = 0; time < length; ++time) {
        frames.push_back(Render(model, camera, {.Time = time, .State = state}));
    }
    return frames;
}

// The gun: every facing at rest, then recoiling. The missile site: rising, every facing, sinking.
Frames TurretFrames(const ModelShelf& models, const StructureKind& kind, Condition state) {
    const Camera camera = CameraFor(kind);
    Frames frames;
    const auto appendFacings = [&](int time) {
        for (int frame = 0; frame < FacingFrameCount; ++frame) {
            frames.push_back(
                Render(WithTurretAt(models, kind, frame), camera, {.Time = time, .State = state}));
        }
    };
    if (kind.Type == StructureId::Sam) {
        // The site rises and sinks facing as in frame 0, so the sinking is the same pictures in
        // reverse. The facings between them are taken at the last moment of the rise, with the
        // missiles up. Each state thus has FacingFrameCount frames and twice RaisedSamFrames.
        const Frames rising = Animation(WithTurretAt(models, kind, 0), camera, state, RaisedSamFrames);
        frames = rising;
        appendFacings(RaisedSamFrames - 1);
        frames.insert(frames.end(), rising.rbegin(), rising.rend());
    } else {
        appendFacings(0);
        appendFacings(1);
    }
    return frames;
}

// Sound, damaged, and one frame of rubble.
Frames StandingFrames(const ModelShelf& models, const StructureKind& kind, bool snow = false) {
    Frames frames;
    // Kinds with a turret end here, with their sound set followed by an equally long damaged one.
    if (kind.HasTurret) {
        frames = TurretFrames(models, kind, Condition::Sound);
        Append(frames, TurretFrames(models, kind, Condition::Damaged));
        return frames;
    }
    Camera camera = CameraFor(kind);
    camera.Snow = snow;
    const Model& model = models[kind.Name];
    // A silo's moments are its fill levels rather than an animation, so it needs every one of them
    // in both states.
    const bool isSilo = kind.Type == StructureId::Silo;
    const int length = isSilo ? SiloLevels : AnimatedFrameCount(kind.Type);
    frames = Animation(model, camera, Condition::Sound, length);
    // A kind with a theater image, the silo apart, stands still once damaged. With an animation of
    // 4 frames it has 4 + 1 + 1 = 6 in all, where another kind has 4 + 4 + 1 = 9.
    Append(frames, Animation(model, camera, Condition::Damaged, kind.TheaterImage && !isSilo ? 1 : length));
    frames.push_back(Render(model, camera, {.State = Condition::Rubble}));
    return frames;
}

Frames BuildUpFrames(const ModelShelf& models, const StructureKind& kind) {
    // The counts divide the 75 game frames that a build-up takes.
    const int count = kind.Type == StructureId::Fact ? 25 : 15;
    // The turret is built in the direction that it starts with. A StartFacing of 0 gives
    // FacingFrameCount, one past the last frame, and the remainder brings that back to 0.
    const Model model =
        WithTurretAt(models, kind, (FacingFrameCount - kind.StartFacing / 8) % FacingFrameCount);
    Frames frames;
    // Counting from 1 puts something into the first frame and ends at exactly 100 percent. With 25
    // frames each adds 4 percent; with 15 the first shows 6, rounded down.
    for (int step = 1; step <= count; ++step) {
        frames.push_back(Render(model, CameraFor(kind), {.Built = step * 100 / count}));
    }
    return frames;
}

// Snow lies on the villages; a base keeps its roofs clear.
void AddTheaterShapes(Build& build, const ModelShelf& models, const StructureKind& kind) {
    // Rendered once and used again wherever there is no snow, which includes the winter files of
    // buildable kinds.
    const ByteBuffer plain = ShapeFile(StandingFrames(models, kind));
    build.Add(Archive::Desert, TheaterFileName(kind.Name, Theater::Desert), plain);
    build.Add(Archive::Jungle, TheaterFileName(kind.Name, Theater::Jungle), plain);
    build.Add(Archive::Temperate, TheaterFileName(kind.Name, Theater::Temperate), plain);
    build.Add(Archive::Winter, TheaterFileName(kind.Name, Theater::Winter),
              kind.Buildable ? plain : ShapeFile(StandingFrames(models, kind, true)));
}

// The factory's hall and door, which are drawn over the vehicle inside.
Frames FactoryRoofFrames(const Model& model) {
    // The roof takes the factory's own camera, so that both pictures have the same size and line
    // up when one is drawn over the other.
    Camera camera = CameraFor(StructureKinds[StructureId::Weap]);
    camera.GroundShadow = false;
    Frames frames = Animation(model, camera, Condition::Sound, FactoryDoorFrames);
    Append(frames, Animation(model, camera, Condition::Damaged, FactoryDoorFrames));
    return frames;
}

}  // namespace

void AddStructureShapes(Build& build, const ModelShelf& models) {
    for (const StructureKind& kind : StructureKinds) {
        if (OverlayKindFromName(kind.Name) != OverlayId::None) continue;
        if (kind.TheaterImage) {
            AddTheaterShapes(build, models, kind);
        } else {
            build.Add(Archive::Main, kind.Name + ".SHP", ShapeFile(StandingFrames(models, kind)));
        }
        // Here Repairable decides which structures have a build-up, not Buildable.
        if (kind.Repairable) {
            build.Add(Archive::Main, kind.Name + "MAKE.SHP", ShapeFile(BuildUpFrames(models, kind)));
        }
    }
    build.Add(Archive::Main, "WEAP2.SHP", ShapeFile(FactoryRoofFrames(models["WEAP2"])));
}

}  // namespace datagen
