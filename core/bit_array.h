// An array of bits with a one-bit cache: the selected bit is read and written in CachedValue, and
// goes back into the storage when another is selected.
#pragma once

#include "core/bytes.h"
#include "core/vector.h"

class BitArray {
public:
    static constexpr int NoBit = -1;

    constexpr BitArray() = default;
    // A buffer that is handed in is not cleared.
    explicit BitArray(int bits, uint8_t* buffer = nullptr);

    // An index out of range selects nothing, and gives false.
    bool Select(int index);
    void Flush() { Select(NoBit); }
    int SelectedIndex() const { return selected_; }

    // Out of range, a bit reads as clear and cannot be set.
    bool Test(int index) const {
        if (!Holds(index)) return false;
        return index == selected_ ? CachedValue : StoredBit(index);
    }
    void Set(int index, bool value = true);

    // Keeps the old bits and clears the new ones. Without memory nothing changes.
    bool Resize(int bits);
    // Gives up the storage.
    void Clear();
    void ResetAll() { Fill(0x00); }
    void SetAll() { Fill(0xFF); }

    int Count() const { return count_; }

    // Bit i is bit i % 8 of byte i / 8. Flush first, or the selected bit may be stale.
    Bytes Storage() const { return {storage_.begin(), storage_.end()}; }

    bool CachedValue = false;

private:
    bool Holds(int index) const { return index >= 0 && index < count_; }
    bool StoredBit(int index) const { return (storage_[index / 8] >> (index % 8) & 1) != 0; }
    void Fill(uint8_t byte);

    Vector<uint8_t> storage_;
    int count_ = 0;
    int selected_ = NoBit;
};
