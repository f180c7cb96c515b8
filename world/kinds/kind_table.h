// The tables of kinds, and finding a row by a number or a name that came from outside.
#pragma once

#include "core/enums.h"
#include "core/text.h"

// Id::None for a number that names no kind.
template <class Id> constexpr Id IdFromIndex(int index) {
    return static_cast<size_t>(index) < CountOf<Id> ? static_cast<Id>(index) : Id::None;
}

template <class Id, class Row> const Row* RowAt(const EnumArray<Id, Row>& table, Id id) {
    return IsInRange(id) ? &table[id] : nullptr;
}

// The first row of that name, in any letter case; Id::None when there is none.
template <class Id, class Row> Id RowNamed(const EnumArray<Id, Row>& table, std::string_view name) {
    for (const Id id : AllOf<Id>) {
        if (EqualsIgnoringCase(table[id].Name, name)) return id;
    }
    return Id::None;
}
