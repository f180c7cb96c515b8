// The field list of a thing in a saved game: a Record that also knows how the world's own types are
// stored. Pointers become references, house ids and kind numbers; reading refuses any that name nothing.
#pragma once

#include <vector>

#include "core/record.h"
#include "world/geometry.h"
#include "world/target_ref.h"

class MobileUnit;
class PlayerHouse;
class ProductionJob;

class SavedRecord : public Record {
public:
    using Record::Record;

    // The stored layout keeps four bytes wherever a class has virtual operations.
    void VirtualTable() { Unused(4); }

    void Coord(Coordinate& field) { U32(field.Bits); }

    void Heading(HeadingPair& field) {
        U8(field.Current);
        U8(field.Desired);
    }

    // A cell on the map, or NoCell where that is allowed.
    void Cell16(CellNumber& field);
    void Cell16OrNone(CellNumber& field);

    // A field that is a reference in memory too. Its users check it when they decode it.
    void Ref16(TargetRef& field) { U16(field); }

    // A pointer, stored as a reference. A pointer to a freed object is stored as none.
    void Ref32(MapEntity*& field);
    void Ref32(CombatObject*& field);
    void Ref32(MobileUnit*& field);
    void Ref32(Trigger*& field);
    void Ref32(Team*& field);
    void Ref32(TeamKind*& field);

    // Stored as its id. Houses are read first, so it must be in play.
    void House32(PlayerHouse*& field);
    void House32OrNone(PlayerHouse*& field);

    // Stored as its slot + 1.
    void Job32(ProductionJob*& field);

    // A kind, stored as its number: record.Kind32(kind_, VehicleKindByIndex).
    template <class Kind, class Id> void Kind32(const Kind*& field, const Kind* (*byIndex)(Id)) {
        int32_t index = IsReading() ? 0 : ToInt(NumberOf(*field));
        I32(index);
        if (!IsReading()) return;
        field = index >= 0 && index < ToInt(Id::Count) ? byIndex(static_cast<Id>(index)) : nullptr;
        Require(field != nullptr);
    }

    // After the last record is read: whether every pointer that was read leads to a live object.
    bool ReferencesAreLive() const;

private:
    template <class Kind> static auto NumberOf(const Kind& kind) {
        if constexpr (requires { kind.Type; }) {
            return kind.Type;
        } else {
            return kind.Index;
        }
    }

    template <class Object, class Resolve> void Pointer(Object*& field, Resolve resolve);

    std::vector<const bool*> awaited_;  // the Active flags of everything referred to
};
