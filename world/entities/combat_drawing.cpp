// Drawing a combat object: its picture under the cloak, its health bar, selection corners and pips.
#include "core/archive.h"
#include "graphics/colours.h"
#include "graphics/drawing.h"
#include "simulation/houses/player_house.h"
#include "simulation/units/infantry.h"
#include "world/entities/combat_object.h"
#include "world/fraction.h"
#include "world/map/object_shape.h"
#include "world/options.h"

Bytes SelectionShapes;
Bytes PipShapes;

namespace {

constexpr int HealthBarHeight = 4;
constexpr int PipSpacing = 3;

// The values are frame numbers in PipShapes, so the gap before Engineer matters: Civilian is 6 and
// Commando 7.
enum class Pip { Empty, Full, Primary, Engineer = 5, Civilian, Commando };

// One step below a half is still green, and one step below a quarter still yellow.
uint8_t HealthColour(int fraction) {
    constexpr uint8_t Green = 4;
    constexpr uint8_t Yellow = 5;
    if (fraction >= WholeFraction / 2 - 1) return Green;
    return fraction >= WholeFraction / 4 - 1 ? Yellow : AlertColour;
}

void DrawHealthBar(const MemoryView& view, int left, int top, int width, int fraction) {
    RemapBox(view, {left + 1, top + 1, width - 1, HealthBarHeight - 2}, TheaterTables.Shade);
    DrawRectOutline(view, left, top, left + width - 1, top + HealthBarHeight - 1, BlackColour);

    // For a bar 20 wide the filling runs from 1 to 18 columns, inside the outline; even an object
    // almost dead keeps one column.
    const int length = std::max(std::min(ApplyFraction(width - 2, fraction), width - 2), 1);
    FillBox(view, left + 1, top + 1, left + length, top + HealthBarHeight - 2, HealthColour(fraction));
}

// The signs of across and down choose which way the lines run from the corner point.
void DrawCorner(const MemoryView& view, int x, int y, int across, int down) {
    DrawLine(view, x, y, x + across, y, WhiteColour);
    DrawLine(view, x, y, x, y + down, WhiteColour);
}

Pip PipFor(const MapEntity* passenger) {
    if (!passenger) return Pip::Empty;
    // Zevo and E6 are tested before the general Civilian flag; a passenger that isn't infantry
    // ends up as Full.
    if (passenger->Is(InfantryId::Zevo)) return Pip::Commando;
    if (passenger->Is(InfantryId::E6)) return Pip::Engineer;
    const auto* soldier = As<Infantry>(passenger);
    return soldier && soldier->Kind().Civilian ? Pip::Civilian : Pip::Full;
}

}  // namespace

void LoadSelectionShapes() {
    SelectionShapes = CachedFileData("SELECT.SHP");
    PipShapes = CachedFileData("PIPS.SHP");
}

Bytes CombatObject::ColourRemap() const {
    return Owner->ColourRemap(true, Blink.IsLit());
}

void CombatObject::DrawWithEffects(Bytes shapes, int frame, int x, int y) const {
    const CloakLook look = CloakDrawMode(false);
    if (shapes.empty() || look == CloakLook::Invisible) return;

    // Relies on the declared order of CloakLook. Darkened passes all three tests, so picture,
    // shadow and shimmer are drawn over one another; Normal gets the picture alone.
    if (look <= CloakLook::Darkened) {
        DrawObjectShape(shapes, frame, x, y, ShapeStyle::Object, ColourRemap(), TheaterTables.UnitShadow);
    }
    if (look == CloakLook::Darkened || look == CloakLook::Shadow) {
        DrawObjectShape(shapes, frame, x, y, ShapeStyle::Shadow);
    }
    if (look != CloakLook::Normal) DrawObjectShape(shapes, frame, x, y, ShapeStyle::Shimmer);
}

void CombatObject::DrawBody(int x, int y) {
    constexpr int SoldierLift = 6;
    constexpr int BarracksLift = 5;

    // Cleared ahead of the early returns: while it is set, Think keeps flagging the footprint for
    // redraw.
    Door.NeedsRedraw = false;
    if (!Selected && !SpecialOptions.Has(Special::AlwaysShowHealth)) return;
    if (ClassIdOf() == ClassId::Infantry) y -= SoldierLift;
    if (Is(StructureId::Pyle)) y -= BarracksLift;

    const MemoryView view(*DrawPage, TextWindowTable[WindowId::Tactical].Area());
    const SelectBox box = Kind().SelectBoxSize();
    const int left = x - box.Width / 2;
    int top = y - box.Height / 2;

    const bool friendly = Owner->IsAllyOfHouse(LocalHouse);
    if (Strength != 0 && (friendly || SpecialOptions.Has(Special::EnemyHealthBars))) {
        DrawHealthBar(view, left, top, box.Width, StrengthFraction());
        // The upper corners start below the bar: with y at 50 and a box 20 high, top goes from 40
        // to 44, while bottom stays at 60.
        top += HealthBarHeight;
    }
    if (!Selected) return;

    const int right = x + box.Width / 2;
    const int bottom = y + box.Height / 2;
    const int across = box.Width / 5;
    const int down = box.Height / 5;
    DrawCorner(view, left, top, across, down);
    DrawCorner(view, right, top, -across, down);
    DrawCorner(view, left, bottom, across, -down);
    DrawCorner(view, right, bottom, -across, -down);
    // Only friendly units show pips, so an enemy's load stays hidden.
    if (friendly) DrawPips(left + 5, bottom - 3);
}

void CombatObject::DrawPips(int x, int y) const {
    const CombatKind& kind = Kind();
    const int filled = PipTotal();
    const MapEntity* passenger = Cargo.First();

    for (int place = 0; place < kind.MaxPips(); ++place) {
        // A transporter shows its passengers in the order of the chain, and Empty once it runs
        // out; with two aboard and five places, three are Empty. Other kinds show the first
        // `filled` places as Full.
        const Pip pip = kind.Transporter ? PipFor(passenger) : place < filled ? Pip::Full : Pip::Empty;
        DrawObjectShape(PipShapes, ToInt(pip), x + place * PipSpacing, y, ShapeStyle::Centred);
        if (passenger) passenger = passenger->NextInCell;
    }
    if (Primary) DrawObjectShape(PipShapes, ToInt(Pip::Primary), x - 2, y - 3, ShapeStyle::Plain);
}
