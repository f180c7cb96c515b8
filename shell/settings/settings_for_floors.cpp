// The settings as sound and the world ask for them.
#include "media/needs.h"
#include "shell/settings/game_settings.h"
#include "world/needs.h"

SoundSettings CurrentSoundSettings() {
    return {.EffectsVolume = UserSettings.Volume,
            .MusicVolume = UserSettings.ScoreVolume,
            .Repeat = UserSettings.IsScoreRepeat,
            .Shuffle = UserSettings.IsScoreShuffle};
}

PlaySettings& CurrentPlaySettings() {
    return UserSettings;
}
