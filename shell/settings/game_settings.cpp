/*
 * Keeps the player's settings in range, moves them between memory, the settings file and a
 * recording, and passes them on to the palette and the music stream. Values from the file go
 * through the same setters as values from a dialog, so they are clamped, and picture and music
 * follow at once. GamePalette is always made from the untouched TheaterPalette, so repeated
 * changes do not pile up. A silenced score has its old volume set aside, and saving writes that
 * one.
 */
#include "shell/settings/game_settings.h"

#include <algorithm>

#include "core/archive_file.h"
#include "core/profile.h"
#include "core/record.h"
#include "media/effects.h"
#include "shell/argument_digest.h"
#include "simulation/scenario/multiplayer_game.h"
#include "world/map/theater_data.h"

namespace {

constexpr std::string_view Section = "Options";
constexpr int Neutral = PictureControls::Neutral;

// A key that counts only when its text has the digest. docs/hidden_options.md lists the texts.
struct HiddenKey {
    std::string_view Name;
    uint32_t Digest;
    Flags<Special> Sets;
    Flags<Special> Clears;
    bool AllowsSixPlayers = false;
};

constexpr HiddenKey HiddenKeys[] = {
    {.Name = "TrueNames", .Digest = 0x1D910252, .Sets = Special::TrueNames},
    {.Name = "Players", .Digest = 0xDE51CDCE, .AllowsSixPlayers = true},
    {.Name = "Rotation", .Digest = 0xF9DAAB42, .Sets = Special::ThreePointTurns},
    {.Name = "Helipad", .Digest = 0x02DFAE21, .Sets = Special::HelipadSoldAlone},
    {.Name = "MCV", .Digest = 0x537DC631, .Sets = Special::YardPacksUp},
    {.Name = "Bibs", .Digest = 0x3230DFEF, .Sets = Special::NoBibs},
    {.Name = "TreeTarget", .Digest = 0x07897169, .Sets = Special::TreeTarget},
    {.Name = "Combat", .Digest = 0x5C7F50D0, .Clears = Special::ScatterOnTheMove},
    {.Name = "Scores", .Digest = 0x92A0D137, .Sets = Special::ExtraThemes},
    {.Name = "CombatIQ", .Digest = 0x7DFA8732, .Sets = {Special::SmartDefence, Special::UnitsScatter}},
    {.Name = "Overrun", .Digest = 0x3D82CBB4, .Sets = Special::CrushMarks},
    {.Name = "Sounds", .Digest = 0xFE75F17E, .Sets = Special::AlternativeSounds},
    {.Name = "Scrolling", .Digest = 0x20E69A33, .Sets = Special::AlternativeScrolling},
};

// Each key is judged by itself, and a match only adds its effect. Loading again after a key has
// left the file does not take the effect back.
void ReadHiddenKeys(std::string_view text) {
    for (const HiddenKey& key : HiddenKeys) {
        if (ArgumentDigest(ProfileGetString(Section, key.Name, "", text)) != key.Digest) continue;
        SpecialOptions.Set(key.Sets);
        SpecialOptions.Clear(key.Clears);
        if (key.AllowsSixPlayers) MultiplayerHouseCount = 6;
    }
}

// Clamps instead of wrapping, so the 256 that GetBrightness can return becomes 255 and not 0.
uint8_t ToByte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// 0 .. 255 becomes 64 .. 192.
uint8_t ToHalfRange(int value) {
    // Adding 1 rounds odd values up: 127 and 128 both become 128, the neutral value, and 255
    // becomes 128 + 64 = 192.
    return static_cast<uint8_t>((ToByte(value) + 1) / 2 + Neutral / 2);
}

// Undoes ToHalfRange to within 1: 64 gives 0, 128 gives 128, 192 gives 256. A byte below 64 gives
// a negative number, which the setters clamp.
int FromHalfRange(uint8_t stored) {
    return stored * 2 - Neutral;
}

// Brightness scales the value first, then contrast stretches or shrinks its distance from 128.
// With Brightness 192 and Contrast 64, a value of 100 becomes 150 and then 64 * 22 / 128 + 128 =
// 139. The result of each step is clamped, so a strong tint stops at hue 255 instead of going
// round the circle.
RgbColour Adjusted(RgbColour colour, const PictureControls& controls) {
    const auto [hue, saturation, value] = ColourToHsv(colour);
    const int brightened = ToByte(controls.Brightness * value / Neutral);
    return HsvToColour({.Hue = ToByte(controls.Tint * hue / Neutral),
                        .Saturation = ToByte(controls.Color * saturation / Neutral),
                        .Value = ToByte(controls.Contrast * (brightened - Neutral) / Neutral + Neutral)});
}

}  // namespace

GameSettings UserSettings;

PaletteFile AdjustPalette(const PaletteFile& source, const PictureControls& controls) {
    PaletteFile adjusted = source;
    // Ends one colour early; the copy above has already carried the last colour over.
    for (size_t at = 0; at < (PaletteColourCount - 1) * PrimariesPerColour; at += PrimariesPerColour) {
        const RgbColour colour = Adjusted({source[at], source[at + 1], source[at + 2]}, controls);
        adjusted[at] = static_cast<uint8_t>(colour.Red);
        adjusted[at + 1] = static_cast<uint8_t>(colour.Green);
        adjusted[at + 2] = static_cast<uint8_t>(colour.Blue);
    }
    return adjusted;
}

void GameSettings::LoadFromIni() {
    ArchiveFile file(SettingsFileName);
    if (!file.Exists()) return;

    const std::string text = file.ReadText();
    const auto number = [&](std::string_view key, int absent) {
        return ProfileGetInt(Section, key, absent, text);
    };
    // Only the lowest bit counts, so 1 and 3 are on and 2 is off. SlowPalette below differs: there
    // any number but 0 is on.
    const auto isOn = [&](std::string_view key, bool absent) { return (number(key, absent) & 1) != 0; };

    // The second arguments stand in for keys missing from an existing file and are not the
    // members' initial values. A file without Volume gives 160, while having no file leaves the
    // initial 224.
    SetGameSpeed(number("GameSpeed", 4));
    SetScrollRate(number("ScrollRate", 4));
    SetBrightness(number("Brightness", Neutral));
    SetVolume(number("Volume", 160));
    SetScoreVolume(number("ScoreVolume", 255));
    SetContrast(number("Contrast", Neutral));
    SetColor(number("Color", Neutral));
    SetTint(number("Tint", Neutral));
    AutoScroll = isOn("AutoScroll", true);
    SetScoreRepeat(isOn("IsScoreRepeat", false));
    SetScoreShuffle(isOn("IsScoreShuffle", false));
    DeathAnnounce = isOn("DeathAnnounce", false);
    FreeScrolling = isOn("FreeScrolling", false);
    SlowPaletteOption = number("SlowPalette", 1) != 0;
    ReadHiddenKeys(text);
}

bool GameSettings::SaveToIni() const {
    ArchiveFile file(SettingsFileName);
    // The present text is the starting point and each put changes one key in it, which is how
    // other sections and the hidden keys survive a save.
    ProfileFile settings(file.Exists() ? file.ReadAll() : ByteBuffer());
    const auto put = [&](std::string_view key, int value) {
        ProfilePutInt(Section, key, value, settings.Text);
    };

    put("GameSpeed", GameSpeed);
    put("ScrollRate", ScrollRate);
    // Can write 256, which is clamped to 255 when read and stored as 192 again, so saving and
    // loading do not make the value drift.
    put("Brightness", GetBrightness());
    put("Volume", Volume);
    put("ScoreVolume", volumeBeforeSilence_.value_or(ScoreVolume));
    put("Contrast", GetContrast());
    put("Color", GetColor());
    put("Tint", GetTint());
    put("AutoScroll", AutoScroll);
    put("IsScoreRepeat", IsScoreRepeat);
    put("IsScoreShuffle", IsScoreShuffle);
    put("DeathAnnounce", DeathAnnounce);
    put("FreeScrolling", FreeScrolling);
    return file.Replace(settings.Contents());
}

void GameSettings::Apply() const {
    ShowPalette();
    ApplyScoreVolume();
}

void GameSettings::SetGameSpeed(int speed) {
    GameSpeed = std::clamp(speed, 0, SlowestSpeed);
}

void GameSettings::SetScrollRate(int rate) {
    ScrollRate = std::clamp(rate, 0, SlowestScrollRate);
}

void GameSettings::SetBrightness(int value) {
    picture_.Brightness = ToHalfRange(value);
    ShowPalette();
}

void GameSettings::SetContrast(int value) {
    picture_.Contrast = ToHalfRange(value);
    ShowPalette();
}

void GameSettings::SetColor(int value) {
    picture_.Color = ToByte(value);
    ShowPalette();
}

void GameSettings::SetTint(int value) {
    picture_.Tint = ToByte(value);
    ShowPalette();
}

int GameSettings::GetBrightness() const {
    return FromHalfRange(picture_.Brightness);
}

int GameSettings::GetContrast() const {
    return FromHalfRange(picture_.Contrast);
}

// Needed after each change of TheaterPalette, since GamePalette does not follow by itself.
void GameSettings::RebuildPalette() const {
    GamePalette = AdjustPalette(TheaterPalette, picture_);
}

void GameSettings::ShowPalette() const {
    RebuildPalette();
    SetPalette(GamePalette);
}

void GameSettings::SetVolume(int value, bool test) {
    // Stored before the sample is played, because the sound code reads the volume from
    // UserSettings.
    Volume = ToByte(value);
    if (test) PlayEffect(SoundId::VolumeTest);
}

void GameSettings::SetScoreVolume(int value) {
    // Compared before the assignment. Any other volume is a new choice and replaces the one set
    // aside: after silencing at 144, setting 0 still saves 144, but setting 90 saves 90.
    if (ToByte(value) != ScoreVolume) volumeBeforeSilence_.reset();
    ScoreVolume = ToByte(value);
    ApplyScoreVolume();
}

void GameSettings::SilenceScore() {
    // A second call must not replace the volume set aside, or it would remember the 0 of the
    // first.
    if (!volumeBeforeSilence_) volumeBeforeSilence_ = ScoreVolume;
    ScoreVolume = 0;
}

void GameSettings::RestoreScore() {
    SetScoreVolume(volumeBeforeSilence_.value_or(ScoreVolume));
    // Still needed after SetScoreVolume, which keeps the optional when the volume does not change,
    // as when it was 0 before the silence.
    volumeBeforeSilence_.reset();
}

void GameSettings::ApplyScoreVolume() const {
    SetStreamVolume(ScoreVolume);
}

int GameSettings::ScaleByVolume(int level) const {
    // Adding 128 rounds to the nearest: level 110 at volume 224 gives 24768 / 256, so 96. The
    // product is taken in 64 bits so that a large level cannot overflow before the cap.
    return static_cast<int>(std::min<int64_t>((int64_t{level} * Volume + 128) >> 8, UINT16_MAX));
}

// Reads or writes by the same list, so the order and widths here are the format: two of 4 bytes,
// six single bytes and 4 bytes of switches. Moving a line makes existing recordings unreadable.
void GameSettings::Fields(Record& record) {
    record.I32(GameSpeed);
    record.I32(ScrollRate);
    record.U8(picture_.Brightness);
    record.U8(Volume);
    record.U8(ScoreVolume);
    record.U8(picture_.Contrast);
    record.U8(picture_.Color);
    record.U8(picture_.Tint);
    record.Bits32({&AutoScroll, &IsScoreRepeat, &IsScoreShuffle, &DeathAnnounce, &FreeScrolling});
    if (!record.IsReading()) return;

    // What was read went straight into the members, so it is brought into range here. Colour and
    // tint may use the whole byte and need no check.
    SetGameSpeed(GameSpeed);
    SetScrollRate(ScrollRate);
    // There and back clamps a byte outside 64 to 192: 10 becomes -108, then 0, then 64. One inside
    // comes back the same, as 100 does by way of 72.
    picture_.Brightness = ToHalfRange(GetBrightness());
    picture_.Contrast = ToHalfRange(GetContrast());
}
