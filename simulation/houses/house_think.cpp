// What a house does in every frame.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/random.h"
#include "media/speech.h"
#include "simulation/combat/damage.h"
#include "simulation/game_frame.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/team.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/ground_vehicle.h"
#include "world/fraction.h"
#include "world/needs.h"
#include "world/options.h"

namespace {

// The timer is shared with the caller's own test: while it runs, the caller stays silent. The two
// minutes are adjusted to the game speed.
void SpeakAndRest(SpeechId speech, GameFrameCountdown& timer) {
    RequestSpeech(speech);
    timer.Start(CurrentPlaySettings().SpeedToDelay(2 * FramesPerMinute));
}

// A copy, since triggers leave the list as they spring.
std::vector<Trigger*> TriggersOf(const PlayerHouse& house) {
    const auto& triggers = HouseTriggers[house.Id()];
    return {triggers.begin(), triggers.end()};
}

// Nothing is settled until EndTimer has run out. A win also waits for WinBlockers to fall to 0,
// and the flag stays set meanwhile, so it is tried again in each frame.
void SettleEnding(PlayerHouse& house) {
    if (!house.EndTimer.Expired()) return;
    if (!IsMultiplayer() && house.Winning && house.WinBlockers <= 0) {
        house.Winning = false;
        (house.IsLocal() ? MissionWonPending : MissionLostPending) = true;
    }
    // A loss does not wait for blockers. As with a win, the outcome is turned round for a house
    // that is not the local one: its defeat is the player's victory.
    if (!IsMultiplayer() && house.Losing) {
        house.Losing = false;
        (house.IsLocal() ? MissionLostPending : MissionWonPending) = true;
    }
    // The flag is cleared before the explosion, so one request sets off one explosion. Unlike
    // winning and losing, this also applies in multiplayer.
    if (std::exchange(house.SelfDestructing, false)) house.Explode();
}

// Hard is tested first and prevails if both options are set.
int MinutesToNextWave() {
    if (SpecialOptions.Has(Special::Hard)) return RandomInSpan(4, 10);
    if (SpecialOptions.Has(Special::Easy)) return RandomInSpan(16, 40);
    return RandomInSpan(5, 20);
}

void SendWaveWhenDue(PlayerHouse& house) {
    if (!house.Autocreate || !house.AutocreateTimer.Expired()) return;

    // Up to level 3 the bounds come the wrong way round, which gives one team or two.
    const int bound = std::min((std::max(ScenarioBuildLevel, 1) - 1) / 3 + 1, TeamPool.Capacity());
    // At level 3 the bound is (3 - 1) / 3 + 1 = 1, and at level 7 it is 6 / 3 + 1 = 3, which gives
    // two or three teams. The size of the team pool caps it.
    for (int teams = RandomInSpan(2, bound); teams > 0; --teams) {
        TeamKind* kind = house.SuggestTeam(true);
        const SetupScope setup;
        if (kind) CreateTeamFromKind(*kind);
    }
    // Restarted even when no team kind was suggested, so a wave that comes to nothing is not tried
    // again until the next one is due.
    house.AutocreateTimer.Start(FramesPerMinute * MinutesToNextWave());
}

// Nobody may guard a flag by standing on it.
void ClearFlagHome(const PlayerHouse& house) {
    constexpr int MostBlasts = 5;

    // One object is dealt with in each team cycle. Others on the cell wait for a later one.
    CombatObject* squatter = WorldMap[house.FlagHomeCell].NearestObjectTo(0, 0);
    if (!squatter) return;
    squatter->SpreadOut({}, true);
    const MobileUnit* unit = AsMobileUnit(squatter);
    // A unit that now has somewhere to go is left to leave by itself. Aircraft get no such grace,
    // nor does anything that is not a mobile unit.
    if (unit && unit->ClassIdOf() != ClassId::AirUnit && IsValidTarget(unit->NavTarget)) return;
    // A blast may destroy the squatter or take it off the map, so both are tested before each one.
    // The limit ends the loop for an object that outlasts them all.
    for (int blast = 0; blast < MostBlasts && squatter->Active && !squatter->OffMap; ++blast) {
        BlastDamage(squatter->MidpointCoord(), PlayerHouse::CertainDeath, nullptr, WarheadId::Blast);
    }
}

VehicleId ChooseCreature(const PlayerHouse& house) {
    constexpr int FirstLevelWithCreatures = 7;

    // Both ends of the span count, so the chance is 1 in 451 in creature mode and 1 in 1001
    // otherwise, for each team cycle and not for each frame.
    if (RandomInSpan(0, IsCreatureMode() ? 450 : 1000) != 0) return VehicleId::None;
    if (IsCreatureMode()) {
        // Picks by number, so the creatures must stay next to each other in VehicleId, with Tric
        // first and Steg last.
        return static_cast<VehicleId>(RandomInSpan(ToInt(VehicleId::Tric), ToInt(VehicleId::Steg)));
    }
    // Outside creature mode the house gets no second Vice while it still owns one.
    const bool due =
        ScenarioBuildLevel >= FirstLevelWithCreatures && !house.Vehicles.Owned.Has(VehicleId::Vice);
    return due ? VehicleId::Vice : VehicleId::None;
}

void NowAndThenReleaseCreature(const PlayerHouse& house) {
    const VehicleId kind = ChooseCreature(house);
    if (kind == VehicleId::None) return;
    GroundVehicle* creature = GroundVehiclePool.Allocate(kind, house.Id());
    if (!creature) return;
    const MapWindow& window = WorldMap.Window();
    const int column = RandomInSpan(window.X, window.EndX() - 1);
    const int row = RandomInSpan(window.Y, window.EndY() - 1);
    // The random cell is only where the search begins. A creature that finds no room is destroyed,
    // so that it does not hold on to its place in the pool.
    if (!PlaceNearCell(*creature, CellAt(column, row))) creature->Destroy();
}

void RunTeamCycle(PlayerHouse& house) {
    if (!house.TeamTimer.Expired()) return;
    if (TeamKind* kind = house.SuggestTeam(false)) CreateTeamFromKind(*kind);
    if (IsMultiplayer()) {
        // ClearFlagHome looks up the home cell without a test of its own, so the 0 that means no
        // home must be ruled out here.
        if (SpecialOptions.Has(Special::CaptureTheFlag) && house.FlagHomeCell != 0) ClearFlagHome(house);
        if (house.Id() == HouseId::Special) NowAndThenReleaseCreature(house);
    }
    house.TeamTimer.Start(PlayerHouse::TeamInterval);
}

void DecayWithoutPower(PlayerHouse& house) {
    if (!house.DecayTimer.Expired()) return;
    // Restarted before power is looked at, so a shortage counts only if it exists at the moment
    // the interval ends. A brief one in between costs nothing.
    house.DecayTimer.Start(PlayerHouse::DecayInterval);
    if (!house.HasLowPower()) return;
    for (Structure& building : StructurePool) {
        // One that is still being produced stands nowhere yet.
        if (building.Owner != &house || building.OffMap) continue;
        int damage = 1;
        // Decay stops at half strength and so never destroys a building by itself. With a full
        // strength of 400, one at 201 can still be hit, and one at 200 is spared.
        if (building.StrengthFraction() > WholeFraction / 2) {
            building.ApplyDamage(damage, 0, WarheadId::Piercing, nullptr);
        }
    }
}

void WarnOfShortages(PlayerHouse& house) {
    constexpr int LittleRoom = 300;
    constexpr int SmallestStoreToWarnOf = 501;

    const StructureSet owned = house.Buildings.Owned;
    // The order of the tests matters: StorageFull is kept while the timer runs and is cleared at
    // the first look after that, whether or not the warning is then spoken.
    if (house.SilosSpeechTimer.Expired() && std::exchange(house.StorageFull, false)) {
        // With a capacity of 1000 and 800 stored, 200 is left and the warning is due. A capacity
        // of 500 is too small for it, however full.
        if (house.Capacity - house.StoredXeronite < LittleRoom && house.Capacity >= SmallestStoreToWarnOf &&
            owned.HasAny({StructureId::Fact, StructureId::Proc})) {
            SpeakAndRest(SpeechId::SilosNeeded, house.SilosSpeechTimer);
        }
    }
    // No flag is needed here. The warning comes back each time the timer runs out, for as long as
    // the shortage lasts.
    if (house.LowPowerSpeechTimer.Expired() && house.HasLowPower() && owned.Has(StructureId::Fact)) {
        SpeakAndRest(SpeechId::LowPower, house.LowPowerSpeechTimer);
    }
}

// The flag may be on a vehicle or on a cell, and the carrier is tried first. Think calls this in
// each frame, so the spot is redrawn even if nothing else there has changed.
void WaveFlag(TargetRef flag) {
    if (GroundVehicle* carrier = TargetRefToVehicle(flag)) {
        if (carrier->Active) carrier->FlagFootprint(Footprint::Redraw);
    } else if (KindOf(flag) == TargetKind::Cell) {
        WorldMap[TargetRefToCell(flag)].Redraw();
    }
}

// Vehicles count as soon as they are owned, the rest only when on the map. HasNoUnits does the
// reverse for vehicles and soldiers, so neither can stand in for the other.
bool HasNothingLeft(const PlayerHouse& house) {
    return house.Buildings.OnMap.IsEmpty() && house.Aircraft.OnMap.IsEmpty() &&
           house.Vehicles.Owned.IsEmpty() && house.Soldiers.OnMap.IsEmpty();
}

// Gunboats and the aircraft that only visit do not keep a house alive.
bool HasNoUnits(const PlayerHouse& house) {
    return house.Vehicles.OnMap.Without({VehicleId::Boat}).IsEmpty() && house.Soldiers.Owned.IsEmpty() &&
           house.Aircraft.OnMap.Without({AircraftId::Tran, AircraftId::A10, AircraftId::C17}).IsEmpty();
}

// A trigger has one event, so at most one of these springs it.
void OfferHouseEvents(PlayerHouse& house, Trigger& trigger, bool timeTick) {
    constexpr StructureSet Factories = {StructureId::Weap, StructureId::Afld, StructureId::Pyle,
                                        StructureId::Hand};
    // True only if the trigger really sprang. When the condition is false the trigger is not
    // touched at all.
    const auto offer = [&](bool happened, TriggerEvent event, int data = 0) {
        return happened && trigger.SpringForHouse(house.Id(), event, data);
    };

    // Kept until a trigger springs on it, so it is offered again in the next frame. The first
    // trigger to take it uses it up for those later in the list.
    if (offer(house.JustBuilt != StructureId::None, TriggerEvent::BuiltIt, ToInt(house.JustBuilt))) {
        house.JustBuilt = StructureId::None;
    }
    offer(house.CivilianEvacuated, TriggerEvent::CivilianEvacuated);
    // The counts are passed on in each frame as they stand. Comparing them with what the trigger
    // wants is left to SpringForHouse.
    offer(true, TriggerEvent::BuildingsLost, house.BuildingsLost);
    offer(true, TriggerEvent::UnitsLost, house.UnitsLost);

    // Linked machines each see their own part of the map, and would not agree on when.
    if (offer(house.Discovered && !IsMultiplayer(), TriggerEvent::HouseDiscovered)) house.Discovered = false;

    // A house with nothing on the map yet would pass for a destroyed one, so these three wait
    // until the grace count is 0.
    if (EventGraceFrames == 0) {
        const bool noBuildings = house.Buildings.OnMap.IsEmpty();
        offer(noBuildings, TriggerEvent::BuildingsDestroyed);
        offer(HasNoUnits(house), TriggerEvent::UnitsDestroyed);
        offer(noBuildings && HasNoUnits(house), TriggerEvent::AllDestroyed);
    }
    offer(true, TriggerEvent::Credits, house.Credits);
    offer(timeTick, TriggerEvent::Time);
    offer(!house.Buildings.Owned.HasAny(Factories), TriggerEvent::NoFactories);
}

void SpringHouseTriggers(PlayerHouse& house) {
    // Read once before the loop, because the timer is restarted at once and all triggers of this
    // frame must get the same answer.
    const bool timeTick = house.TimeEventTimer.Expired();
    if (timeTick) house.TimeEventTimer.Start(PlayerHouse::TimeEventInterval);
    for (Trigger* trigger : TriggersOf(house)) OfferHouseEvents(house, *trigger, timeTick);
}

// Low power only switches the radar off. When the last building for it is lost while the radar is
// on, it is switched off first, and a later frame asks for the reset.
void KeepRadarInStep(const PlayerHouse& house) {
    const bool equipped = house.Buildings.Owned.HasAny({StructureId::Hq, StructureId::Eye});
    const bool working = equipped && !house.HasLowPower();
    if (IsRadarOn()) {
        if (!working) SetRadarActivation(RadarRequest::SwitchOff);
    } else if (working) {
        SetRadarActivation(RadarRequest::SwitchOn);
    } else if (!equipped && HasRadarBeenOn()) {
        SetRadarActivation(RadarRequest::Reset);
    }
}

void KeepSidebarInStep(PlayerHouse& house) {
    // Cleared before the work is done, so a change flagged during it is handled in the next frame
    // instead of being lost.
    if (!std::exchange(house.BuildablesDirty, false)) return;
    RecalcSidebar();
    for (Structure& building : StructurePool) {
        if (building.Owner == &house && building.PlayerOwned) building.OfferBuildables();
    }
}

}  // namespace

void PlayerHouse::Think() {
    // The sets gathered for this frame become the current ones before anything else, since nearly
    // every step below decides by Owned or OnMap.
    Buildings.TakeOverNext();
    Vehicles.TakeOverNext();
    Soldiers.TakeOverNext();
    Aircraft.TakeOverNext();

    SettleEnding(*this);
    if (!IsMultiplayer()) {
        // Done before the steps that ask HasLowPower, so in a solo game they do not see negative
        // sums.
        PowerOutput = std::max(PowerOutput, 0);
        PowerDrain = std::max(PowerDrain, 0);
    }
    SendWaveWhenDue(*this);
    RunTeamCycle(*this);
    DecayWithoutPower(*this);
    if (IsLocal()) {
        if (Buildings.Owned.IsEmpty() && IsRepairMode()) SetRepairMode(Switch::Off);
        WarnOfShortages(*this);
    }
    WaveFlag(FlagLocation);
    KeepSpecialWeapons();
    // In frame 0 a house may not have received its units yet, and would be out before it began.
    if (IsMultiplayer() && !Defeated && GameFrame > 0 && HasNothingLeft(*this)) MultiplayerDefeat();
    SpringHouseTriggers(*this);
    if (IsLocal()) {
        KeepRadarInStep(*this);
        KeepSidebarInStep(*this);
    }
}

// Autocreate kinds need both the caller's wish and the house's own Autocreate flag.
TeamKind* PlayerHouse::SuggestTeam(bool autocreateWanted) const {
    return SuggestTeamKind(Id(), Vehicles.Owned, Soldiers.Owned, Autocreate && autocreateWanted);
}

void PlayerHouse::ReportAttack() {
    // The timer holds back more than the speech: the Attacked triggers below are also offered only
    // once in each rest period.
    if (!IsLocal() || !AttackSpeechTimer.Expired()) return;
    SpeakAndRest(SpeechId::BaseUnderAttack, AttackSpeechTimer);

    // Only this machine comes here, so it must not steer a linked game.
    if (IsMultiplayer()) return;
    for (Trigger* trigger : TriggersOf(*this)) trigger->SpringForHouse(Id(), TriggerEvent::Attacked);
}
