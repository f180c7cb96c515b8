// The step of the checksums by which machines compare their scenarios and their games.
#pragma once

#include <bit>
#include <cstdint>

constexpr void AddToChecksum(uint32_t& sum, uint32_t value) {
    sum = std::rotl(sum, 1) + value;
}
