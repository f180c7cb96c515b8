/*
 * Builds the icon in layers, each over the last: bands of sky and ground, the portrait, a dark
 * strip, and the caption.
 */
#include "tools/datagen/art/build_icon.h"

namespace datagen {

Picture BuildIcon(const Picture& portrait, const Face& face, std::string_view caption) {
    constexpr int Horizon = 9;
    constexpr int CaptionTop = BuildIconHeight - 6;

    Picture icon(BuildIconWidth, BuildIconHeight);
    for (int y = 0; y < BuildIconHeight; ++y) {
        const uint8_t backdrop = y < Horizon ? Steels[3 - y / 3] : Olives[1 + (y - Horizon) / 4];
        icon.Fill({0, y, BuildIconWidth, 1}, backdrop);
    }
    icon.Paste(portrait, {(BuildIconWidth - portrait.Width) / 2, 0});
    icon.Fill({0, CaptionTop, BuildIconWidth, BuildIconHeight - CaptionTop}, Greys[15]);
    // Adding 1 puts the odd pixel on the left: a caption 27 wide starts at 3, leaving 2 on the
    // right.
    icon.Letter(face, caption, {(BuildIconWidth - LetteredWidth(face, caption) + 1) / 2, CaptionTop},
                Greys[0]);
    return icon;
}

}  // namespace datagen
