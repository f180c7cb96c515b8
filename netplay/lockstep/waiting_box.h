// The box over the map that counts down while other players are waited for.
#pragma once

#include <string_view>

// `seconds` is the number of whole ones that are left.
void ShowWaitingBox(std::string_view heading, int seconds);

// In the box that is there.
void ShowWaitingTime(int seconds);
