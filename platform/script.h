// The script that plays the user of a headless machine. It has one command a line, in screen pixels,
// and '#' starts a comment:
//
//   wait 120               ticks
//   key ctrl+1             a letter, digit, f1..f12, enter, escape, space, up, home, keypad7, ...
//   type Hello             the rest of the line, on a US keyboard
//   hold shift             the key stays down until:
//   release shift
//   move 160 100
//   click 160 54           or: click 160 54 right
//   press 160 54           the button stays down until:
//   lift 160 54            both take "right" too
//   drag 20 30 120 90
//   shot menu.ppm          the screen through its palette, as a binary PPM
//   quit                   as closing the window
//
// Input takes time, as a user's does: a tick after each change of a key, and six after each change
// of the mouse, so that a game frame sees every one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ScriptError {
    int Line = 0;
    std::string Message;
};

// Adds commands behind those still to be played. A text with a bad line adds nothing.
std::optional<ScriptError> AppendScript(std::string_view text);

bool IsScriptPlaying();

}  // namespace platform
