// What the player has chosen for playing together, as kept in KORVANE.INI, and the scenarios on offer.
// The player's name is PlayerHandle, beside the player tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "netplay/link/serial_settings.h"
#include "simulation/scenario/multiplayer_game.h"

// In characters.
inline constexpr size_t MaxHandleLength = PlayerNameSize - 1;
inline constexpr size_t MaxInitStringLength = 40;
inline constexpr size_t MaxCallWaitingLength = 15;

inline int PlayerColour = 0;       // the one the player likes
inline int MultiplayerColour = 0;  // the one the player has got in this game
inline HouseId MultiplayerSide = HouseId::GoodGuy;

// Whether a colour and a side that come from outside are among those on offer.
constexpr bool IsSoundSeat(int colour, HouseId side) {
    return colour >= 0 && colour < PlayerColourCount && (side == HouseId::GoodGuy || side == HouseId::BadGuy);
}

// After reading, a call-waiting index is in range, and an init string index is in range or NotSet.
inline SerialSettings DefaultSerialSettings;

inline constexpr std::array<std::string_view, SerialSettings::CustomCallWaiting> CallWaitingPrefixes = {
    "*70,", "70#,", "1170,"};

struct PhoneBookEntry {
    static constexpr size_t MaxTextLength = 20;

    SerialSettings Settings;  // with no port, DefaultSerialSettings apply
    std::string Name;
    std::string Number;
};

inline constexpr int NoSelection = -1;

// An index past the end stands for the first entry.
constexpr int SoundListIndex(int index, size_t count) {
    if (index < 0 || count == 0) return NoSelection;
    return static_cast<size_t>(index) < count ? index : 0;
}

inline std::vector<PhoneBookEntry> PhoneBookList;
inline int PhoneBookIndex = NoSelection;  // after reading, in range or NoSelection

// They run side by side, and may be empty.
inline std::vector<std::string> ScenarioNameList;
inline std::vector<int> ScenarioNumberList;

// Aids for hunting a fault with a debugger; the game itself never looks at them. The second is read
// only for a playback.
inline int HeapCheckSwitch = 0;
inline struct {
    int Frame = 0x7FFFFFFF;
    ClassId Class{};
    uint32_t Coord = 0;
    uint32_t Object = 0;
    CellNumber Cell = NoCell;
} SyncBug;

// ReadMultiplayerSettings is in netplay/multiplayer.h. False when the file could not be written, which
// leaves it as it was.
bool WriteMultiplayerSettings();
