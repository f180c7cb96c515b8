/*
 * Runs the menu from which a serial game is started by dialling, by answering or over a null-modem
 * cable. Each way is a chain of steps that ends in the host's or the joiner's dialog; the first
 * step to fail makes it return false, and the menu stays up. The three share
 * DefaultSerialSettings, whose usability is tested on entry and again after the settings dialog
 * was confirmed.
 */
#include "graphics/keyboard.h"
#include "netplay/dialogs/phone_book.h"
#include "netplay/dialogs/serial_dialogs.h"
#include "netplay/dialogs/serial_settings_dialog.h"
#include "netplay/dialogs/setup_controls.h"
#include "netplay/multiplayer.h"
#include "netplay/session/serial_session.h"
#include "shell/ui/message_box.h"

namespace {

constexpr PlayerId NoPlayer{0xFF};

// The port is probed only once the settings are complete, as && stops at the first false.
bool AreDefaultsUsable() {
    return DefaultSerialSettings.IsComplete() &&
           SerialLink.ProbePort(DefaultSerialSettings) == PortProbe::Usable;
}

bool OpenOrComplain(const SerialSettings& settings) {
    if (OpenSerialPort(settings)) return true;
    ShowNotice(Text::InvalidSettings);
    return false;
}

// GameType keeps the link going behind a message box, and has a modem hang up when the link is closed.
bool SetUpGameAs(SerialRole role) {
    const bool byModem = role == SerialRole::ModemCaller || role == SerialRole::ModemAnswerer;
    const ScopedValue gameType(GameType, byModem ? GameMode::Modem : GameMode::NullModem);
    // Set before either dialog runs, and not put back here afterwards.
    SerialMode = role;
    return IsHost(role) ? SerialHostDialog() : SerialJoinDialog();
}

// An index other than the custom one must lie within CallWaitingPrefixes.
std::string CallWaitingPrefix(const SerialSettings& settings) {
    if (settings.CallWaitingIndex == SerialSettings::CustomCallWaiting) return settings.CallWaitingString;
    return std::string(CallWaitingPrefixes[settings.CallWaitingIndex]);
}

bool DialAndHost() {
    if (!DialDirectoryDialog()) return false;
    PhoneBookEntry& entry = PhoneBookList[PhoneBookIndex];
    // An entry without a port of its own is dialled with the defaults.
    SerialSettings& settings =
        entry.Settings.PortAddress != SerialSettings::NoPort ? entry.Settings : DefaultSerialSettings;
    if (!OpenOrComplain(settings)) return false;
    // ModemDialOut is handed no number, so this has to be in place first. A custom prefix "9," and
    // the number "555" give "9,555".
    DialNumberText = CallWaitingPrefix(settings) + entry.Number;
    return ModemDialOut(settings, CallTime::Setup) && SetUpGameAs(SerialRole::ModemCaller);
}

bool AnswerAndJoin() {
    return OpenOrComplain(DefaultSerialSettings) && ModemAwaitCall(DefaultSerialSettings, CallTime::Setup) &&
           SetUpGameAs(SerialRole::ModemAnswerer);
}

bool MeetOverCable() {
    if (!OpenOrComplain(DefaultSerialSettings)) return false;
    // A cable has no caller, so the two ends must settle who hosts. A tie gets its own notice; a
    // failure gets none here.
    switch (NullModemNegotiate()) {
        case Negotiation::Host: return SetUpGameAs(SerialRole::NullModemHost);
        case Negotiation::Join: return SetUpGameAs(SerialRole::NullModemJoin);
        case Negotiation::Tie: ShowNotice(Text::NullModemTie); break;
        case Negotiation::Failed: break;
    }
    return false;
}

}  // namespace

GameMode SerialMenu() {
    enum ControlId { Dial = 100, Answer, NullModem, Settings, Cancel };

    // The background poll must not go on pumping the last game's link: it would swallow a modem's replies.
    const ScopedValue gameType(GameType, GameMode::SinglePlayer);

    CaptionButton dial(Dial, Text::DialModem, TextStyle::DialogCentred, 115, 42, 90, SetupControlHeight);
    CaptionButton answer(Answer, Text::AnswerModem, TextStyle::DialogCentred, 115, 53, 90,
                         SetupControlHeight);
    CaptionButton cable(NullModem, Text::NullModem, TextStyle::DialogCentred, 115, 64, 90,
                        SetupControlHeight);
    CaptionButton settings(Settings, Text::SerialSettings, TextStyle::DialogCentred, 115, 75, 90,
                           SetupControlHeight);
    CaptionButton cancel(Cancel, Text::Cancel, TextStyle::DialogCentred, 135, 91);
    SetupDialog dialog({80, 21, 160, 94}, Text::ChooseSerialGame);
    dialog.Add(dial, answer, cable, settings, cancel);
    dialog.AddShortcut(Key::Escape, Cancel);
    KeyboardSelection selection({&dial, &answer, &cable, &settings, &cancel}, Arrows::UpAndDown);

    // Has to precede the test of the defaults below.
    ReadMultiplayerSettings();
    bool settingsUsable = AreDefaultsUsable();
    FlushKeys();
    OwnPlayerId = NoPlayer;

    // With unusable settings the player gets a notice and nothing is connected. That case and a
    // failed connection share the clean-up below, which success skips.
    const auto attempt = [&](bool (*connect)()) {
        if (!settingsUsable) ShowNotice(Text::InvalidSettings);
        if (settingsUsable && connect()) return true;
        SerialLink.SetIrqPriority(0);
        dialog.RequestRedraw(true);
        return false;
    };
    for (;;) {
        const int id = ButtonId(selection.Steer(dialog.NextKey()));
        if (id == Cancel) return GameMode::SinglePlayer;
        // A failed attempt falls through to the next key, since no later test matches the same id.
        if (id == Dial && attempt(DialAndHost)) return GameMode::Modem;
        if (id == Answer && attempt(AnswerAndJoin)) return GameMode::Modem;
        if (id == NullModem && attempt(MeetOverCable)) return GameMode::NullModem;
        if (id == Settings && SerialSettingsDialog(DefaultSerialSettings)) {
            WriteMultiplayerSettings();
            // The kept answer would otherwise still describe the old settings.
            settingsUsable = AreDefaultsUsable();
        }
    }
}
