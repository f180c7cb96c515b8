/*
 * Gives the header of a recording its stored form, checks it, and hands it to the game. The Fields
 * methods serve reading and writing alike, so the order of their calls is the layout of the file.
 * The limits are required once the fields are through, and ReadRecord returns nothing if one
 * fails. Apply then copies an accepted header into the globals.
 */
#include <algorithm>

#include "core/record.h"
#include "simulation/events/recording.h"
#include "simulation/scenario/multiplayer_rules.h"
#include "world/needs.h"

namespace {

// Far beyond what the dialogs offer, and still safe to count with.
constexpr int MostStartingUnits = 1000;
constexpr int MostStartingCredits = 100'000'000;

constexpr bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool HasSoundPlayers(const RecordingHeader& header) {
    // Must come first, because taking more entries from the span than it has is undefined.
    if (!IsWithin(header.PlayerCount, 1, MaxPlayerCount)) return false;
    const auto players = std::span(header.PlayerIds).first(header.PlayerCount);
    return std::all_of(players.begin(), players.end(), IsSoundPlayerId) &&
           std::find(players.begin(), players.end(), header.OwnPlayerId) != players.end();
}

}  // namespace

void RecordedSettings::Fields(Record& record) {
    constexpr int SlowestScrolling = 7;
    record.I32(GameSpeed);
    record.I32(ScrollRate);
    // One byte each. With the two numbers ahead and the flags behind, the settings take 4 + 4 + 6
    // + 4 = 18 of the header's 101 bytes. A field added here needs a larger RecordingHeader::Size,
    // as ReadRecord reads just that many.
    for (uint8_t* level : {&Brightness, &Volume, &ScoreVolume, &Contrast, &Colour, &Tint}) record.U8(*level);
    record.U32(Flags);
    record.Require(IsWithin(GameSpeed, 0, PlaySettings::SlowestSpeed));
    record.Require(IsWithin(ScrollRate, 0, SlowestScrolling));
}

void RecordingHeader::Fields(Record& record) {
    record.Enum8(GameType);
    record.U8(SerialMode);
    record.I32(BuildLevel);
    record.Text(PlayerHandle, PlayerNameSize);
    record.I32(PlayerColour);
    record.I32(MultiplayerColour);
    record.Enum8(MultiplayerSide);
    record.U8(OwnPlayerId);
    record.I32(PlayerCount);
    record.I32(Bases);
    record.I32(Credits);
    record.I32(ResourceGrowth);
    record.I32(Crates);
    record.I32(ComputerPlayers);
    record.I32(UnitCount);
    for (PlayerId& player : PlayerIds) record.U8(player);
    for (HouseId& house : PlayerHouseIds) record.Enum8OrNone(house);
    record.U32(Seed);
    record.I32(ScenarioNumber);
    record.U8(ScenarioPlayer);
    record.I8(ScenarioDirection);
    record.Enum8(PlayerSide);
    record.Flags32(SpecialOptions);
    Settings.Fields(record);

    record.Require(IsWithin(BuildLevel, 0, HighestBuildLevel) &&
                   IsWithin(ScenarioNumber, 0, LastScenarioNumber));
    record.Require(IsWithin(PlayerColour, 0, PlayerColourCount - 1));
    record.Require(IsWithin(MultiplayerColour, 0, PlayerColourCount - 1));
    record.Require(MultiplayerSide <= HouseId::BadGuy && ScenarioPlayer <= Campaign::Multiplayer);
    record.Require(ScenarioDirection >= Direction::Random && ScenarioDirection <= Direction::West);
    record.Require(IsWithin(UnitCount, 0, MostStartingUnits) && IsWithin(Credits, 0, MostStartingCredits));
    record.Require(IsWithin(PlayerCount, 0, MaxPlayerCount));
    // A single-player game may have a count of 0; any other needs a player list that contains
    // OwnPlayerId.
    record.Require(GameType == GameMode::SinglePlayer || HasSoundPlayers(*this));
}

// Inside the method a plain name means the member, so the leading :: is what reaches the global of
// the same name.
void RecordingHeader::Apply() const {
    ::GameType = GameType;
    ::PlayerHandle = PlayerHandle;
    ::OwnPlayerId = OwnPlayerId;
    ::PlayerCount = PlayerCount;
    ApplyMultiplayerRules(*this, Settings.GameSpeed);
    ::PlayerIds = PlayerIds;
    ::PlayerHouseIds = PlayerHouseIds;
    ::ScenarioNumber = ScenarioNumber;
    ::ScenarioPlayer = ScenarioPlayer;
    ::ScenarioDirection = ScenarioDirection;
    ::PlayerSide = PlayerSide;
    // The default flags 0x09 masked with 0x08 leave 0x08, which turns the announcement on.
    CurrentPlaySettings().DeathAnnounce = (Settings.Flags & RecordedSettings::DeathAnnounceFlag) != 0;
}
