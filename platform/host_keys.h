// Which of the game's keys a key of the host's keyboard is.
#pragma once

#include "platform/keys.h"

namespace platform {

// Takes SDL's scan code and key code. Letters and punctuation follow the user's layout; the digit row
// goes by position, as AZERTY keyboards have their digits on Shift. Unknown for a key we do not have.
Key KeyFromHost(int scanCode, int keyCode);

}  // namespace platform
