// The current font, the measuring of text, and printing into memory views. Glyphs have 4-bit pixels, which
// become colours through the text remap table: 0 is the background and 1 the foreground.
#pragma once

#include <optional>
#include <string_view>

#include "graphics/surface.h"

// Set by SelectFont. A font is used in place, as the bytes of its file.
extern Bytes CurrentFont;
extern Bytes FontWidthTable;
extern int FontHeight;
extern int FontMaxWidth;

// Extra pixels after each character and between lines. They stay as they are until set again.
extern int FontXSpacing;
extern int FontYSpacing;

// Gives the former font. An empty font changes nothing.
Bytes SelectFont(Bytes font);

int CharAdvance(char character);

// The width of the widest line; lines end at '\r' alone.
int TextExtent(std::string_view text);

inline constexpr int FontPixelValues = 16;
inline constexpr int FontBackgroundValue = 0;
inline constexpr int FontForegroundValue = 1;

// Pixel value n has entry n in a low nibble and entry 16 n in a high one. Colour 0 is never drawn.
MutableBytes TextRemapTable();

// Gives the pixel values `first` to `last`, each modulo 16, the colours listed.
void SetTextRemapSpan(Bytes colours, int first, int last);

// '\r' starts a new line under x and '\n' one at the view's left edge; a character that does not fit wraps
// like '\r'. Gives the place of the next character, or nothing when there is no font or no more room.
std::optional<Point> PrintIntoBuffer(const MemoryView& view, std::string_view text, int x, int y,
                                     uint8_t foreground, uint8_t background);
