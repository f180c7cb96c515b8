// Small sets of kind numbers, one bit to a kind.
#pragma once

#include <initializer_list>

#include "core/enums.h"
#include "world/kinds/ids.h"

// A kind's bit is its number modulo 32, so structure kinds 32 apart share one.
template <class Id> struct IdSet {
    uint32_t Bits = 0;

    constexpr IdSet() = default;
    constexpr IdSet(std::initializer_list<Id> ids) {
        for (const Id id : ids) Add(id);
    }

    static constexpr IdSet FromBits(uint32_t bits) {
        IdSet set;
        set.Bits = bits;
        return set;
    }

    constexpr bool IsEmpty() const { return Bits == 0; }
    constexpr bool Has(Id id) const { return (Bits & BitOf(id)) != 0; }
    constexpr bool HasAll(IdSet other) const { return (Bits & other.Bits) == other.Bits; }
    constexpr bool HasAny(IdSet other) const { return (Bits & other.Bits) != 0; }

    constexpr void Add(Id id) { Bits |= BitOf(id); }
    constexpr void Remove(Id id) { Bits &= ~BitOf(id); }

    constexpr IdSet operator|(IdSet other) const { return FromBits(Bits | other.Bits); }
    constexpr IdSet Without(IdSet other) const { return FromBits(Bits & ~other.Bits); }
    constexpr bool operator==(const IdSet&) const = default;

private:
    static constexpr uint32_t BitOf(Id id) { return id == Id::None ? 0 : uint32_t{1} << (ToInt(id) & 31); }
};

using HouseSet = IdSet<HouseId>;
using TheaterSet = IdSet<Theater>;
using StructureSet = IdSet<StructureId>;
using VehicleSet = IdSet<VehicleId>;
using AircraftSet = IdSet<AircraftId>;
using InfantrySet = IdSet<InfantryId>;

// The owners that the kind tables name. The special house and the players of a linked game may own
// the things of both sides.
inline constexpr HouseSet EveryHouse = HouseSet::FromBits((1 << CountOf<HouseId>)-1);
inline constexpr HouseSet BothSides = EveryHouse.Without({HouseId::Neutral});
inline constexpr HouseSet GoodSide = BothSides.Without({HouseId::BadGuy});
inline constexpr HouseSet BadSide = BothSides.Without({HouseId::GoodGuy});
inline constexpr HouseSet NeitherSide = EveryHouse.Without({HouseId::GoodGuy, HouseId::BadGuy});
inline constexpr HouseSet AllButBadGuy = EveryHouse.Without({HouseId::BadGuy});

// The theaters that the kind tables name.
inline constexpr TheaterSet DesertOnly = {Theater::Desert};
inline constexpr TheaterSet TemperateOnly = {Theater::Temperate};
inline constexpr TheaterSet WinterOnly = {Theater::Winter};
inline constexpr TheaterSet DesertAndTemperate = DesertOnly | TemperateOnly;
inline constexpr TheaterSet TemperateAndWinter = TemperateOnly | WinterOnly;
inline constexpr TheaterSet AllButJungle = DesertOnly | TemperateAndWinter;
inline constexpr TheaterSet EveryTheater = AllButJungle | TheaterSet{Theater::Jungle};
