/*
 * Runs a game frame by frame: restart it if it has ended, give random orders, run the frame, then
 * check. Play goes on in the loaded world, so a later audit can show what a save lost.
 */
#include "tests/soak/soak.h"

#include <gmock/gmock.h>

#include "simulation/saves/saved_game.h"
#include "tests/soak/random_player.h"
#include "tests/soak/world_audit.h"

namespace {

constexpr int FramesBetweenAudits = 10;
// The world loaded in frame 277 is first audited in frame 280.
constexpr int FramesBetweenSaves = 277;

// What was loaded must be saved as the same bytes.
void SaveAndLoad(const TestGame& game) {
    ASSERT_TRUE(WriteSavedGame(1, "Soak"));
    ASSERT_TRUE(ReadSavedGame(1));
    ASSERT_TRUE(WriteSavedGame(2, "Soak"));
    ASSERT_TRUE(game.Folder.Read(SavedGameFileName(1)) == game.Folder.Read(SavedGameFileName(2)));
}

}  // namespace

void Soak(TestGame& game, const std::function<bool()>& start, uint32_t seed, int frames) {
    RandomPlayer player(game, seed);
    ASSERT_TRUE(start());
    for (int frame = 1; frame <= frames; ++frame) {
        if (game.Outcome || !GameInProgress) {
            ASSERT_TRUE(start());
        }
        player.Play();
        game.RunFrame();
        if (frame % FramesBetweenAudits == 0) {
            ASSERT_THAT(AuditWorld(), testing::IsEmpty()) << "in frame " << frame;
        }
        if (frame % FramesBetweenSaves == 0) {
            // An ASSERT in SaveAndLoad leaves only that function, so its failure is passed on here
            // to end the run.
            ASSERT_NO_FATAL_FAILURE(SaveAndLoad(game)) << "in frame " << frame;
        }
    }
}
