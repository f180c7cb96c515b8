// The music player: streams the themes one after another, or the one that a screen asks for. With
// sound off it does nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/text_id.h"
#include "media/digital_sound.h"
#include "media/sound_ids.h"

enum class ThemeTrait : uint8_t {
    InRotation = 1,
    Extra = 2,  // with the extra-themes option it joins the rotation, and may have a ".VAR" file
    Loops = 4,
};

struct Theme {
    std::string_view Name;
    Text Title = Text::None;
    int FirstScenario = 0;
    int Seconds = 0;
    Flags<ThemeTrait> Traits;
};

extern const EnumArray<ThemeId, Theme> ThemeTable;

// The file that a theme has without the extra-themes option.
std::string PlainThemeFileName(ThemeId theme);

// Set once the game is prepared; no music starts before.
extern bool MusicReady;

class MusicPlayer {
public:
    static constexpr int ThemeCount = ToInt(ThemeId::Count);

    // Once a frame: starts the queued theme when the last has ended, and keeps the stream fed.
    void Service();

    // Fades the music out; then `theme` starts, or silence for None. Ignored while another theme waits.
    void QueueTheme(ThemeId theme);

    // Starts a theme at once and gives its tracker.
    int PlayTheme(ThemeId theme);

    void Stop();
    bool IsPlaying() const;
    ThemeId CurrentTheme() const { return current_; }

    // What follows `start`; None when no theme is allowed.
    ThemeId NextTheme(ThemeId start) const;

    // Whether a theme may come up in the rotation and the track list.
    bool IsThemeAllowed(ThemeId theme) const;

    // Notes which themes have a file, which depends on the disc.
    void ScanThemeFiles();

    // By base name, or else by a part of the title.
    static ThemeId FindTheme(std::string_view text);

    static std::string ThemeFileName(ThemeId theme);
    static std::string_view GetThemeTitle(ThemeId theme);
    static int GetThemeDuration(ThemeId theme);  // seconds

private:
    int tracker_ = NoTracker;
    ThemeId current_ = ThemeId::None;
    ThemeId queued_ = ThemeId::None;
    EnumArray<ThemeId, bool> missing_{};
};

extern MusicPlayer ThemeMusic;
