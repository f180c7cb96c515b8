// The player's settings: speeds, picture controls, volumes and switches, kept in the [Options] of
// KORVANE.INI.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "graphics/palette.h"
#include "world/options.h"

class Record;

inline constexpr std::string_view SettingsFileName = "KORVANE.INI";

// Whether the movie player changes palettes the slow way. Read with the settings, but never written.
inline bool SlowPaletteOption = true;

// The picture controls as they are stored: 128 changes nothing, and each unit is a 128th.
struct PictureControls {
    static constexpr uint8_t Neutral = 128;

    uint8_t Brightness = Neutral;
    uint8_t Color = Neutral;
    uint8_t Tint = Neutral;
    uint8_t Contrast = Neutral;
};

// The last colour is left alone. Even neutral controls can move a primary by 1, on its way through hue,
// saturation and value.
PaletteFile AdjustPalette(const PaletteFile& source, const PictureControls& controls);

class GameSettings : public PlaySettings {
public:
    static constexpr int SlowestScrollRate = 7;

    // Nothing changes when there is no file. Also switches on what the hidden keys ask for.
    void LoadFromIni();

    // Keeps all else in the file. False when it could not be written, which leaves it as it was.
    bool SaveToIni() const;

    // Sets the palette and the music volume from the settings.
    void Apply() const;

    // Both index tables, so a value from a file, a host or an event must come in through these.
    void SetGameSpeed(int speed);
    void SetScrollRate(int rate);

    // From 0 to 255; each sets the palette at once. Brightness and contrast are stored at half the
    // resolution, so that 255 reads back as 256.
    void SetBrightness(int value);
    void SetContrast(int value);
    void SetColor(int value);
    void SetTint(int value);
    int GetBrightness() const;
    int GetContrast() const;
    int GetColor() const { return picture_.Color; }
    int GetTint() const { return picture_.Tint; }

    // Makes GamePalette anew from TheaterPalette, without showing it.
    void RebuildPalette() const;

    // From 0 to 255. With `test` a sample is played at the new volume.
    void SetVolume(int value, bool test = false);
    void SetScoreVolume(int value);
    void ApplyScoreVolume() const;
    int ScaleByVolume(int level) const;

    // A multiplayer game has no music. That silence is never saved as the player's own choice.
    void SilenceScore();
    void RestoreScore();

    void SetScoreRepeat(bool on) { IsScoreRepeat = on; }
    void SetScoreShuffle(bool on) { IsScoreShuffle = on; }

    // The 18 bytes in a recording's header.
    void Fields(Record& record);

    int ScrollRate = 4;
    uint8_t Volume = 224;
    uint8_t ScoreVolume = 144;
    bool AutoScroll = true;
    bool IsScoreRepeat = false;
    bool IsScoreShuffle = false;
    bool FreeScrolling = false;

private:
    void ShowPalette() const;

    PictureControls picture_;
    std::optional<uint8_t> volumeBeforeSilence_;
};

extern GameSettings UserSettings;
