// Display modes, the banks through which a VESA mode is reached, the retrace and the screen shake.
#pragma once

#include <array>
#include <cstddef>

#include "core/bytes.h"
#include "platform/display.h"

inline constexpr int TextDisplayMode = platform::TextMode;
inline constexpr int GameDisplayMode = platform::LinearMode;
inline constexpr int FirstVesaMode = 0x100;
inline constexpr int LastVesaMode = 0x10C;

// As CurrentDisplayMode, no mode has been set yet. Given to SwitchDisplayMode, the remembered mode.
inline constexpr int OriginalDisplayMode = -1;

inline int CurrentDisplayMode = OriginalDisplayMode;

// Of the last graphics mode.
inline int DisplayWidth = 320;
inline int DisplayHeight = 200;

constexpr bool IsVesaMode(int mode) {
    return mode >= FirstVesaMode && mode <= LastVesaMode;
}

// False when a VESA mode cannot be had; the previous mode is then set again.
bool SwitchDisplayMode(int mode);
int GetDisplayMode();

// The first switch remembers the mode that it found.
void RememberDisplayMode(int mode);
int GetRememberedDisplayMode();

// Back to the state at load, for a machine that has been restarted.
void ForgetDisplayModes();

inline constexpr size_t BankSize = platform::VideoWindowSize;

// The window's position for each bank; there are enough for 1280 x 1024.
inline std::array<int, 20> BankTable{};
inline int CurrentBank = 0;

// Selects the bank that holds the pixel at `offset` (y * pitch + x, as if the display were linear) and
// gives the window from that pixel to the bank's end. The bytes are that bank's only until the next
// call. The span is never empty: an offset beyond the display gets bytes that are shown nowhere.
MutableBytes VesaBankSelect(size_t offset);

// 1 for a display that reports its retrace inverted.
inline int RetracePolarity = 0;

// Measures RetracePolarity, which takes 15 ticks.
int TestRetracePolarity();

// Returns at the end of the next retrace, or of the one under way.
void WaitRetrace(int polarity = 0);

// Shakes the screen `count` times, three retraces to a shake.
void SetDisplayStart(int count);
