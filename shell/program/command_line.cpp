/*
 * Turns the program's arguments into global settings. ReadProgramArguments first sets the
 * defaults, then takes the arguments in order: each is tested as a request for usage, then as a
 * hidden switch by its digest, then as an open switch by its text. As each acts at once, a later
 * argument can override an earlier one. An argument that nothing recognises is passed over without
 * a message.
 */
#include "shell/program/command_line.h"

#include <charconv>
#include <optional>

#include "core/edition.h"
#include "core/search_path.h"
#include "core/text.h"
#include "graphics/video_mode.h"
#include "media/digital_sound.h"
#include "netplay/link/ipx_manager.h"
#include "netplay/multiplayer.h"
#include "platform/console.h"
#include "shell/argument_digest.h"
#include "simulation/scenario/scenario.h"
#include "world/game_state.h"
#include "world/options.h"

bool AttractMode = false;

namespace {

// The words themselves are not kept, only their digests. Sets is applied before Clears, so a flag
// in both would end up cleared.
struct HiddenSwitch {
    uint32_t Digest;
    Flags<Special> Sets;
    Flags<Special> Clears;
};

// The entries for Easy and Hard each clear the other's flag, so the last one given wins.
// EnemyHealthBars is on by default and goes with Hard.
constexpr HiddenSwitch HiddenSwitches[] = {
    {.Digest = 0x71F4812B, .Sets = Special::Creatures},
    {.Digest = 0x2351B1F1, .Sets = {Special::EnemyHealthBars, Special::Easy}, .Clears = Special::Hard},
    {.Digest = 0xEC446871, .Sets = Special::Hard, .Clears = {Special::EnemyHealthBars, Special::Easy}},
    {.Digest = 0x0F5DA40B, .Sets = Special::StartAtOnce},
};

// Has to come before any switch is read: SpecialOptions is assigned as a whole, which would wipe
// out flags that a switch had set.
void SetFirstGameDefaults() {
    ScenarioNumber = 1;
    ScenarioPlayer = Campaign::GoodGuy;
    ScenarioDirection = Direction::East;
    PlayerSide = HouseId::GoodGuy;
    SpecialOptions = {Special::EnemyHealthBars, Special::ScatterOnTheMove, Special::ResourceGrows,
                      Special::ResourceSpreads, Special::FastResource};
}

// False only means that the digest is unknown, and the caller then tries the argument as an open
// switch.
bool ApplyHiddenSwitch(std::string_view argument) {
    const uint32_t digest = ArgumentDigest(argument);
    for (const HiddenSwitch& hidden : HiddenSwitches) {
        if (hidden.Digest != digest) continue;
        SpecialOptions.Set(hidden.Sets);
        SpecialOptions.Clear(hidden.Clears);
        if (hidden.Sets.Has(Special::Creatures)) HiddenModeFlag = true;
        return true;
    }
    return false;
}

// Four hexadecimal numbers with points between them.
void SetBridge(std::string_view text) {
    constexpr int Hexadecimal = 16;

    // Filled in locally and stored at the end, so an address with too few numbers leaves
    // BridgeAddress as it was. "A.1B.0.3" gives the bytes 10, 27, 0 and 3.
    IpxAddress bridge;
    for (uint8_t& byte : bridge.Network) {
        // Skips the point left over from the number before, and any further points, so a doubled
        // point does not count as a zero.
        const size_t start = text.find_first_not_of('.');
        if (start == std::string_view::npos) return;
        text.remove_prefix(start);

        // Text that is no hexadecimal number leaves this at zero. A number above FF keeps only its
        // low eight bits.
        uint32_t number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number, Hexadecimal);
        byte = static_cast<uint8_t>(number);
        // The last number has no point after it; find then gives npos, and the smaller value, the
        // size, empties the text.
        text.remove_prefix(std::min(text.find('.'), text.size()));
    }
    BridgeAddress = bridge;
}

// The number counts from the first free socket: 5 gives 0x4005, and the highest, 0x3FFF, gives
// 0x7FFF. Others are ignored and the socket stays as it was.
void SetSocket(int number) {
    constexpr int FirstFreeSocket = 0x4000;
    constexpr int FreeSocketCount = 0x4000;
    if (number >= 0 && number < FreeSocketCount) {
        IpxNetwork.SetSocket(static_cast<uint16_t>(FirstFreeSocket + number));
    }
}

// Q is the only letter taken, and it may be repeated. No letters at all is no error, but leaves
// the sound on.
bool SwitchSoundOff(std::string_view letters) {
    for (const char letter : letters) {
        if (letter != 'Q') {
            platform::ConsolePrintError(ThisEdition.StartUp.BadOption);
            return false;
        }
        SoundDisabled = true;
    }
    return true;
}

// The given text keeps its letter case, which matters in a path.
bool ApplySwitch(std::string_view given) {
    const std::string argument = UpperCase(given);
    const auto has = [&](std::string_view name) { return argument.find(name) != std::string::npos; };
    // Called only after the name has been found in the argument, so the text is long enough for
    // the cut. "-CDd:\Games" gives "d:\Games" with its case kept.
    const auto after = [&](std::string_view name) { return given.substr(name.size()); };

    if (argument == "-O" || argument == "-0") {
        OldVersionMode = true;
    } else if (has("-CD")) {
        SetSearchPath(after("-CD"));
    } else if (has("-DESTNET")) {
        SetBridge(after("-DESTNET"));
    } else if (has("-SOCKET")) {
        SetSocket(LeadingNumber(after("-SOCKET")));
    } else if (has("-STEALTH")) {
        StealthMode = true;
    } else if (has("-MESSAGES")) {
        RejectOutsideMessages = false;
    } else if (has("-ATTRACT")) {
        AttractMode = true;
    } else if (argument.starts_with("-V")) {
        SwitchDisplayMode(GameDisplayMode);
        RememberDisplayMode(LeadingNumber(after("-V")));
    } else if (argument.starts_with("-X")) {
        // The only open switch that can keep the program from starting.
        return SwitchSoundOff(UpperCase(after("-X")));
    }
    return true;
}

bool AsksForUsage(std::string_view argument) {
    const std::string word = UpperCase(argument);
    return word == "/?" || word == "-?" || word == "-H" || word == "/H";
}

}  // namespace

// Stops at the first request for usage or bad option. Settings from the arguments before it have
// been made by then, which does not matter as the program is not to start.
bool ReadProgramArguments(std::span<const std::string_view> arguments) {
    SetFirstGameDefaults();
    for (const std::string_view argument : arguments) {
        if (AsksForUsage(argument)) {
            platform::ConsolePrint(ThisEdition.StartUp.Usage);
            return false;
        }
        if (!ApplyHiddenSwitch(argument) && !ApplySwitch(argument)) return false;
    }
    return true;
}
