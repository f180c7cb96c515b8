// The rules that the host chooses for a game, as they travel to the other players over either link.
#pragma once

#include <cstdint>

#include "netplay/session/multiplayer_settings.h"
#include "world/options.h"

class Record;

// Into ScenarioNumberList; NoSelection when this machine lacks the host's scenario.
inline int MultiplayerScenarioIndex = 0;

// Machines play together only when they agree on this.
inline uint32_t ProtocolVersion() {
    return OldVersionMode ? 1 : 2;
}

// A frame delay travels in a byte.
inline constexpr int MaxFrameDelay = 255;
inline constexpr int ShortestFrameDelay = 2;

// The frame delay that suits a link with this response time, in ticks.
int FrameDelayFor(uint32_t responseTime, int shortest = ShortestFrameDelay);

// Switches the option together with its two bits of SpecialOptions.
void SetMultiplayerResourceGrowth(bool on);

struct GameOptions {
    static constexpr size_t Size = 23;
    static constexpr int MaxCredits = 9999;
    static constexpr int MaxUnitCount = 50;

    // From the globals. With no scenario chosen, the scenario is one that nobody has.
    static GameOptions Current();

    // Sets the globals, MultiplayerScenarioIndex and the game speed among them.
    void Apply() const;

    // Takes any values: the packet that holds them asks IsSound.
    void Fields(Record& record);
    bool IsSound() const;

    int Scenario = 0;  // its number
    int Credits = 0;
    bool Bases = false;
    bool ResourceGrowth = false;
    bool Crates = false;
    bool ComputerPlayers = false;
    int BuildLevel = 1;
    int UnitCount = 0;
    uint32_t Seed = 0;
    Flags<Special> SpecialOptions{};
    int GameSpeed = 0;
};
