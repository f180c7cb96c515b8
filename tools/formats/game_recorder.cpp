/*
 * Starts a mission and steps it frame by frame while RecordFile takes down what a playback needs.
 * The constructor writes the header once the mission has begun, and each RunFrame then puts the
 * view and selection ahead of whatever the frame's own logic records. File, flags and selection
 * are globals shared with the simulation.
 */
#include "tools/formats/game_recorder.h"

#include "core/record.h"
#include "simulation/events/event_queue.h"
#include "simulation/events/sync_checksum.h"
#include "simulation/game_frame.h"
#include "simulation/scenario/mission_flow.h"
#include "world/entities/map_entity.h"
#include "world/needs.h"
#include "world/selection.h"

namespace formats {

namespace {

void WriteHeader(RecordingHeader& header) {
    ByteWriter writer;
    Record record(writer);
    header.Fields(record);
    RecordFile.Write(writer.Data());
}

void WriteViewAndSelection() {
    ByteWriter writer;
    writer.U32(DesiredViewPosition().Bits);
    writer.I32(SelectionList.Count());
    writer.U32(SelectionSum());
    for (const MapEntity* object : SelectionList) writer.U16(static_cast<uint16_t>(object->ToTargetRef()));
    RecordFile.Write(writer.Data());
}

}  // namespace

GameRecorder::GameRecorder(RecordingHeader header) {
    ResetForNewGame();
    header.Apply();
    SeedAndNameScenario();
    GameInProgress = BeginMission(ScenarioName, true);
    if (!GameInProgress) return;

    // Taken over only now, so that the header on file holds the ids as they stand after the
    // mission has begun.
    header.PlayerHouseIds = PlayerHouseIds;
    RecordingOn = RecordFile.OpenNamed(RecordFileName, OpenMode::Write);
    WriteHeader(header);
}

GameRecorder::~GameRecorder() {
    RecordFile.Close();
    RecordingOn = false;
}

void GameRecorder::RunFrame() {
    if (!GameInProgress) return;
    // Must come before the logic, which may change the selection that the frame started with.
    WriteViewAndSelection();
    RunFrameLogic();

    // A playback draws the checksum's random number in every frame; live, only a linked game does.
    if (!IsMultiplayer()) ComputeSyncChecksum();
    ProcessEventQueues();
    FinishGameFrame();
}

}  // namespace formats
