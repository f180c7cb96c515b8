/*
 * Asks for a serial or a network game and returns the mode chosen. Without IPX there is nothing to
 * choose, so the serial menu's answer is returned as it is, cancelled or not. Otherwise the dialog
 * runs pass by pass until a choice ends it.
 */
#include "netplay/dialogs/game_type_menu.h"

#include "graphics/keyboard.h"
#include "netplay/dialogs/serial_dialogs.h"
#include "netplay/link/ipx_manager.h"
#include "shell/screens/pictures.h"
#include "shell/ui/buttons.h"
#include "shell/ui/dialog.h"

GameMode GameTypeMenu() {
    enum ControlId { Serial = 100, Network, Cancel };

    if (!IpxNetwork.IsPresent()) return SerialMenu();

    CaptionButton serial(Serial, Text::SerialGame, TextStyle::DialogCentred, 120, 50, 80, 9);
    CaptionButton network(Network, Text::NetworkGame, TextStyle::DialogCentred, 120, 61, 80, 9);
    CaptionButton cancel(Cancel, Text::Cancel, TextStyle::DialogCentred, 130, 77, 60, 9);
    Dialog dialog({65, 29, 190, 78}, Text::ChooseGameType);
    dialog.Add(serial, network, cancel);
    dialog.AddShortcut(Key::Escape, Cancel);
    dialog.DrawBackground = DrawTitleBackground;
    KeyboardSelection selection({&serial, &network, &cancel}, Arrows::UpAndDown);

    FlushKeys();
    for (;;) {
        // A pass without a key still goes through Steer, with an empty key code.
        switch (ButtonId(selection.Steer(dialog.Pass().value_or(KeyCode{})))) {
            case Serial:
                // Cancelling the serial menu leads back to this one.
                if (const GameMode mode = SerialMenu(); mode != GameMode::SinglePlayer) return mode;
                break;
            case Network: return GameMode::Network;
            case Cancel: return GameMode::SinglePlayer;
            default: break;
        }
    }
}
