// A soldier's life: coming and going, the actions, and what happens in each frame.
#include "simulation/units/infantry.h"

#include "simulation/houses/player_house.h"
#include "world/map/cell_map.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

// Gives a soldier its place on the map, its actions and its work in each frame. Think handles
// fear, cheering and firing first, then lets FinishAction follow up an action that has played out,
// and moves the soldier last. These steps change Action through PlayAction, which refuses the
// action already playing and, unless forced, one that would cut off an uninterruptible action.
// FinishAction may destroy the soldier, so Think checks IsOnMap again before moving it.
struct ActionRule {
    bool Interruptible;
    int Rate;  // frames to a stage
};

// A new action that isn't listed here falls to the default: it can't be interrupted and takes two
// frames to a stage. A rate of 0 also makes Think clear AttackAnimating.
constexpr ActionRule RuleOf(InfantryAction action) {
    using enum InfantryAction;
    switch (action) {
        case None:
        case Ready:
        case Guard:
        case Prone: return {.Interruptible = true, .Rate = 0};
        case FireStanding:
        case FireProne: return {.Interruptible = true, .Rate = 1};
        case Walk:
        case Crawl:
        case Idle1:
        case Idle2:
        case Gesture1:
        case Spare1:
        case Spare2:
        case Spare3: return {.Interruptible = true, .Rate = 2};
        case MeleeDeath1:
        case MeleeDeath2: return {.Interruptible = false, .Rate = 1};
        case GetUp: return {.Interruptible = false, .Rate = 3};
        default: return {.Interruptible = false, .Rate = 2};
    }
}

constexpr bool IsDeath(InfantryAction action) {
    using enum InfantryAction;
    // The range test depends on the order of the enum, so the deaths from ShotDeath to BurnDeath
    // must stay together there.
    return action == MeleeDeath1 || action == MeleeDeath2 || (action >= ShotDeath && action <= BurnDeath);
}

// The frightened run away from the map's north-west corner.
constexpr Coordinate SourceOfPanic = Coordinate::At(1, 0);

}  // namespace

Infantry::Infantry(InfantryId kind, HouseId house) : MobileUnit(house), kind_(InfantryKindByIndex(kind)) {
    FullReload = !kind_->DoubleShot;
    Strength = kind_->FullStrength;
    AmmoLeft = kind_->AmmoCapacity;
}

void Infantry::Destroy() {
    if (!Active) return;
    if (GameInProgress && kind_) {
        LiftFromMap();
        LeaveTeam();
        // Leaving the map or the team may already have ended this soldier; going on would free it
        // twice.
        if (!Active) return;
    }
    StrikeFromHouse();
    InfantryPool.Free(*this);
}

Text Infantry::FullNameTextId() const {
    return CrewSurvivor ? Text::CrewSurvivor : kind_->GetFullNameTextId();
}

TargetRef Infantry::ToTargetRef() const {
    return MakeTargetRef(TargetKind::Infantry, InfantryPool.IndexOf(this));
}

bool Infantry::PutOnMap(Coordinate where, Facing facing) {
    if (where.IsOffMap()) return false;
    const Coordinate spot = WorldMap[where].FreeSpotCoord(SetupNesting > 0, where);
    if (spot.IsNone() || !MobileUnit::PutOnMap(spot, facing)) return false;

    // Counted, and given a spot, only after the base class has accepted the placement, so a
    // refusal leaves no trace in the house's numbers or the cell.
    Owner->Soldiers.Owned.Add(kind_->Index);
    Owner->Soldiers.OnMap.Add(kind_->Index);
    if (kind_->SightRadius == 0) SeenByPlayer = false;
    ClaimSpot(spot);
    return true;
}

bool Infantry::LiftFromMap() {
    // A second call stops here, so the spot isn't released again after someone else may have taken
    // it.
    if (OffMap) return false;
    EndMove();
    ReleaseSpot(Coord);
    return MobileUnit::LiftFromMap();
}

void Infantry::RevealSurroundings(bool incremental) {
    if (PlayerOwned && !OffMap) WorldMap.RevealAround(incremental, kind_->SightRadius, Coord.Cell());
}

bool Infantry::IsInterruptible() const {
    return RuleOf(Action).Interruptible;
}

bool Infantry::PlayAction(InfantryAction action, bool force) {
    // Even force doesn't restart the action that is already playing.
    if (action == Action || (!force && !IsInterruptible())) return false;

    FlagFootprint(Footprint::Redraw);
    // The cells under its picture depend on the action.
    const bool overlapping = FlagFootprint(Footprint::RemoveOverlaps);
    Action = action;
    if (overlapping) FlagFootprint(Footprint::AddOverlaps);

    const bool idling = action == InfantryAction::Idle1 || action == InfantryAction::Idle2;
    const int rate = RuleOf(action).Rate;
    AnimCounter.Restart(0, idling ? CurrentPlaySettings().SpeedToDelay(rate) : rate);
    if (Strength == 0) EndMove();

    switch (action) {
        // Prone changes when the action starts, not when it ends, so damage is already halved
        // while he is lying down.
        case InfantryAction::LieDown: Prone = true; break;
        case InfantryAction::GetUp: Prone = false; break;
        case InfantryAction::FightingStance:
            FightingStance = true;
            BodyFacing.SetBoth(CoordFacing(MidpointCoord(), TargetRefToCoord(Target)));
            Path.Clear();
            break;
        case InfantryAction::Gesture8: FightingStance = false; break;
        default: break;
    }
    return true;
}

void Infantry::Think() {
    CombatObject::Think();
    if (!IsOnMap()) return;

    if (Unloaded) FlagFootprint(Footprint::Redraw);
    if (AnimCounter.Rate == 0) AttackAnimating = false;
    // A guarding soldier outside the map window with no team is taken out of the game. The return
    // is needed because Destroy has freed it.
    if (!Team && Mission == MissionId::Guard && !WorldMap.InMapWindow(Coord.Cell())) {
        ExitGame();
        Destroy();
        return;
    }
    if (!Driving && IsInterruptible()) StartQueuedMission();

    ActOnFear();
    if (kind_->Panicky && Fear > Anxious && !Driving && !IsValidTarget(NavTarget)) {
        SpreadOut(SourceOfPanic, false);
    }
    CheerWhenDue();
    AimAndFire();
    FinishAction();
    // While a shot is being played he stays where he is; movement resumes once AttackAnimating is
    // cleared.
    if (!IsOnMap() || AttackAnimating) return;

    if (Driving) {
        Walk();
    } else {
        SetOut();
    }
}

void Infantry::ActOnFear() {
    if (Fear == 0) return;
    // Fear falls before it is tested: 11 becomes 10 and sends him to the ground, and in the next
    // call 9 asks him to get up. For C10 it doesn't fall here at all.
    if (!Is(InfantryId::C10)) --Fear;
    // Ammunition is refilled only in the call in which Fear reaches zero.
    if (Fear == 0 && IsArmed() && AmmoLeft == 0) AmmoLeft = kind_->AmmoCapacity;

    const bool underWay = Driving || IsValidTarget(NavTarget);
    if (Prone) {
        if (Fear < Anxious) PlayAction(InfantryAction::GetUp);
    } else if (Fear >= Anxious && !(underWay && SpecialOptions.Has(Special::ScatterOnTheMove))) {
        PlayAction(InfantryAction::LieDown);
    }
}

// A unit that has done nothing yet has nothing to finish, and takes up its stance.
void Infantry::FinishAction() {
    if (Action != InfantryAction::None && AnimCounter.Stage < kind_->ActionControls[Action].FrameCount)
        return;

    if (IsDeath(Action)) {
        // This is where a body finally leaves the map, after its death action has shown all its
        // frames.
        Destroy();
    } else if (Driving) {
        // Force is needed because the action just finished may be one that can't be interrupted.
        PlayAction(Prone ? InfantryAction::Crawl : InfantryAction::Walk, true);
    } else {
        PlayAction(Prone ? InfantryAction::Prone : InfantryAction::Ready, true);
    }
}

void Infantry::Fields(SavedRecord& record) {
    MobileUnit::Fields(record);
    record.Kind32(kind_, InfantryKindByIndex);
    record.Enum8OrNone(Action);
    CheerTimer.Fields(record);
    record.Bits32({&CrewSurvivor, &CheerDue, &Prone, &FightingStance});
    record.U8(Fear);
}
