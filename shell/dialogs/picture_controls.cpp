/*
 * Shows four sliders that change the picture as they move. The Settings table ties each row to its
 * label and to a getter and setter of GameSettings, so that one slider class serves all four.
 * After each key but Close the loop applies the sliders that hold a new value, or sets all four to
 * neutral on Reset. Values reach UserSettings at once, so there is nothing to cancel, and writing
 * them to the file is left to the caller.
 */
#include "shell/dialogs/control_dialogs.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/dialog.h"
#include "shell/ui/needs.h"
#include "shell/ui/sliders.h"

namespace {

// The four sliders take the ids 1 to 4, so a fifth row in Settings would collide with Reset.
enum ControlId { FirstSlider = 1, Reset = 5, Close };

struct PictureSetting {
    Text Label;
    int (GameSettings::*Get)() const;
    void (GameSettings::*Set)(int);
};

constexpr PictureSetting Settings[] = {
    {Text::Brightness, &GameSettings::GetBrightness, &GameSettings::SetBrightness},
    {Text::Colour, &GameSettings::GetColor, &GameSettings::SetColor},
    {Text::Contrast, &GameSettings::GetContrast, &GameSettings::SetContrast},
    {Text::Tint, &GameSettings::GetTint, &GameSettings::SetTint},
};

class PictureSlider : public StepSlider {
public:
    // Row 2, for instance, gets id 3 and stands at 69 + 22 = 91.
    explicit PictureSlider(int row)
        : StepSlider(FirstSlider + row, {157, 69 + 11 * row, 70, 5}), setting_(Settings[row]) {
        SetRange(255, 20, (UserSettings.*setting_.Get)());
        // As the slider holds it, so that opening the dialog alone applies nothing.
        applied_ = GetValue();
    }

    // A slider can move without giving its code: by a key, or by a click beside its thumb.
    void ApplyIfMoved() {
        if (GetValue() != applied_) Apply(GetValue());
    }

    void Apply(int value) {
        // Needed for Reset, where the value doesn't come from the slider itself.
        SetValue(value);
        applied_ = value;
        (UserSettings.*setting_.Set)(value);
    }

    void PrintName(bool chosen) const {
        PrintLabel(setting_.Label, Area.X - 8, Area.Y,
                   chosen ? TextStyle::Plain | TextStyle::Right | TextStyle::RemapB : TextStyle::DialogRight);
    }

private:
    const PictureSetting& setting_;
    int applied_ = 0;
};

}  // namespace

void PictureControlsDialog() {
    PictureSlider sliders[] = {PictureSlider(0), PictureSlider(1), PictureSlider(2), PictureSlider(3)};
    CaptionButton reset(Reset, Text::ResetValues, TextStyle::Plain, 67, 141);
    CaptionButton close(Close, Text::Close, TextStyle::Plain, 0, 141);
    close.Area.X = 253 - close.Area.Width;
    KeyboardSelection selection({&sliders[0], &sliders[1], &sliders[2], &sliders[3], &reset, &close},
                                Arrows::UpAndDown);

    Dialog dialog({52, 39, 216, 122}, Text::PictureControls, Meanwhile::RunLinkedGame);
    for (PictureSlider& slider : sliders) dialog.Add(slider);
    dialog.Add(reset, close);
    dialog.AddShortcut(Key::Escape, Close);
    dialog.CloseOnOutsideClick(Close);
    dialog.DrawBackground = RepaintMapScreen;
    dialog.DrawContents = [&] {
        for (const PictureSlider& slider : sliders) slider.PrintName(&slider == &selection.Chosen());
    };

    while (const auto key = dialog.Pass()) {
        // Kept from before the key, since Steer may move the selection and the arrows are meant
        // for the slider that had it.
        const IdControl* former = &selection.Chosen();
        const int id = ButtonId(selection.Steer(*key));
        if (id == Close) return;
        if (&selection.Chosen() != former) dialog.RequestRedraw();

        for (PictureSlider& slider : sliders) {
            if (&slider == former && IsPressOf(*key, ArrowLeft)) slider.PageStep(Towards::Up);
            if (&slider == former && IsPressOf(*key, ArrowRight)) slider.PageStep(Towards::Down);
            id == Reset ? slider.Apply(PictureControls::Neutral) : slider.ApplyIfMoved();
        }
    }
}
