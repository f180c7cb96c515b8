// Hidden switches and settings are recognised by a digest of their text, so that the program does not hold
// the texts themselves. They are games for the curious, and guard nothing.
#pragma once

#include <cstdint>
#include <string_view>

// Blind to letter case and to all beyond 127 characters. The empty text gives 0.
uint32_t ArgumentDigest(std::string_view text);
