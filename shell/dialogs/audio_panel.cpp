/*
 * Runs the panel that picks a music track, switches shuffle and repeat, and sets the two volumes.
 * The buttons act through their codes, while the sliders are asked after each key but Close
 * whether they have moved. Changes go straight to UserSettings and ThemeMusic, and nothing here
 * writes them to a file, so the caller must do that once the panel has closed.
 */
#include <utility>

#include "core/text.h"
#include "graphics/drawing.h"
#include "media/music.h"
#include "shell/dialogs/control_dialogs.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/dialog.h"
#include "shell/ui/list_box.h"
#include "shell/ui/needs.h"

namespace {

enum ControlId { Stop = 605, Play, Shuffle, Repeat, Close, MusicVolume, EffectsVolume, Tracks };

class TrackList : public ScrollList {
public:
    explicit TrackList(const Rect& area) : ScrollList(Tracks, area, TextStyle::Plain) {
        SetTabStops({55, 72, 90});
        for (const ThemeId theme : AllOf<ThemeId>) {
            if (ThemeMusic.IsThemeAllowed(theme)) AddTrack(theme);
        }
    }

    void PlaySelected() const {
        // With no track allowed the list is empty, and an index into it would be out of range.
        if (!themes_.empty()) ThemeMusic.QueueTheme(themes_[GetSelectedIndex()]);
    }

private:
    void AddTrack(ThemeId theme) {
        const int seconds = MusicPlayer::GetThemeDuration(theme);
        // Count() is read before the row is added, so the first row is Track 1. A theme of 185
        // seconds shows as 3:05.
        const int row = AddItem(Formatted("Track %d\t%d:%02d\t", Count() + 1, seconds / 60, seconds % 60)
                                    .append(MusicPlayer::GetThemeTitle(theme)));
        themes_.push_back(theme);
        if (theme == ThemeMusic.CurrentTheme()) SetSelectedIndex(row);
    }

    void DrawItem(int index, const Rect& row, bool selected) const override {
        if (!selected)
            return PrintRow(GetItem(index), row, HasFocus() ? AccentColour : WhiteColour, textStyle_);
        if (HasFocus()) FillBox(*DrawPage, row, DialogShadeColour);
        PrintRow(GetItem(index), row, DialogTextColour,
                 textStyle_ | (HasFocus() ? TextStyle::RemapB : TextStyle::RemapA));
    }

    // Parallel to the rows: AddTrack appends to both, so a row's index finds its theme. Anything
    // that sorts or removes rows must do the same here.
    std::vector<ThemeId> themes_;
};

class SwitchButton : public CaptionButton {
public:
    SwitchButton(int id, int x, bool on) : CaptionButton(id, Text::Off, TextStyle::Plain, x, 157, 25) {
        Show(on);
    }

    // Gives the new state.
    bool Toggle() {
        Show(!IsOn());
        return IsOn();
    }

    void PrintName(Text name) const { PrintLabel(name, Area.X - 5, Area.Y + 1, TextStyle::DialogRight); }

private:
    // Sets state and caption together, so that the button can't read On while it is off. The
    // constructor relies on this to replace its provisional Off.
    void Show(bool on) {
        SetOn(on);
        SetTextId(on ? Text::On : Text::Off);
    }
};

class VolumeSlider : public StepSlider {
public:
    VolumeSlider(int id, int x, int y, int volume) : StepSlider(id, {x, y, 108, 5}, StepButtons::None) {
        SetRange(255, 16, volume);
        // Read back from the slider, so that a value it may have adjusted doesn't pass for a
        // movement by the player.
        seen_ = GetValue();
    }

    // Since it was last asked. A click beside the thumb moves a slider without giving its code.
    bool HasMoved() { return std::exchange(seen_, GetValue()) != GetValue(); }

    void PrintName(Text name) const { PrintLabel(name, Area.X - 5, Area.Y - 2, TextStyle::DialogRight); }

private:
    // The value at the last call of HasMoved, which stores the new one as it compares. A movement
    // is therefore reported once.
    int seen_ = 0;
};

}  // namespace

void AudioPanelDialog() {
    const AudioPanelLayout& layout = ThisEdition.AudioPanel;
    TrackList tracks({layout.Left + 1, 81, 290, 72});
    CaptionButton close(Close, Text::Close, TextStyle::Plain, 214, 157, layout.CloseWidth);
    ImageButton stop(Stop, CachedFileData("BTN-ST.SHP"), layout.Left + 5, 156);
    ImageButton play(Play, CachedFileData("BTN-PL.SHP"), layout.Left + 23, 156);
    SwitchButton shuffle(Shuffle, layout.ShuffleX, UserSettings.IsScoreShuffle);
    SwitchButton repeat(Repeat, 180, UserSettings.IsScoreRepeat);
    VolumeSlider music(MusicVolume, layout.Left + 147, 55, UserSettings.ScoreVolume);
    VolumeSlider effects(EffectsVolume, layout.Left + 147, 67, UserSettings.Volume);

    Dialog dialog({layout.Left, 27, layout.Width, 146}, Text::SoundControls, Meanwhile::RunLinkedGame);
    dialog.Add(close, tracks, stop, play, shuffle, repeat, music, effects);
    dialog.AddShortcut(Key::Escape, Close);
    dialog.AddShortcut(Key::Space, Play);
    dialog.CloseOnOutsideClick(Close);
    dialog.DrawBackground = RepaintMapScreen;
    dialog.DrawContents = [&] {
        music.PrintName(Text::MusicVolume);
        effects.PrintName(Text::EffectsVolume);
        shuffle.PrintName(Text::Shuffle);
        repeat.PrintName(Text::Repeat);
    };

    for (auto key = dialog.Pass(); key && ButtonId(*key) != Close; key = dialog.Pass()) {
        switch (ButtonId(*key)) {
            case Play: tracks.PlaySelected(); break;
            case Stop: ThemeMusic.QueueTheme(ThemeId::None); break;
            case Shuffle: UserSettings.SetScoreShuffle(shuffle.Toggle()); break;
            case Repeat: UserSettings.SetScoreRepeat(repeat.Toggle()); break;
            default: break;
        }
        if (music.HasMoved()) UserSettings.SetScoreVolume(music.GetValue());
        if (effects.HasMoved()) UserSettings.SetVolume(effects.GetValue(), true);
    }
    // Tested only after the loop, so a slider that passes through 0 on its way to another value
    // does not reach this call.
    if (UserSettings.ScoreVolume == 0) ThemeMusic.Stop();
}
