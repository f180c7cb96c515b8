// Plays a game without a screen and records it as RECORD.BIN, in the current directory. Unlike the
// other writers it needs the whole simulation, and a definition of what that asks of the shell.
#pragma once

#include "simulation/events/recording.h"

namespace formats {

class GameRecorder {
public:
    // Sets the game up as its playback will. PrepareWorld must have run. GameInProgress is clear
    // afterwards when the scenario could not be loaded.
    explicit GameRecorder(RecordingHeader header);
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Closes the file.
    ~GameRecorder();

    // One frame, with the present view and selection, and the events that wait in the outgoing ring.
    void RunFrame();
};

}  // namespace formats
