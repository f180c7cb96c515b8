// A recorded game: a header that says how it was set up, and for each frame the player's view and
// selection, followed by the frame's events.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/archive_file.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "world/options.h"
#include "world/target_ref.h"

class Record;

inline constexpr std::string_view RecordFileName = "RECORD.BIN";

// Whoever starts a recording or a playback opens it, under RecordFileName.
extern ArchiveFile RecordFile;

// At most one is set.
extern bool RecordingOn;
extern bool PlaybackActive;

// The recording player's settings, in their stored forms.
struct RecordedSettings {
    static constexpr uint32_t AutoScrollFlag = 0x01;
    static constexpr uint32_t DeathAnnounceFlag = 0x08;

    void Fields(Record& record);

    int32_t GameSpeed = 4;
    int32_t ScrollRate = 4;
    uint8_t Brightness = 0x80;
    uint8_t Volume = 0xFF;
    uint8_t ScoreVolume = 0xFF;
    uint8_t Contrast = 0x80;
    uint8_t Colour = 0x80;
    uint8_t Tint = 0x80;
    uint32_t Flags = AutoScrollFlag | DeathAnnounceFlag;
};

struct RecordingHeader {
    static constexpr size_t Size = 101;

    // Reading refuses a game that could not have been played.
    void Fields(Record& record);

    // Sets the globals of the world and the simulation, and the game speed. The serial mode, the
    // colours, the chosen side and the other settings are the shell's to take.
    void Apply() const;

    GameMode GameType = GameMode::SinglePlayer;
    uint8_t SerialMode = 0;
    int32_t BuildLevel = 1;
    std::string PlayerHandle;
    int32_t PlayerColour = 0;
    int32_t MultiplayerColour = 0;
    HouseId MultiplayerSide = HouseId::GoodGuy;
    PlayerId OwnPlayerId{};
    int32_t PlayerCount = 0;
    bool Bases = true;
    int32_t Credits = 0;
    bool ResourceGrowth = false;
    bool Crates = false;
    bool ComputerPlayers = false;
    int32_t UnitCount = 0;
    std::array<PlayerId, MaxPlayerCount> PlayerIds{};
    std::array<HouseId, MaxPlayerCount> PlayerHouseIds{};
    uint32_t Seed = 1;
    int32_t ScenarioNumber = 1;
    Campaign ScenarioPlayer = Campaign::GoodGuy;
    Direction ScenarioDirection = Direction::East;
    HouseId PlayerSide = HouseId::GoodGuy;
    Flags<Special> SpecialOptions;
    RecordedSettings Settings;
};

// From RecordFile, which must be open; nothing for a header that is short or unsound.
std::optional<RecordingHeader> ReadRecordingHeader();

// Ahead of a played-back frame: takes over the recorded view and selection, and renders.
void RecordPlaybackStep();

// The sum by which a playback sees whether the selection has changed.
uint32_t SelectionSum();

// When the frame's events are scheduled, and before any of them runs.
void RecordEventsOfFrame();

// Takes the place of all event processing. A key, a move of the mouse or the file's end ends the game.
void PlayEventsOfFrame();
