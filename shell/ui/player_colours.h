// The colours in which the players' names and messages are printed.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::array<uint8_t, 6> PlayerTextColours = {5, 8, 2, 1, 3, 10};

// Any number will do, since it may have come from another machine.
constexpr uint8_t PlayerTextColour(int playerColour) {
    return PlayerTextColours[static_cast<unsigned>(playerColour) % PlayerTextColours.size()];
}
