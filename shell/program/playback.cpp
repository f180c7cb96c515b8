/*
 * Puts a recording's settings in place of the player's, and the player's back afterwards. The two
 * calls belong in pairs, since EndPlayback restores what BeginPlayback saved.
 */
#include "shell/program/playback.h"

#include "core/record.h"
#include "netplay/multiplayer.h"
#include "shell/settings/game_settings.h"
#include "simulation/events/recording.h"

namespace {

struct {
    GameSettings Settings;
    Flags<Special> Options;
} PlayersOwn;

// Both have the same stored form.
void TakeSettings(RecordedSettings recorded) {
    ByteWriter writer;
    Record written(writer);
    recorded.Fields(written);

    ByteReader reader(writer.Data());
    Record read(reader);
    UserSettings.Fields(read);
}

}  // namespace

bool BeginPlayback() {
    RecordFile.SetName(RecordFileName);
    if (!RecordFile.Exists() || !RecordFile.Open()) return false;
    const std::optional<RecordingHeader> header = ReadRecordingHeader();
    if (!header) {
        RecordFile.Close();
        return false;
    }

    // Nothing of the player's has been changed up to here, so a false return needs no EndPlayback.
    // The copy must be taken before the calls below write over the settings.
    PlayersOwn = {UserSettings, SpecialOptions};
    PlaybackActive = true;
    ReadMultiplayerSettings();
    header->Apply();
    TakeSettings(header->Settings);
    return true;
}

void EndPlayback() {
    RecordFile.Close();
    PlaybackActive = false;
    GameType = GameMode::SinglePlayer;
    UserSettings = PlayersOwn.Settings;
    SpecialOptions = PlayersOwn.Options;
}
