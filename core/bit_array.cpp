/*
 * Packs bits into bytes, with the selected one held apart in CachedValue. Select stores the old
 * bit before it loads the new one, and Set, Flush and Resize all work through it.
 */
#include "core/bit_array.h"

#include <algorithm>

namespace {

int BytesFor(int bits) {
    return bits / 8 + (bits % 8 > 0);
}

}  // namespace

BitArray::BitArray(int bits, uint8_t* buffer)
    : storage_(BytesFor(bits), buffer), count_(storage_.Capacity() > 0 ? bits : 0) {}

bool BitArray::Select(int index) {
    if (!Holds(index)) index = NoBit;
    if (index != selected_) {
        if (selected_ != NoBit) {
            uint8_t& byte = storage_[selected_ / 8];
            const int mask = 1 << (selected_ % 8);
            byte = static_cast<uint8_t>(CachedValue ? byte | mask : byte & ~mask);
        }
        if (index != NoBit) CachedValue = StoredBit(index);
        selected_ = index;
    }
    return index != NoBit && CachedValue;
}

void BitArray::Set(int index, bool value) {
    Select(index);
    // With an index out of range nothing is selected, so this value never reaches the storage.
    CachedValue = value;
}

bool BitArray::Resize(int bits) {
    Flush();
    if (bits < 0 || !storage_.Resize(BytesFor(bits))) return false;

    const int firstAdded = count_;
    count_ = bits;
    for (int index = firstAdded; index < bits; ++index) Set(index, false);
    return true;
}

void BitArray::Clear() {
    Resize(0);
}

void BitArray::Fill(uint8_t byte) {
    // Drops the selection without storing it, or the old bit would later overwrite the fill.
    selected_ = NoBit;
    std::fill(storage_.begin(), storage_.end(), byte);
}
