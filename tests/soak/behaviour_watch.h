// Counts what the objects of a game are seen to do, by comparing the world after each frame with the
// world after the one before, so that a test can show which behaviours its games exercise. It only reads
// the world: a game that is watched plays as one that is not.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class Behaviour : uint8_t {
    Harvest,         // a harvester took a bite of Xeronite
    Dock,            // a harvester's load came down to nothing in a refinery
    Produce,         // a job finished its product
    Place,           // a building that a house had made was put on the map
    Fly,             // an aircraft moved aloft
    Land,            // an aircraft came down to the ground
    Rearm,           // a landed aircraft's ammunition grew
    RepairAircraft,  // an aircraft's strength grew
    SoldierWalk,     // a soldier moved
    SoldierFire,     // a soldier fired
    FormTeam,        // a team came into being
    LaunchTeam,      // a team set out for the first time
    SpringTrigger,   // a timed trigger came round, or a trigger was used up
    Reinforce,       // a vehicle or a soldier came in over the edge of the map window
    FireSpecial,     // an ion cannon, an air strike or a nuclear missile was fired
    Count
};

class BehaviourWatch {
public:
    static constexpr size_t KindClasses = 4;  // vehicles, soldiers, aircraft and buildings

    // Takes the world as it is now for the first frame's "before".
    BehaviourWatch();

    // After each frame.
    void Watch();

    // After the game has started again: the world as it is now is the next frame's "before".
    void Rebase();

    // The names that Counts gives, in its order.
    static std::vector<std::string_view> Names();

    // Each behaviour with its count, then the number of kinds seen of each class of object.
    std::vector<std::pair<std::string_view, int>> Counts() const;

    // How the counts are written, in one line: "harvest 12 dock 3 ...".
    std::string CountsLine() const;

private:
    // What is compared of an object from one frame to the next.
    struct Look {
        std::string_view Kind;
        uint32_t Coord = 0;
        bool OffMap = true;
        bool InsideMap = false;
        int Strength = 0;
        int Ammo = 0;
        int Reload = 0;
        int Load = 0;      // of Xeronite, for a vehicle
        int Altitude = 0;  // for an aircraft
    };
    using Looks = std::map<int, Look>;  // by pool slot

    template <class Pool> Looks LookAt(const Pool& pool);
    void CompareVehicles(const Looks& now);
    void CompareSoldiers(const Looks& now);
    void CompareAircraft(const Looks& now);
    void CompareStructures(const Looks& now);
    void CompareArrivals(const Looks& before, const Looks& now);
    void WatchJobs();
    void WatchTeams();
    void WatchTriggers();
    void WatchSpecialWeapons();
    void Note(Behaviour behaviour) { ++counts_[static_cast<size_t>(behaviour)]; }

    std::array<int, static_cast<size_t>(Behaviour::Count)> counts_{};
    Looks vehicles_, soldiers_, aircraft_, structures_;
    std::map<int, bool> jobsComplete_;
    std::map<int, bool> teamsLaunched_;
    std::map<int, std::pair<std::string, int>> triggers_;  // name, and what is still to count down
    struct Charge {
        bool Ready = false;
        bool OneShot = false;
    };
    std::map<std::pair<int, int>, Charge> charges_;  // by house slot and weapon
    std::array<std::set<std::string_view>, KindClasses> kindsSeen_;
};
