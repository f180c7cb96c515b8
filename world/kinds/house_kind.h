// The ten sides that a scenario can name, and the colours that their things are drawn in.
#pragma once

#include <string_view>

#include "core/bytes.h"
#include "core/text_id.h"
#include "world/kinds/ids.h"
#include "world/kinds/kind_table.h"

// What becomes of the house colours, palette indexes 176 to 191, in a picture.
enum class HouseScheme : uint8_t { Plain, Second, Third, Fourth, Fifth, Sixth, Count };

inline constexpr int FirstHouseColour = 176;
inline constexpr int HouseColourCount = 16;

// A colour for each of the 256.
Bytes HouseRemapTable(HouseScheme scheme);

struct HouseKind {
    HouseId Id;
    std::string_view Name;
    Text FullNameTextId;
    std::string_view Suffix;
    char PrefixLetter;  // in the names of scenario files
    HouseScheme ColourScheme;
    mutable uint8_t StructureRadarColour;
    mutable uint8_t UnitRadarColour;

    Bytes RemapTable() const { return HouseRemapTable(ColourScheme); }
};

extern const EnumArray<HouseId, HouseKind> HouseKinds;

// Null for a number that names no house.
inline const HouseKind* HouseKindById(HouseId id) {
    return RowAt(HouseKinds, id);
}

inline HouseId HouseKindFromName(std::string_view name) {
    return RowNamed(HouseKinds, name);
}

// In the creature mode the special house shows on the radar as the enemy does.
void ApplySpecialHouseColors();
