// When something unarmed of a computer house is attacked, the house's fittest idle units come to its
// rescue.
#include <algorithm>
#include <vector>

#include "simulation/houses/player_house.h"
#include "simulation/teams/team.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/fraction.h"

namespace {

constexpr int RescuePriority = 20;
constexpr int FramesBetweenCalls = 225;

class RescueParty {
public:
    // Twice the attacker's threat is to be set against it.
    RescueParty(const PlayerHouse& house, const MobileUnit& attacker)
        : house_(house), attacker_(attacker.ToTargetRef()), need_(2 * attacker.ThreatValue()) {}

    // Units that already fight the attacker lower the need at once; the others are only noted down
    // for Send. An attacker of threat 5 makes a need of 10, and a unit of threat 4 that is on it
    // leaves 6. Once the need is met, the search stops.
    template <class Unit> void Recruit(IndexedObjectPool<Unit>& pool) {
        for (Unit& unit : pool) {
            if (need_ <= 0) return;
            const bool stays = unit.Mission == MissionId::Sleep || unit.Mission == MissionId::Sticky;
            if (unit.Owner != &house_ || stays) continue;

            const int value = unit.ResponseValue(attacker_);
            if (value < 0) need_ += value;
            if (value > 0) Keep({&unit, value});
        }
    }

    // True when the attacker is outmatched now.
    bool Send() {
        int sent = 0;
        if (need_ > 0) {
            // Stable, so that every machine sends the same one of two equals.
            std::stable_sort(helpers_.begin(), helpers_.end(), IsFitter);
            for (const Helper& helper : helpers_) {
                helper.Unit->QueueMission(MissionId::Rescue);
                helper.Unit->SetTarget(attacker_);
                sent += helper.Unit->ThreatValue();
                // With 6 needed, helpers of threat 4 and 3 both go, and 7 ends the loop; the total
                // must exceed the need, not just reach it.
                if (sent > need_) break;
            }
        }
        return sent > need_;
    }

private:
    static constexpr size_t MostHelpers = 6;

    struct Helper {
        MobileUnit* Unit;
        int Value;
    };

    static bool IsFitter(const Helper& a, const Helper& b) { return a.Value > b.Value; }

    void Keep(const Helper& helper) {
        if (helpers_.size() < MostHelpers) return helpers_.push_back(helper);
        // IsFitter serves as the less-than here, so max_element finds the lowest value. A newcomer
        // of equal value doesn't displace it.
        Helper& leastFit = *std::max_element(helpers_.begin(), helpers_.end(), IsFitter);
        if (IsFitter(helper, leastFit)) leastFit = helper;
    }

    const PlayerHouse& house_;
    const TargetRef attacker_;
    int need_;
    std::vector<Helper> helpers_;
};

bool CanBeChased(const MobileUnit& unit) {
    return unit.ClassIdOf() != ClassId::AirUnit && !unit.Is(VehicleId::Lst) && !unit.Is(VehicleId::Boat);
}

}  // namespace

void CombatObject::CallForHelp(CombatObject& attacker) {
    if (Owner->Human || Kind().PrimaryWeapon != WeaponId::None || Owner->IsAlliedWith(&attacker)) return;
    MobileUnit* enemy = AsMobileUnit(&attacker);
    if (!enemy || !CanBeChased(*enemy) || !enemy->HelpCallTimer.Expired()) return;

    RescueParty party(*Owner, *enemy);
    // Must come before Recruit, since ResponseValue turns down units that have a Team.
    SuspendTeamsBelowPriority(RescuePriority);
    party.Recruit(InfantryPool);
    party.Recruit(GroundVehiclePool);
    // The timer belongs to the attacker, so it also silences calls from its other victims. If too
    // few helpers were sent it isn't started, and the next call goes through.
    if (party.Send()) enemy->HelpCallTimer.Start(FramesBetweenCalls);
}

// Negative for a unit already on the attacker, 0 for one that isn't free, and otherwise higher the
// stronger and nearer it is.
int MobileUnit::ResponseValue(TargetRef attacker) const {
    if (!IsValidTarget(attacker)) return 0;
    const int threat = ThreatValue();
    if (Target == attacker) return -threat;

    const CombatObject* opponent = TargetRefToCombatObject(Target);
    const bool fighting = opponent && opponent->Kind().PrimaryWeapon != WeaponId::None;
    if (fighting || Team || Mission == MissionId::Harvest || threat == 0) return 0;

    const int wayToGo = RangeToTarget(attacker) - WeaponReach(WeaponSlot::Primary);
    // A way of 300 at speed 30 takes 10 frames, so threat 5 gives half of WholeFraction; a unit
    // within reach counts one frame.
    const int frames = std::max(wayToGo / std::max<int>(Kind().TopSpeed, 1), 1);
    // The floor of 1 keeps a distant helper apart from the 0 of one that can't come.
    return std::max(threat * WholeFraction / frames, 1);
}
