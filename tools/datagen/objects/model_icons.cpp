/*
 * Renders build icons from the solid models, one for each well-formed line of the captions file.
 * The line's first field names both the model and the shape file, and one of the two captions is
 * chosen by language. Portrait looks the name up as a structure first and treats whatever is not
 * one as a vehicle or the like, which decides the angle, the height and the pose. BuildIcon then
 * joins the portrait and the caption into a single frame.
 */
#include "tools/datagen/art/build_icon.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/objects/modelled.h"
#include "tools/datagen/source_text.h"
#include "world/kinds/kind_shapes.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/vehicle_kind.h"

namespace datagen {
namespace {

// The game lifts some turrets as it draws them, so their models lie on the ground.
Vector TurretPlace(VehicleId vehicle) {
    switch (vehicle) {
        case VehicleId::Msam:
        case VehicleId::Mlrs: return {0, 4 * ModelPixel, 4 * ModelPixel};
        case VehicleId::Jeep:
        case VehicleId::Bggy:
        case VehicleId::Mhq: return {0, 0, 6 * ModelPixel};
        default: return {};
    }
}

// Structures stand as on the map, so that they are easily matched; all else is seen from the side.
Picture Portrait(const ModelShelf& models, std::string_view name) {
    // This is in parts of FullTurn, 247.5 degrees, while TurretDegrees is in plain degrees, as
    // Assembled wants it.
    constexpr int SideOn = FullTurn * 11 / 16;
    constexpr int TurretDegrees = 290;
    constexpr int MissilesRaised = RaisedSamFrames - 1;
    constexpr int SiloFull = SiloLevels - 1;

    const StructureId structure = StructureKindByName(name);
    if (structure == StructureId::None) {
        const Model model = Assembled(models, name, 0, TurretPlace(VehicleKindFromName(name)));
        return RenderPortrait(model, BuildIconWidth, PortraitHeight, {.Turn = SideOn});
    }
    // The moment of the animation picks the pose. Moments count from 0, so the last one shows the
    // missiles fully up or the silo full; other structures are shown at their first.
    const int time = structure == StructureId::Sam    ? MissilesRaised
                     : structure == StructureId::Silo ? SiloFull
                                                      : 0;
    // The structure as a whole is not turned, only its top. It gets two rows more than the side
    // views do.
    return RenderPortrait(Assembled(models, name, TurretDegrees), BuildIconWidth, PortraitHeight + 2,
                          {.Time = time});
}

}  // namespace

void AddModelIcons(Build& build, const ModelShelf& models) {
    const Face face = LoadFace(build, "tiny");
    for (const SourceLine& line : build.ReadLines("models/captions.txt")) {
        const std::vector<std::string_view> fields = Fields(line.Text, '|');
        if (fields.size() != 3) {
            build.Complain(line.Place, "needs a kind and two captions");
            continue;
        }
        const std::string_view caption = build.InLanguage(fields[1], fields[2]);
        // The icon is still made, so that later captions are checked in the same run; the
        // complaint keeps main from writing files.
        if (LetteredWidth(face, caption) > BuildIconWidth)
            build.Complain(line.Place, "is wider than an icon");
        const Frames icon{BuildIcon(Portrait(models, fields[0]), face, caption)};
        build.Add(Archive::Main, std::string(fields[0]) + "ICON.SHP", ShapeFile(icon));
    }
}

}  // namespace datagen
