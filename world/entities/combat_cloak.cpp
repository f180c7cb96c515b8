// Cloaking: an object fades out by stages, stays hidden, and fades in again.
#include "core/random.h"
#include "media/effects.h"
#include "simulation/houses/player_house.h"
#include "simulation/units/ground_vehicle.h"
#include "world/entities/combat_object.h"
#include "world/fraction.h"
#include "world/needs.h"

namespace {

constexpr int FadeStages = 38;
constexpr int FadeRate = 1;
constexpr int FramesBeforeCloakingAgain = 15;

// At about this share of its strength, an object's cloak becomes unreliable.
constexpr int BadlyDamaged = WholeFraction / 4;

}  // namespace

void CombatObject::Cloak() {
    if (!Cloakable || (CloakState != Cloaking::Visible && CloakState != Cloaking::FadingIn)) return;
    PlayEffectAt(SoundId::Cloak, Coord);
    ReleaseAllRefs(false);
    CloakState = Cloaking::FadingOut;
    CloakCounter.Restart(0, FadeRate);
}

void CombatObject::Uncloak() {
    if (CloakState != Cloaking::FadingOut && CloakState != Cloaking::Cloaked) return;
    PlayEffectAt(SoundId::Cloak, Coord);
    if (CloakState == Cloaking::Cloaked) FlagRadarOfCells();
    CloakState = Cloaking::FadingIn;
    CloakCounter.Restart(0, FadeRate);
}

void CombatObject::Flicker() {
    if (CloakState != Cloaking::Cloaked) return;
    FlagRadarOfCells();
    CloakState = Cloaking::FadingOut;
    CloakCounter.Restart(FadeStages / 2, FadeRate);
}

CloakLook CombatObject::CloakDrawMode(bool asOthersSee) const {
    if (CloakState == Cloaking::Visible) return CloakLook::Normal;
    const bool ownersView = !asOthersSee && PlayerOwned;
    if (CloakState == Cloaking::Cloaked) return ownersView ? CloakLook::Shadow : CloakLook::Invisible;

    const int stage = CloakState == Cloaking::FadingIn ? FadeStages - CloakCounter.Stage : CloakCounter.Stage;
    if (stage <= 0) return CloakLook::Normal;

    const int faded = FractionOf(stage, FadeStages);
    if (faded < WholeFraction / 4) return CloakLook::Hazy;
    if (faded < WholeFraction / 2) return CloakLook::Darkened;
    if (faded < WholeFraction * 3 / 4 || ownersView) return CloakLook::Shadow;
    return faded < WholeFraction - 1 ? CloakLook::Ripple : CloakLook::Invisible;
}

void CombatObject::ThinkCloak() {
    const bool fading = CloakState == Cloaking::FadingOut || CloakState == Cloaking::FadingIn;
    if (fading || PlayerOwned) FlagFootprint(Footprint::Redraw);
    // A fading object goes by the look it had before this step.
    const CloakLook look = CloakDrawMode(true);
    CloakCounter.Step();

    switch (CloakState) {
        case Cloaking::Visible:
            if (ReloadCountdown != 0 || CloakCounter.Stage == 0) break;
            if (StrengthFraction() > BadlyDamaged || RandomInSpan(0, 25) == 1) Cloak();
            break;

        case Cloaking::FadingOut:
            if (look == CloakLook::Invisible) {
                Vanish();
            } else if (look == CloakLook::Darkened && StrengthFraction() < BadlyDamaged) {
                if (RandomInSpan(1, 3) == 1) CloakState = Cloaking::FadingIn;
            }
            break;

        case Cloaking::FadingIn:
            if (look != CloakLook::Normal) break;
            CloakState = Cloaking::Visible;
            CloakCounter.Restart(0, FramesBeforeCloakingAgain);
            break;

        default: break;
    }
    FlagShimmerSurroundings();
}

// A shimmer takes its colours from the pixels beside and below the picture, so the ground there must
// be drawn anew before it.
void CombatObject::FlagShimmerSurroundings() const {
    const CloakLook look = CloakDrawMode(false);
    if (look == CloakLook::Normal || look == CloakLook::Invisible) return;
    FlagCellsForRedraw(Coord.Cell(), ::CoveredCells(2 * CellPixels, Coord));
}

// The radar leaves a cloaked enemy out, and replots only the cells it is told of.
void CombatObject::FlagRadarOfCells() const {
    if (OffMap) return;
    const CellNumber cell = Coord.Cell();
    for (const int16_t offset : OccupiedCells()) FlagRadarCell(OffsetCell(cell, offset));
}

void CombatObject::Vanish() {
    CloakState = Cloaking::Cloaked;
    CloakCounter.SetRate(0);
    FlagRadarOfCells();

    const GroundVehicle* vehicle = As<GroundVehicle>(this);
    if (vehicle && vehicle->FlagHouse != HouseId::None) {
        Flicker();  // a flag can't be hidden
    } else {
        ReleaseAllRefs(false);
    }

    // The computer moves off the spot where it was last seen.
    if (vehicle && !Owner->Human) SpreadOut({}, true);
}
