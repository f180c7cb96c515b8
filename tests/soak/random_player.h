// A player who gives orders of every kind at random, for all human houses. His choices come from dice of
// his own and from the shared state alone, so he gives the same orders on every machine of a linked game.
#pragma once

#include <random>
#include <vector>

#include "tests/support/test_game.h"

class RandomPlayer {
public:
    RandomPlayer(TestGame& game, uint32_t seed) : game_(game), dice_(seed) {}

    // Once ahead of each frame.
    void Play();

private:
    template <class Id> using CanBuild = bool (PlayerHouse::*)(HouseId, Id) const;

    int Roll(int sides) { return static_cast<int>(dice_() % static_cast<uint32_t>(sides)); }
    template <class Object> Object* Pick(const std::vector<Object*>& objects) {
        return objects.empty() ? nullptr : objects[Roll(static_cast<int>(objects.size()))];
    }
    CellNumber AnyCell();
    CellNumber CellNear(const MapEntity& object);
    void Send(const CommandEvent& event) { game_.Send(event, house_->Id()); }

    void GiveWindfall();
    template <class Id> void Produce(ClassId kindClass, CanBuild<Id> canBuild);
    void PutOut(ClassId kindClass);
    void ManageBase();
    void FireSpecialWeapon();
    void Command(const MobileUnit& unit);
    void SendInside(const MobileUnit& unit);
    void SendRaider(const MobileUnit& unit);
    void UseSpeciality(const MobileUnit& unit);

    TestGame& game_;
    std::minstd_rand dice_;
    PlayerHouse* house_ = nullptr;  // whose turn it is
};

// The pools' objects that are on the map and pass the test.
template <class Object, class Test, class... Pools>
std::vector<Object*> OnMap(Test test, const Pools&... pools) {
    std::vector<Object*> found;
    const auto search = [&](const auto& pool) {
        for (auto& object : pool) {
            if (!object.OffMap && test(object)) found.push_back(&object);
        }
    };
    (search(pools), ...);
    return found;
}
