// A house's friends and enemies. An alliance is one-sided until it is returned; a breach is mutual.
#include "graphics/language_text.h"
#include "simulation/houses/player_house.h"
#include "world/entities/combat_object.h"
#include "world/needs.h"

namespace {

constexpr int AllianceMessageTicks = 1200;
constexpr int BreachMessageTicks = 600;

// Alliances made or broken while a game is being set up post no message, and forming one then
// calls no cease-fire.
bool IsNewsToThePlayers() {
    return IsMultiplayer() && SetupNesting == 0;
}

void Proclaim(Text news, const PlayerHouse& house, const PlayerHouse* other, int ticks) {
    if (!other) return;
    PostPlayerMessage(FormatText(news, house.Name, other->Name), house.ColourIndex, ticks);
    WorldMap.RequestRedraw(Redraw::Partial);
}

void CeaseFireOnAllies(const PlayerHouse& house) {
    for (int index = 0; index < LogicList.Count(); ++index) {
        CombatObject* object = AsCombatObject(LogicList[index]);
        if (!object || object->OffMap || object->Owner != &house) continue;
        // A target that resolves to no object counts as not allied, and is left as it is.
        if (house.IsAlliedWith(TargetRefToObject(object->Target))) object->SetTarget(TargetRef::None);
    }
}

}  // namespace

bool PlayerHouse::IsAllyOfId(HouseId other) const {
    return Allies.Has(other);
}

bool PlayerHouse::IsAllyOfHouse(const PlayerHouse* other) const {
    return other && IsAllyOfId(other->Id());
}

bool PlayerHouse::IsAlliedWith(const MapEntity* object) const {
    return object && IsAllyOfId(object->OwningHouse());
}

void PlayerHouse::FormAlliance(HouseId other) {
    if (!IsInRange(other) || IsAllyOfId(other)) return;
    // During setup even a defeated house, or one with Special, may form an alliance; afterwards
    // neither can.
    if (SetupNesting == 0 && (Defeated || other == HouseId::Special)) return;
    // Changes this side only; the other house has to form its own. It must come before
    // CeaseFireOnAllies, which looks the targets' owners up in this set.
    Allies.Add(other);
    if (!IsNewsToThePlayers()) return;
    CeaseFireOnAllies(*this);
    Proclaim(Text::AllianceFormed, *this, PlayerHouseById(other), AllianceMessageTicks);
}

void PlayerHouse::BreakAlliance(HouseId other) {
    // A house that fell out with itself would have its own units fight each other.
    if (!IsInRange(other) || !IsAllyOfId(other) || other == Id()) return;
    Allies.Remove(other);
    PlayerHouse* former = PlayerHouseById(other);
    if (former) former->Allies.Remove(Id());
    if (IsNewsToThePlayers()) Proclaim(Text::AllianceBroken, *this, former, BreachMessageTicks);
}
