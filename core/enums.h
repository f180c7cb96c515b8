// Helpers for named numbers: enums as table indexes, and sets of flag bits.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

template <class Enum> constexpr int ToInt(Enum value) {
    static_assert(std::is_enum_v<Enum>);
    return static_cast<int>(value);
}

// The three below are for enums that run from 0 up to a last enumerator named Count.
template <class Enum> inline constexpr size_t CountOf = static_cast<size_t>(Enum::Count);

template <class Enum> constexpr bool IsInRange(Enum value) {
    return static_cast<size_t>(value) < CountOf<Enum>;
}

// for (const HouseId house : AllOf<HouseId>) ...
template <class Enum>
inline constexpr auto AllOf = [] {
    std::array<Enum, CountOf<Enum>> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}();

// An array with one element for each enumerator.
template <class Enum, class Element> struct EnumArray {
    std::array<Element, CountOf<Enum>> Elements;

    constexpr Element& operator[](Enum index) { return Elements[static_cast<size_t>(index)]; }
    constexpr const Element& operator[](Enum index) const { return Elements[static_cast<size_t>(index)]; }
    constexpr auto begin() { return Elements.begin(); }
    constexpr auto end() { return Elements.end(); }
    constexpr auto begin() const { return Elements.begin(); }
    constexpr auto end() const { return Elements.end(); }
};

// A set of flags whose enumerators are their masks: Flags<Style>{Style::Centred, Style::Shadow}.
template <class Enum> class Flags {
public:
    using Word = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : bits_(static_cast<Word>(flag)) {}
    constexpr Flags(std::initializer_list<Enum> flags) {
        for (const Enum flag : flags) Set(flag);
    }

    static constexpr Flags FromBits(Word bits) { return Flags(static_cast<Enum>(bits)); }
    constexpr Word Bits() const { return bits_; }

    constexpr bool Has(Flags all) const { return (bits_ & all.bits_) == all.bits_; }
    constexpr bool HasAny(Flags any) const { return (bits_ & any.bits_) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }

    constexpr void Set(Flags flags, bool on = true) {
        bits_ = static_cast<Word>(on ? bits_ | flags.bits_ : bits_ & ~flags.bits_);
    }
    constexpr void Clear(Flags flags) { Set(flags, false); }

    constexpr Flags operator|(Flags other) const { return FromBits(static_cast<Word>(bits_ | other.bits_)); }
    constexpr bool operator==(const Flags&) const = default;

private:
    Word bits_ = 0;
};
