// The root of all kinds: a record that describes one type of thing, and that its objects point to.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/text_id.h"
#include "world/geometry.h"
#include "world/kinds/id_set.h"

// The word for a kind in scenario files and file names. A longer one is cut.
class KindName {
public:
    static constexpr size_t MaxLength = 8;

    constexpr KindName() = default;
    constexpr KindName(const char* name) : KindName(std::string_view(name)) {}
    constexpr KindName(std::string_view name) {
        for (size_t i = 0; i < std::min(name.size(), MaxLength); ++i) letters_[i] = name[i];
    }

    constexpr std::string_view View() const { return letters_; }
    constexpr operator std::string_view() const { return View(); }
    std::string operator+(std::string_view ending) const { return std::string(View()).append(ending); }

private:
    char letters_[MaxLength + 1] = {};
};

class NamedKind {
public:
    KindName Name;
    Text FullNameTextId = Text::None;

    constexpr NamedKind() = default;
    constexpr NamedKind(KindName name, Text fullName) : Name(name), FullNameTextId(fullName) {}

    virtual ClassId ClassIdOf() const { return ClassId::TeamKind; }

    // Where an object of this kind stands when it is put down at `coordinate`.
    virtual Coordinate PlacementCoord(Coordinate coordinate) const { return coordinate; }

    virtual Text GetFullNameTextId() const { return FullNameTextId; }
    virtual HouseSet OwnerMask() const { return HouseSet::FromBits(0xFFFF); }

protected:
    ~NamedKind() = default;
};
