// What the kinds of all things on the map have in common. A kind inherits its columns from plain
// "traits" records, so that a table row can name them. The tables are constant; only the pictures,
// which are loaded later (kind_shapes.h), are mutable.
#pragma once

#include "core/bytes.h"
#include "world/kinds/kind_table.h"
#include "world/kinds/named_kind.h"

class MapEntity;
class PlayerHouse;
class Structure;

struct EntityTraits {
    uint16_t FullStrength = 0;
    ArmourClass Armour = ArmourClass::Bare;
    bool Selectable = false;
    bool Targetable = false;
    bool Crushable = false;
    bool Flammable = false;
    bool Immune = false;
    bool Thinks = false;  // is in the logic list while on the map
};

// In pixels.
struct SelectBox {
    int Width;
    int Height;

    bool operator==(const SelectBox&) const = default;
};

class EntityKind : public NamedKind, public EntityTraits {
public:
    // Empty until loaded, and when the file is missing.
    mutable Bytes Image;
    mutable Bytes RadarImage;

    Bytes ImageData() const { return Image; }
    virtual Bytes BuildIcon() const { return {}; }

    virtual int MaxPips() const { return 0; }
    virtual SelectBox SelectBoxSize() const { return {.Width = 10, .Height = 10}; }

    // In credits.
    virtual int Cost() const { return 0; }

    // The measure of how long production takes. It is not what is paid.
    virtual int BuildTime(bool /*forLocalPlayer*/) const { return 0; }

    // While `placing`, a structure claims the cells of its foundation too. The lists stay valid.
    virtual CellOffsets OccupiedCells(bool placing = false) const;

    // The further cells that the picture overlaps.
    virtual CellOffsets CoveredCells() const { return {}; }

    // These need the live world. They go by ClassIdOf rather than being virtual, so that a program can
    // use the tables without linking the whole game.

    // BuildTime for a house.
    int PriceFor(HouseId house) const;
    // Makes an object and puts it on the map. One that cannot be placed is freed again.
    bool CreateAt(HouseId house, CellNumber cell) const;
    // Makes an object that is not yet on the map; null when its pool is full.
    MapEntity* CreateObject(PlayerHouse* house) const;
    // The house's structure that would produce this kind.
    Structure* FindFactory(HouseId house, bool requireBuildable, bool allowBusy) const;

protected:
    constexpr EntityKind(KindName name, Text fullName, const EntityTraits& traits)
        : NamedKind(name, fullName), EntityTraits(traits) {}
    ~EntityKind() = default;
};
