// A short list of cell offsets that lives inside the kind it belongs to.
#pragma once

#include <array>
#include <initializer_list>

#include "world/geometry.h"

template <size_t Capacity> class CellListOf {
public:
    constexpr CellListOf() = default;
    constexpr CellListOf(std::initializer_list<int> offsets) {
        for (const int offset : offsets) Add(offset);
    }

    // A rectangle of cells, column by column.
    static constexpr CellListOf Block(int width, int height, int origin = 0) {
        CellListOf block;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) block.Add(origin + CellAt(x, y));
        }
        return block;
    }

    constexpr void Add(int offset) { offsets_.at(size_++) = static_cast<int16_t>(offset); }

    constexpr size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const int16_t* begin() const { return offsets_.data(); }
    constexpr const int16_t* end() const { return begin() + size_; }

private:
    std::array<int16_t, Capacity> offsets_{};
    size_t size_ = 0;
};

// Converts to CellOffsets.
using CellList = CellListOf<16>;
