// The attract show: a recorded game, played under the recording's settings and not the player's.
#pragma once

// False when there is no recording, or its header is unsound.
bool BeginPlayback();

void EndPlayback();
