// How a house leaves the game: it wins, loses, blows itself up, or is beaten by the other players.
#include <algorithm>
#include <vector>

#include "core/edition.h"
#include "core/random.h"
#include "graphics/drawing.h"
#include "graphics/language_text.h"
#include "simulation/combat/damage.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/player_scores.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/needs.h"
#include "world/options.h"

namespace {

// One ending at a time: none replaces another that is under way.
bool BeginEnding(PlayerHouse& house, bool& ending) {
    // `ending` must be one of the house's own three flags. The result tells whether that ending is
    // under way, so a repeated call returns true without starting the timer again, while a win
    // asked for during a loss returns false.
    constexpr int UsualDelay = 15;

    if (!house.Winning && !house.Losing && !house.SelfDestructing) {
        ending = true;
        house.EndTimer.Start(OldVersionMode ? ThisEdition.OldVersionEndDelay : UsualDelay);
    }
    return ending;
}

bool IsStanding(const CombatObject& object) {
    return object.Active && !object.OffMap && object.Strength > 0;
}

void Blast(CombatObject& object, WarheadId warhead) {
    BlastDamage(object.MidpointCoord(), PlayerHouse::CertainDeath, nullptr, warhead);
}

void Strike(CombatObject& object, WarheadId warhead) {
    int damage = PlayerHouse::CertainDeath;
    object.ApplyDamage(damage, 0, warhead, nullptr);
}

void HitMachine(CombatObject& object) {
    Blast(object, WarheadId::Blast);
}

// The warhead decides how a soldier falls.
void HitSoldier(CombatObject& soldier) {
    // Draws from the whole range of values between Bullet and Fire, so the order of the
    // enumerators matters.
    const auto warhead =
        static_cast<WarheadId>(RandomInSpan(ToInt(WarheadId::Bullet), ToInt(WarheadId::Fire)));
    Blast(soldier, warhead);
    // A soldier who outlasts the blast is hit directly, with the same warhead.
    if (IsStanding(soldier)) Strike(soldier, warhead);
}

void HitUntilGone(CombatObject& object, void (*hit)(CombatObject&)) {
    constexpr int MostHits = 6;

    // Asks again after each hit, as one may be enough. What still stands after six is destroyed
    // outright, so the loop cannot run on against something that takes no damage.
    for (int hits = 0; hits < MostHits && IsStanding(object); ++hits) hit(object);
    if (IsStanding(object)) object.Destroy();
}

template <class Object, class Action>
void ForEachStanding(const IndexedObjectPool<Object>& pool, const PlayerHouse& house, Action action) {
    // The action can remove objects from the pool, so the walk goes over a snapshot. For the same
    // reason IsStanding is asked only when an object's turn comes: an earlier blast may have taken
    // it.
    for (Object* object : pool.Snapshot()) {
        if (object->Owner == &house && IsStanding(*object)) action(*object);
    }
}

void PostDefeat(std::string_view name, int colour) {
    constexpr int MessageTicks = 600;

    PostPlayerMessage(FormatText(Text::PlayerDefeated, name), colour, MessageTicks);
    WorldMap.RequestRedraw(Redraw::Partial);
}

void AnnounceDefeat(const PlayerHouse& house) {
    if (house.IsLocal()) {
        LocalPlayerOut = PlayerDefeated = true;
        ClearView(BackPage);
        WorldMap.RequestRedraw(Redraw::Complete);
        PostDefeat(PlayerHandle, ColourOf(OwnPlayerId));
    } else if (house.Human) {
        // Finds the player who holds this house, to post the player's name and colour. A defeated
        // computer house is not announced at all.
        int player = 0;
        while (player < PlayerCount && PlayerHouseIds[player] != house.Id()) ++player;
        if (player < PlayerCount) {
            PostDefeat(PlayerNames[player], ColourOf(PlayerIds[player]));
        } else {
            PostDefeat(TextFor(Text::UnknownPlayer), house.ColourIndex);
        }
    }
}

// When no human is left, or no two houses are at war.
bool IsGameOver() {
    std::vector<const PlayerHouse*> left;
    for (const PlayerHouse& house : PlayerHousePool) {
        const int seat = ToInt(house.Id()) - ToInt(HouseId::Multi1);
        if (seat >= 0 && seat < MultiplayerHouseCount && !house.Defeated) left.push_back(&house);
    }
    // Also true when no house is left.
    if (std::ranges::none_of(left, &PlayerHouse::Human)) return true;
    for (const PlayerHouse* house : left) {
        for (const PlayerHouse* other : left) {
            // Each pair is asked in both directions, so a one-sided alliance does not end the
            // game. A house is also compared with itself, and must therefore count among its own
            // allies, or a sole survivor would never win.
            if (!house->IsAllyOfHouse(other)) return false;
        }
    }
    return true;
}

void EndMultiplayerGame() {
    // Another house may have ended it in this same frame, and the scores count once.
    if (MissionWonPending || MissionLostPending) return;
    (LocalHouse->Defeated ? MissionLostPending : MissionWonPending) = true;
    // Comes before PlayerCount is cleared below.
    RecordPlayerScores();
    if (GameType == GameMode::Network) {
        CloseNetworkConnections();
        PlayerCount = 0;
    }
}

}  // namespace

bool PlayerHouse::BeginWin() {
    return BeginEnding(*this, Winning);
}

bool PlayerHouse::BeginLoss() {
    // A loss overrides a win under way: with Winning cleared, BeginEnding can set Losing and start
    // the timer anew. It does not override a self-destruction.
    Winning = false;
    return BeginEnding(*this, Losing);
}

bool PlayerHouse::BeginSelfDestruct() {
    return BeginEnding(*this, SelfDestructing);
}

void PlayerHouse::Explode() {
    ForEachStanding(GroundVehiclePool, *this,
                    [](GroundVehicle& vehicle) { HitUntilGone(vehicle, HitMachine); });
    // One strike each, without the repeated hits that the others get.
    ForEachStanding(AirUnitPool, *this, [](AirUnit& aircraft) { Strike(aircraft, WarheadId::Blast); });
    ForEachStanding(StructurePool, *this, [](Structure& building) {
        // Set ahead of the hits, since the first of them may already bring the building down.
        building.NoSurvivors = true;
        HitUntilGone(building, HitMachine);
    });
    ForEachStanding(InfantryPool, *this, [](Infantry& soldier) { HitUntilGone(soldier, HitSoldier); });
}

void PlayerHouse::MultiplayerDefeat() {
    // Must be set first: IsGameOver leaves out defeated houses, and EndMultiplayerGame reads the
    // local house's flag to choose between won and lost.
    Defeated = true;
    if (SpecialOptions.Has(Special::CaptureTheFlag)) {
        RemoveFlag(true, FlagLocation);
        RemoveFlagHome();
    }
    AnnounceDefeat(*this);
    if (IsGameOver()) EndMultiplayerGame();
    RenderMapScreen();
}
