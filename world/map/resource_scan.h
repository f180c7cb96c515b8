// Xeronite grows and spreads by a slow scan of the whole map. The scan collects candidates as it goes, and
// at the end of each pass a few of them are drawn.
#pragma once

#include <array>

#include "world/geometry.h"

class MapCell;
class SavedRecord;

inline constexpr int FullDensity = 11;

class ResourceScan {
public:
    // Once a logic frame.
    void Step();

    void Fields(SavedRecord& record);

private:
    class Candidates {
    public:
        bool IsEmpty() const { return count_ == 0; }
        void Clear() { count_ = 0; }

        // In a full list it takes the place of a random other.
        void Add(CellNumber cell);
        CellNumber Draw() const;

        void Fields(SavedRecord& record);

    private:
        static constexpr int Capacity = 50;

        std::array<CellNumber, Capacity> cells_{};
        int count_ = 0;
    };

    void Examine(MapCell& cell);
    void EndPass();

    Candidates growing_;
    Candidates spreading_;
    int position_ = 0;
    bool forward_ = true;
};
