// The display: video memory behind a 64 KB window, a palette of 6-bit colours, and a beam that
// retraces 70 times a second. Whatever is written to the window is shown by the next Idle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

inline constexpr int TextMode = 0x03;
inline constexpr int LinearMode = 0x13;  // 320 x 200, all of it inside the window

inline constexpr size_t VideoWindowSize = 0x10000;

// The only way to video memory. It never moves, and can be used before any mode is set.
std::span<uint8_t, VideoWindowSize> VideoWindow();

// Sets a standard mode and clears the screen. Every mode but LinearMode counts as text, in which the
// desktop has no window open.
void SetStandardMode(int mode);
int DisplayMode();

// A 256-colour VESA mode: 0x100, 0x101, 0x103, 0x105 or 0x107.
struct BankedMode {
    bool Supported = false;
    int GranularityKb = 0;  // the unit of the window's position
    int Width = 0;
    int Height = 0;
};

std::optional<BankedMode> DescribeBankedMode(int mode);
bool SetBankedMode(int mode);

// Moves the window to a position in video memory, counted in the mode's granularity.
void MoveVideoWindow(int position);

// What the display's hardware can do.
struct Adapter {
    bool HasBankedModes = true;
    int GranularityKb = 4;
    int TallestMode = 1024;       // taller ones are described as not supported
    size_t MemorySize = 2 << 20;  // modes that need more are refused when they are set
};

void FitAdapter(const Adapter& adapter);
const Adapter& FittedAdapter();

// Red, green and blue for each of the colours, in that order.
inline constexpr size_t DisplayColourCount = 256;
inline constexpr size_t PrimariesPerColour = 3;
using DisplayPalette = std::array<uint8_t, DisplayColourCount * PrimariesPerColour>;

// Red, green and blue for each colour from `first` on. Only the low 6 bits of each count.
void WriteColours(int first, std::span<const uint8_t> primaries);
const DisplayPalette& DisplayColours();

// Where in video memory the picture begins. In LinearMode the unit is four pixels.
void SetPictureStart(int start);

bool InRetrace();

// These idle until the next such moment. A loop around InRetrace could sleep through a retrace.
void AwaitRetraceStart();
void AwaitRetraceEnd();

// What the monitor shows, row after row. It is empty in text mode.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
    bool operator==(const Picture&) const = default;
};

Picture ShownPicture();

// The shown picture through the palette, as a binary PPM file.
std::vector<uint8_t> ShownPictureAsPpm();

}  // namespace platform
