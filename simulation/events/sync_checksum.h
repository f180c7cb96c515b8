// The checksum by which linked machines, and a playback, see that they still play the same game.
#pragma once

#include <array>
#include <cstdint>

inline constexpr uint32_t SyncHistoryLength = 32;

extern uint32_t SyncChecksum;
extern std::array<uint32_t, SyncHistoryLength> SyncChecksumHistory;

inline uint32_t& SyncChecksumOfFrame(uint32_t frame) {
    return SyncChecksumHistory[frame % SyncHistoryLength];
}

// Sets SyncChecksum and notes it in the history. It draws a random number, so every machine must call
// it exactly once a frame.
void ComputeSyncChecksum();
