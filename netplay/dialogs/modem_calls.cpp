// Making and taking a call, with what the player is told when that fails.
#include "graphics/drawing.h"
#include "netplay/dialogs/modem_message_box.h"
#include "netplay/dialogs/serial_dialogs.h"
#include "netplay/session/serial_session.h"
#include "shell/display/map_display.h"
#include "shell/ui/message_box.h"

namespace {

// Both directions share all the steps below; this picks the modem command and the notices.
enum class Call { Dial, Answer };

// Some modems do not take their own line speeds on the port.
std::optional<int> NextPortSpeed(int baud) {
    if (baud == 14400) return 19200;
    if (baud == 28800) return 38400;
    return std::nullopt;
}

bool IsPortSpeed(int baud) {
    return baud == 9600 || baud == 19200 || baud == 38400;
}

// Gets the modem ready and reports whether the call may go on. A modem silent at 14400 is tried
// again at 19200; if it stays silent, the player is told and the call ends. One silent at 2400
// goes on.
bool Prepare(SerialSettings& settings, ModemBox& box) {
    SerialLink.SetCaptureHook();
    ModemPreparation result = SerialLink.PrepareModem(settings, box);

    if (const std::optional<int> baud = NextPortSpeed(settings.Baud);
        baud && result == ModemPreparation::NoResponse) {
        // The caller's settings change too, so the new speed outlasts this call.
        CurrentDialSettings.Baud = settings.Baud = *baud;
        CloseSerialLink();
        // If the port does not open again, the result is still NoResponse and the new speed is a
        // port speed, so the notice appears.
        if (OpenSerialPort(settings)) {
            SerialLink.SetCaptureHook();
            result = SerialLink.PrepareModem(settings, box);
        }
    }

    // At any other speed, a modem that has kept silent gets its chance all the same.
    const bool silent = result == ModemPreparation::NoResponse && IsPortSpeed(settings.Baud);
    if (!silent && result != ModemPreparation::InitStringRefused) return true;
    ShowNotice(silent ? Text::ModemNotResponding : Text::InitStringRefused);
    return false;
}

// Connected and NoAnswer pass without a notice, and so does Busy when answering.
void Explain(DialResult result, Call call) {
    switch (result) {
        case DialResult::NoCarrier: return ShowNotice(Text::NoCarrier);
        case DialResult::Error: return ShowNotice(Text::ModemError);
        case DialResult::Busy:
            if (call == Call::Dial) ShowNotice(Text::LineBusy);
            return;
        case DialResult::Cancelled:
            if (call == Call::Answer) return ShowNotice(Text::AnsweringCancelled);
            SerialLink.DropLine();
            return ShowNotice(Text::DiallingCancelled);
        case DialResult::Connected:
        case DialResult::NoAnswer: return;
    }
}

bool Connect(SerialSettings& settings, CallTime time, Call call) {
    if (SerialLink.ReadCarrierStatus()) {
        // During a game, a carrier that is still there means the players are connected already.
        // Before a game it belongs to an older call and is dropped.
        if (time == CallTime::InGame) return true;
        SerialLink.DropLine();
    }

    ModemMessageBox box(time);
    if (!Prepare(settings, box)) return false;
    const DialResult result = call == Call::Dial
                                  ? SerialLink.DialNumber(DialNumberText, settings.DialMethod, box)
                                  : SerialLink.AnswerRing(box);
    Explain(result, call);
    return result == DialResult::Connected;
}

// Wraps the whole attempt: ModemLineReady stays false until the capture is taken down again,
// whether or not the call succeeded.
bool ConnectUndisturbed(SerialSettings& settings, CallTime time, Call call) {
    ModemLineReady = false;
    CurrentDialSettings = settings;
    const bool connected = Connect(settings, time, call);
    SerialLink.ClearCaptureHook();
    SerialLink.MarkLineBreaks();
    SerialLink.ClearCapture();
    ModemLineReady = true;

    if (time == CallTime::InGame) {
        // The boxes were drawn over the map, so all of it is drawn anew.
        ClearView(BackPage);
        MapDisplay.RequestRedraw(Redraw::Complete);
    }
    return connected;
}

}  // namespace

bool ModemDialOut(SerialSettings& settings, CallTime time) {
    return ConnectUndisturbed(settings, time, Call::Dial);
}

bool ModemAwaitCall(SerialSettings& settings, CallTime time) {
    return ConnectUndisturbed(settings, time, Call::Answer);
}
