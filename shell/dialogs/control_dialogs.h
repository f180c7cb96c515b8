// The dialogs in which the player changes the settings during a game. A multiplayer game runs on behind them.
#pragma once

// Speed and scroll rate. It leads to the other two, and writes the settings to their file.
void RunGameControlsDialog();

// Brightness, colour, contrast and tint.
void PictureControlsDialog();

// The music's tracks and the volumes.
void AudioPanelDialog();
