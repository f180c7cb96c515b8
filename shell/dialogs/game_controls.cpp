/*
 * Lets the player set game speed and scroll rate, and leads on to the picture and sound panels.
 * Run passes each key to Steer, which moves sliders and selection and names the control meant;
 * Apply then puts the slider values into effect before Open acts on that control. Moving a slider
 * changes nothing until Enter or a button brings Apply, and Escape leaves without it.
 */
#include <utility>

#include "media/digital_sound.h"
#include "shell/dialogs/control_dialogs.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/dialog.h"
#include "shell/ui/message_box.h"
#include "shell/ui/needs.h"
#include "shell/ui/sliders.h"
#include "simulation/events/event_queue.h"

namespace {

enum ControlId { Speed = 100, ScrollRate, Picture, Sound, Close };

// The settings count delays, so the sliders run the other way.
constexpr int FastestStop = 6;

class GameControls {
public:
    GameControls() {
        // A delay of 4 puts the slider at 2, and Apply turns 2 back into 4.
        speed_.SetRange(FastestStop + 1, 1, FastestStop - UserSettings.GameSpeed);
        scrollRate_.SetRange(FastestStop + 1, 1, FastestStop - UserSettings.ScrollRate);
        close_.Area.X = (ScreenWidth - close_.Area.Width) / 2;
        dialog_.Add(speed_, scrollRate_, picture_, sound_, close_);
        dialog_.CloseOnOutsideClick(Close);
        dialog_.DrawBackground = RepaintMapScreen;
        // The closure holds this, so the object must stay where it was built while the dialog is
        // in use.
        dialog_.DrawContents = [this] {
            PrintLabels(speed_, Text::GameSpeed);
            PrintLabels(scrollRate_, Text::ScrollRate);
        };
    }

    void Run() {
        while (const auto key = dialog_.Pass()) {
            if (IsPressOf(*key, Key::Escape)) return;
            const int id = Steer(*key);
            // Enter on a slider goes on to Apply, after which Open gives false for its id and the
            // dialog closes.
            if (id < Picture && !IsPressOf(*key, Key::Enter)) continue;
            Apply();
            if (!Open(id) || !GameInProgress) return;
        }
    }

private:
    void PrintLabels(const StepSlider& slider, Text title) const {
        const Rect& bar = slider.Area;
        PrintLabel(title, bar.X, bar.Y - 7,
                   &selection_.Chosen() == &slider ? TextStyle::DialogBright : TextStyle::Dialog);
        PrintLabel(Text::Slower, bar.X, bar.Y + 7);
        PrintLabel(Text::Faster, bar.Right(), bar.Y + 7, TextStyle::DialogRight);
    }

    // Gives the id of the control that the key stands for.
    int Steer(KeyCode key) {
        // Taken before the selection sees the key, so left and right act on the control that was
        // chosen when the key came.
        IdControl& former = selection_.Chosen();
        if (auto* slider = dynamic_cast<StepSlider*>(&former)) {
            if (IsPressOf(key, ArrowLeft)) slider->PageStep(Towards::Up);
            if (IsPressOf(key, ArrowRight)) slider->PageStep(Towards::Down);
        }
        const int id = ButtonId(selection_.Steer(key));
        if (&selection_.Chosen() != &former) dialog_.RequestRedraw();
        return id;
    }

    // The speed changes by an event, so that all machines change it in the same frame.
    void Apply() {
        const int speed = FastestStop - speed_.GetValue();
        // Compared with the speed last ordered, not with UserSettings, which may still hold the
        // old one while the event is on its way. An unchanged speed is thus not ordered again.
        if (std::exchange(orderedSpeed_, speed) != speed) {
            OutgoingEventQueue.Add(CommandEvent::MakeWithValue(CommandEventType::GameSpeed, speed));
        }
        UserSettings.SetScrollRate(FastestStop - scrollRate_.GetValue());
        SaveSettings();
    }

    void SaveSettings() const {
        // A copy takes the ordered speed, so the file gets it even if the event has not yet been
        // carried out, and the running game's speed is left alone.
        GameSettings saved = UserSettings;
        saved.SetGameSpeed(orderedSpeed_);
        if (saved.SaveToIni()) return;
        const std::string_view complaint = ThisEdition.StartUp.CannotWriteSettings;
        ShowMessageBoxTexts(Text::None, complaint.substr(0, complaint.find('\n')), Text::Ok);
    }

    // False when this dialog is to close. The picture and sound controls take effect as they move, so
    // their settings are written when they close: an Escape here afterwards must not lose what was seen.
    bool Open(int id) const {
        if (id == Picture) {
            PictureControlsDialog();
            SaveSettings();
            return true;
        }
        if (id != Sound) return false;
        if (!IsDigitalSoundOn()) {
            ShowNotice(Text::NoSoundCard);
            return true;
        }
        AudioPanelDialog();
        SaveSettings();
        return false;
    }

    StepSlider speed_{Speed, {54, 71, 212, 6}};
    StepSlider scrollRate_{ScrollRate, {54, 101, 212, 6}};
    CaptionButton picture_{Picture, Text::PictureControls, TextStyle::DialogCentred, 64, 124, 192, 9};
    CaptionButton sound_{Sound, Text::SoundControls, TextStyle::DialogCentred, 64, 138, 192, 9};
    CaptionButton close_{Close, Text::Close, TextStyle::DialogCentred, 0, 156};
    Dialog dialog_{{44, 29, 232, 141}, Text::GameControls, Meanwhile::RunLinkedGame};
    // Declared after the controls, because members are built in this order and it takes their
    // addresses.
    KeyboardSelection selection_{{&speed_, &scrollRate_, &picture_, &sound_, &close_}, Arrows::UpAndDown};
    int orderedSpeed_ = UserSettings.GameSpeed;
};

}  // namespace

void RunGameControlsDialog() {
    GameControls().Run();
}
