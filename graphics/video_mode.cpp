/*
 * Switches the display between standard and VESA modes and finds the video memory behind a pixel.
 * SwitchDisplayMode drops the old mode's palette and banks, sets the new mode and, for the game's
 * mode or a VESA one, picks the matching page routines. A VESA mode also fills the bank table, by
 * which VesaBankSelect moves the window.
 */
#include "graphics/video_mode.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "core/dpmi.h"
#include "core/ticks.h"
#include "graphics/mouse.h"
#include "graphics/page_table.h"
#include "graphics/palette.h"
#include "platform/machine.h"

namespace {

constexpr int BankSizeKb = BankSize / 1024;
constexpr int PolarityProbeTicks = 15;
constexpr int ShakenPictureStart = 0x140;
constexpr uint32_t WindowFunction = 0xC000'0100;  // a far pointer into the adapter's ROM

bool HasSwitched = false;
int RememberedDisplayMode = OriginalDisplayMode;
// Stays 1 outside VESA modes, so only offsets in the first bank reach the video window.
size_t BankCount = 1;

// False when the window cannot be put on every bank's first byte, or the table is too short.
bool BuildBankTable(const platform::BankedMode& mode) {
    const size_t banks = (static_cast<size_t>(mode.Width * mode.Height) + BankSize - 1) / BankSize;
    if (mode.GranularityKb <= 0 || BankSizeKb % mode.GranularityKb != 0 || banks > BankTable.size())
        return false;

    for (size_t bank = 0; bank < banks; ++bank) {
        // Positions count in steps of the granularity: with 64 KB banks and 4 KB steps, bank 3
        // lies at 48.
        BankTable[bank] = static_cast<int>(bank) * (BankSizeKb / mode.GranularityKb);
    }
    BankCount = banks;
    // Agrees with the CurrentBank of 0 that ForgetBanks left; VesaBankSelect would otherwise skip
    // the move to bank 0.
    platform::MoveVideoWindow(0);
    return true;
}

bool SetVesaMode(int mode) {
    platform::SetStandardMode(GameDisplayMode);
    const std::optional<platform::BankedMode> info = platform::DescribeBankedMode(mode);
    if (!info || !InstallWindowStub(WindowFunction)) return false;
    if (!info->Supported || !platform::SetBankedMode(mode) || !BuildBankTable(*info)) return false;

    WindowStubInUse = true;
    DisplayWidth = info->Width;
    DisplayHeight = info->Height;
    UseBankedPageRoutines();
    return true;
}

void UseGameModeLayout() {
    DisplayWidth = ScreenWidth;
    DisplayHeight = ScreenHeight;
    UseLinearPageRoutines();
}

void ForgetBanks() {
    RemoveWindowStub();
    BankCount = 1;
    CurrentBank = 0;
}

}  // namespace

bool SwitchDisplayMode(int mode) {
    // Must come before a mode is set, as the first call asks the machine which mode it is in.
    if (!std::exchange(HasSwitched, true)) RememberDisplayMode(GetDisplayMode());
    if (mode == OriginalDisplayMode) mode = RememberedDisplayMode;
    if (mode == CurrentDisplayMode) return true;

    const int previous = std::exchange(CurrentDisplayMode, mode);
    if (MouseInstalled()) HideCursor();
    ForgetPalette();
    ForgetBanks();

    if (!IsVesaMode(mode)) {
        platform::SetStandardMode(mode);
        if (mode == GameDisplayMode) UseGameModeLayout();
    } else if (!SetVesaMode(mode)) {
        // CurrentDisplayMode already holds the failed mode, so it differs from `previous` and the
        // call can set that one again; its ForgetBanks also removes a stub that the failed attempt
        // installed.
        SwitchDisplayMode(previous);
        return false;
    }

    if (MouseInstalled()) {
        MouseSetMode();
        ShowCursor();
    }
    return true;
}

int GetDisplayMode() {
    return CurrentDisplayMode == OriginalDisplayMode ? platform::DisplayMode() : CurrentDisplayMode;
}

void RememberDisplayMode(int mode) {
    RememberedDisplayMode = mode;
}

int GetRememberedDisplayMode() {
    return RememberedDisplayMode;
}

void ForgetDisplayModes() {
    HasSwitched = false;
    CurrentDisplayMode = OriginalDisplayMode;
    RememberedDisplayMode = OriginalDisplayMode;
    PaletteShadow = {};
    ForgetBanks();
    UseGameModeLayout();
}

MutableBytes VesaBankSelect(size_t offset) {
    static std::array<uint8_t, BankSize> nowhere;
    // With 64 KB banks, offset 70,000 is byte 4,464 of bank 1.
    const size_t bank = offset / BankSize;
    if (bank >= BankCount) return MutableBytes(nowhere).subspan(offset % BankSize);

    if (static_cast<int>(bank) != CurrentBank) {
        CurrentBank = static_cast<int>(bank);
        platform::MoveVideoWindow(BankTable[bank]);
    }
    return platform::VideoWindow().subspan(offset % BankSize);
}

int TestRetracePolarity() {
    int64_t setReads = 0;
    int64_t clearReads = 0;
    for (GlobalCountdown.Set(PolarityProbeTicks); !GlobalCountdown.HasRunOut(); platform::Idle()) {
        ++(platform::InRetrace() ? setReads : clearReads);
    }
    // The retrace is the shorter part of a frame, so a majority of set reads means an inverted
    // signal; a tie counts as normal.
    RetracePolarity = setReads > clearReads ? 1 : 0;
    return RetracePolarity;
}

void WaitRetrace(int polarity) {
    // Read inverted, the picture's time passes for the retrace, and it ends where the true one starts.
    if (polarity & 1) {
        platform::AwaitRetraceStart();
    } else {
        platform::AwaitRetraceEnd();
    }
}

void SetDisplayStart(int count) {
    for (int shake = 0; shake < count; ++shake) {
        WaitRetrace();
        platform::SetPictureStart(ShakenPictureStart);
        // Two waits keep the picture shifted for two retraces; the first wait of the next shake
        // then shows it in place for one.
        WaitRetrace();
        WaitRetrace();
        platform::SetPictureStart(0);
    }
}
