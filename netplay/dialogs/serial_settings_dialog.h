// The dialog in which the port, its speed and the modem's habits are chosen.
#pragma once

#include "netplay/link/serial_settings.h"

// True when the player confirmed and the port works. Only then are the settings changed; else only their
// init string index may be, to go on naming its string when the list of them was edited.
bool SerialSettingsDialog(SerialSettings& settings);
