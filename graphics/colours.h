// The entries that mean the same in every palette of the game, in which the interface is drawn.
#pragma once

#include <cstdint>

// Text in dialogs. To the styled printers it is also the number of the dialogs' colour scheme.
inline constexpr uint8_t DialogTextColour = 3;
inline constexpr uint8_t AlertColour = 8;

inline constexpr uint8_t AccentShadeColour = 9;
inline constexpr uint8_t AccentFaceColour = 10;
inline constexpr uint8_t AccentColour = 11;

inline constexpr uint8_t BlackColour = 12;
inline constexpr uint8_t DarkGreyColour = 13;
inline constexpr uint8_t LightGreyColour = 14;
inline constexpr uint8_t WhiteColour = 15;

inline constexpr uint8_t DialogShadeColour = 140;
inline constexpr uint8_t DialogFaceColour = 141;
inline constexpr uint8_t DialogEdgeColour = 159;
inline constexpr uint8_t DialogBrightColour = 167;

inline constexpr uint8_t LightShadowColour = 232;
