/*
 * Keeps a small copy of each object's state from the last frame, compares the new state with it
 * and raises a counter for each telling change. Watch takes the new looks, compares them with the
 * old ones and only then replaces the old, so the comparisons must come before that step. Jobs,
 * teams, triggers and charges have maps of their own, which their methods replace at the end in
 * the same way. Counts joins totals to names by position alone, so the order of the name tables
 * matters.
 */
#include "tests/soak/behaviour_watch.h"

#include <type_traits>

#include "core/text.h"
#include "world/pools.h"

namespace {

// The order must follow the Behaviour enumeration, because Counts pairs names with counters by
// index. The assertion catches a missing name, but not two that are swapped.
constexpr std::array BehaviourNames = {
    "harvest",   "dock",        "produce",        "place",        "fly",
    "land",      "rearm",       "repair-air",     "soldier-walk", "soldier-fire",
    "form-team", "launch-team", "spring-trigger", "reinforce",    "fire-special"};
static_assert(BehaviourNames.size() == static_cast<size_t>(Behaviour::Count));

// The order must be that of the classes array in Watch, which fills kindsSeen_ by index.
constexpr std::array KindClassNames = {"vehicle-kinds", "soldier-kinds", "aircraft-kinds", "building-kinds"};
static_assert(KindClassNames.size() == BehaviourWatch::KindClasses);

constexpr std::array SpecialWeapons = {SpecialWeapon::IonCannon, SpecialWeapon::NuclearMissile,
                                       SpecialWeapon::Airstrike};

// What a look before is compared with; a new object is compared with itself, so it has done nothing yet.
template <class Looks> const auto& Before(const Looks& before, int slot, const auto& now) {
    // A slot can pass to another object between two frames, so a change of kind makes it a new
    // one. The result is a reference, into the old map or to now itself, and must not be kept once
    // the maps are replaced.
    const auto found = before.find(slot);
    return found != before.end() && found->second.Kind == now.Kind ? found->second : now;
}

}  // namespace

BehaviourWatch::BehaviourWatch() {
    // The maps are still empty here, so a plain Watch would count the teams and finished jobs that
    // the world already holds. Rebase records them and leaves the counters at zero.
    Rebase();
}

void BehaviourWatch::Rebase() {
    // Watch compares the new game with the end of the old one and may count false changes, so the
    // totals are copied first and put back after it. The kinds it adds to kindsSeen_ stay, since
    // those objects really are there.
    const auto counts = counts_;
    Watch();
    counts_ = counts;
}

template <class Pool> BehaviourWatch::Looks BehaviourWatch::LookAt(const Pool& pool) {
    Looks looks;
    for (auto& object : pool) {
        // Only a view of the name is stored, here and in kindsSeen_, so the name's text has to
        // outlive the watch.
        Look look{.Kind = object.Kind().Name,
                  .Coord = object.Coord.Bits,
                  .OffMap = object.OffMap,
                  .InsideMap = object.InsideMap,
                  .Strength = object.Strength,
                  .Ammo = object.AmmoLeft,
                  .Reload = object.ReloadCountdown};
        // The loop variable is a reference and decltype says so, hence GroundVehicle& in the test.
        // For other pools the statement is discarded, so they need no Load member and the field
        // stays 0.
        if constexpr (std::is_same_v<decltype(object), GroundVehicle&>) look.Load = object.Load;
        if constexpr (std::is_same_v<decltype(object), AirUnit&>) look.Altitude = object.Altitude;
        looks[pool.IndexOf(&object)] = look;
    }
    return looks;
}

void BehaviourWatch::Watch() {
    Looks vehicles = LookAt(GroundVehiclePool);
    Looks soldiers = LookAt(InfantryPool);
    Looks aircraft = LookAt(AirUnitPool);
    Looks structures = LookAt(StructurePool);
    CompareVehicles(vehicles);
    CompareSoldiers(soldiers);
    CompareAircraft(aircraft);
    CompareStructures(structures);
    WatchJobs();
    WatchTeams();
    WatchTriggers();
    WatchSpecialWeapons();

    // Kinds are gathered from the new looks before these are moved from below; afterwards the maps
    // could no longer be relied on to hold anything.
    const std::array<const Looks*, KindClasses> classes = {&vehicles, &soldiers, &aircraft, &structures};
    for (size_t i = 0; i < classes.size(); ++i) {
        for (const auto& [slot, look] : *classes[i]) kindsSeen_[i].insert(look.Kind);
    }
    vehicles_ = std::move(vehicles);
    soldiers_ = std::move(soldiers);
    aircraft_ = std::move(aircraft);
    structures_ = std::move(structures);
}

void BehaviourWatch::CompareVehicles(const Looks& now) {
    for (const auto& [slot, look] : now) {
        const Look& before = Before(vehicles_, slot, look);
        // A load that goes from 3 to 5 is a harvest and one from 1 to 0 a dock, while 5 to 3
        // counts as neither: unloading is noted once, when the last of it is gone.
        if (look.Load > before.Load) Note(Behaviour::Harvest);
        if (look.Load == 0 && before.Load > 0) Note(Behaviour::Dock);
    }
    CompareArrivals(vehicles_, now);
}

void BehaviourWatch::CompareSoldiers(const Looks& now) {
    for (const auto& [slot, look] : now) {
        const Look& before = Before(soldiers_, slot, look);
        if (!look.OffMap && look.Coord != before.Coord) Note(Behaviour::SoldierWalk);
        // The countdown falls between shots, so a rise means that it was set again by a shot.
        if (look.Reload > before.Reload) Note(Behaviour::SoldierFire);
    }
    CompareArrivals(soldiers_, now);
}

void BehaviourWatch::CompareAircraft(const Looks& now) {
    for (const auto& [slot, look] : now) {
        const Look& before = Before(aircraft_, slot, look);
        if (!look.OffMap && look.Altitude > 0 && look.Coord != before.Coord) Note(Behaviour::Fly);
        // Height must have been above 0 in the look before, so an aircraft that stays on the
        // ground is counted once, in the frame it touches down.
        if (!look.OffMap && look.Altitude == 0 && before.Altitude > 0) Note(Behaviour::Land);
        if (look.Altitude == 0 && look.Ammo > before.Ammo) Note(Behaviour::Rearm);
        if (look.Strength > before.Strength) Note(Behaviour::RepairAircraft);
    }
}

// A house's building exists off the map from the start of its job.
void BehaviourWatch::CompareStructures(const Looks& now) {
    for (const auto& [slot, look] : now) {
        const Look& before = Before(structures_, slot, look);
        // A building first seen on the map is compared with itself and does not count, which
        // leaves out those that a scenario starts with.
        if (before.OffMap && !look.OffMap) Note(Behaviour::Place);
    }
}

// Reinforcements start on the map but outside its window. Aircraft are left out: an air strike's planes
// come in the same way.
void BehaviourWatch::CompareArrivals(const Looks& before, const Looks& now) {
    for (const auto& [slot, look] : now) {
        const Look& earlier = Before(before, slot, look);
        // The unit must have been seen outside the window first. One that leaves a transport
        // inside it was off the map before, so it does not count.
        if (!earlier.OffMap && !earlier.InsideMap && look.InsideMap) Note(Behaviour::Reinforce);
    }
}

void BehaviourWatch::WatchJobs() {
    std::map<int, bool> complete;
    for (const ProductionJob& job : ProductionJobPool) {
        const int slot = ProductionJobPool.IndexOf(&job);
        complete[slot] = job.IsComplete();
        const auto before = jobsComplete_.find(slot);
        // A job that is already complete when first seen counts too, unlike a new object in the
        // comparisons above. While it stays complete in its slot it is not counted again.
        if (job.IsComplete() && (before == jobsComplete_.end() || !before->second)) Note(Behaviour::Produce);
    }
    jobsComplete_ = std::move(complete);
}

void BehaviourWatch::WatchTeams() {
    std::map<int, bool> launched;
    for (const Team& team : TeamPool) {
        const int slot = TeamPool.IndexOf(&team);
        launched[slot] = team.Launched;
        const auto before = teamsLaunched_.find(slot);
        if (before == teamsLaunched_.end()) Note(Behaviour::FormTeam);
        // A team that is first seen already launched counts as both formed and launched.
        if (team.Launched && (before == teamsLaunched_.end() || !before->second)) Note(Behaviour::LaunchTeam);
    }
    teamsLaunched_ = std::move(launched);
}

// A trigger that is used up leaves the pool; a timed one that stays starts to count down again.
void BehaviourWatch::WatchTriggers() {
    std::map<int, std::pair<std::string, int>> triggers;
    for (const Trigger& trigger : TriggerPool) {
        const int slot = TriggerPool.IndexOf(&trigger);
        triggers[slot] = {trigger.Name, trigger.Data};
        const auto before = triggers_.find(slot);
        const bool same = before != triggers_.end() && before->second.first == trigger.Name;
        // Data normally falls, so 1 followed by 10 is a new round and 10 followed by 9 is not. The
        // name must match, or the number of another trigger in the same slot would be compared.
        if (same && trigger.Event == TriggerEvent::Time && trigger.Data > before->second.second) {
            Note(Behaviour::SpringTrigger);
        }
    }
    // The second pass goes over the old triggers, because one that has left the pool is not met in
    // the first. A slot with another name in it also means that the old trigger is gone.
    for (const auto& [slot, trigger] : triggers_) {
        const auto now = triggers.find(slot);
        if (now == triggers.end() || now->second.first != trigger.first) Note(Behaviour::SpringTrigger);
    }
    triggers_ = std::move(triggers);
}

// A charge stops being ready when it is fired, and a one-shot charge goes away with it. A charge that
// goes away without having been one-shot was taken from its house.
void BehaviourWatch::WatchSpecialWeapons() {
    std::map<std::pair<int, int>, Charge> charges;
    for (PlayerHouse& house : PlayerHousePool) {
        for (const SpecialWeapon weapon : SpecialWeapons) {
            const SpecialWeaponCharge& charge = house.ChargeOf(weapon);
            const std::pair key{PlayerHousePool.IndexOf(&house), static_cast<int>(weapon)};
            // Stored ahead of the tests, since the continue below would otherwise leave the charge
            // out of the next frame's record.
            charges[key] = {charge.Ready, charge.OneShot};
            const auto before = charges_.find(key);
            // Only a step from ready to not ready goes on from here.
            if (before == charges_.end() || !before->second.Ready || charge.Ready) continue;
            if (charge.Present || before->second.OneShot) Note(Behaviour::FireSpecial);
        }
    }
    charges_ = std::move(charges);
}

std::vector<std::string_view> BehaviourWatch::Names() {
    std::vector<std::string_view> names(BehaviourNames.begin(), BehaviourNames.end());
    names.insert(names.end(), KindClassNames.begin(), KindClassNames.end());
    return names;
}

std::vector<std::pair<std::string_view, int>> BehaviourWatch::Counts() const {
    // Behaviours first and kinds after them, the same order in which Names joins its two tables.
    std::vector<int> values(counts_.begin(), counts_.end());
    for (const auto& kinds : kindsSeen_) values.push_back(static_cast<int>(kinds.size()));
    std::vector<std::pair<std::string_view, int>> counts;
    const std::vector<std::string_view> names = Names();
    for (size_t i = 0; i < names.size(); ++i) counts.emplace_back(names[i], values[i]);
    return counts;
}

std::string BehaviourWatch::CountsLine() const {
    std::string line;
    // A string_view need not end in a null character, so its length is passed along with its data.
    for (const auto& [name, count] : Counts())
        line += Formatted("%s%.*s %d", line.empty() ? "" : " ", static_cast<int>(name.size()), name.data(),
                          count);
    return line;
}
