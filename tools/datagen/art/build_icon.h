// The side bar's pictures of what can be built: a portrait before a backdrop, over a caption.
#pragma once

#include "tools/datagen/art/picture.h"

namespace datagen {

inline constexpr int BuildIconWidth = 32;
inline constexpr int BuildIconHeight = 24;
inline constexpr int PortraitHeight = 19;  // what the caption leaves free

// The caption is lettered in `face`, which should be "tiny", and must not be wider than the icon.
Picture BuildIcon(const Picture& portrait, const Face& face, std::string_view caption);

}  // namespace datagen
