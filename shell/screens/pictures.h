// Full-screen pictures, and the fades between one screen and the next.
#pragma once

#include <string_view>

#include "graphics/palette.h"
#include "graphics/surface.h"

// In ticks.
inline constexpr int QuickFade = 15;
inline constexpr int SlowFade = 30;

// Receives the palette of the picture or animation that was loaded last.
extern PaletteFile PaletteBuffer;

// A packed or an IFF picture. One that is missing or damaged ends the program.
void LoadCompressedPicture(std::string_view name, MemoryCanvas& page = BackPage,
                           PaletteFile& palette = PaletteBuffer);

// Into BackPage and PaletteBuffer.
void LoadTitlePicture();

// What lies behind the dialogs of the main menu.
void DrawTitleBackground();

// Keeps the music and the links going meanwhile.
void FadeTo(const PaletteFile& palette, int ticks);

// Clears the screen to colour 0.
void BlankScreen();

// The same, and makes every colour black.
void BlackOut();
