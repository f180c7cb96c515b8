// The boxes that tell or ask the player something, over whatever is on the screen, and wait for the answer.
#pragma once

#include <string_view>

#include "core/text_id.h"

// Whether a box puts back what it covered, or stays for the caller to paint over.
enum class Background : bool { Spoilt, Restored };

// Gives the index of the chosen button. Escape gives 1, even with a single button. The buttons end at the
// first empty caption; with none, the box shows for a second and gives 0.
int ShowMessageBox(Text title, std::string_view text, std::string_view button1, std::string_view button2 = {},
                   std::string_view button3 = {}, Background background = Background::Spoilt);

int ShowMessageBoxTexts(Text title, std::string_view text, Text button1, Text button2 = Text::None,
                        Text button3 = Text::None, Background background = Background::Spoilt);

int ShowMessageBoxById(Text title, Text text, Text button1, Text button2 = Text::None,
                       Text button3 = Text::None, Background background = Background::Spoilt);

// The commonest box: no title, and OK as its one button.
void ShowNotice(Text text);

// Shows the notice and gives false, for a dialog that must go on after it.
bool Refuse(Text text);

// Asks whether to resign, while the game runs on, and repaints the map screen afterwards.
bool ShowYesNoBox();

// Asks yes or no, with no as the default and as the answer to a click outside the box.
bool TwoButtonDialog(std::string_view text);
bool TwoButtonDialogById(Text text);
