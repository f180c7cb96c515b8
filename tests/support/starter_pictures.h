// The starter data's pictures. Made ahead of a TestGame, they win over its blank ones.
#pragma once

#include <list>

#include "core/archive.h"
#include "core/game_disc.h"
#include "tests/support/game_folder.h"
#include "world/game_state.h"

struct StarterPictures {
    StarterPictures() {
        for (const char* name : {"LOCAL.MIX", "KORVANE.MIX", "TEMPERAT.MIX", "GENERAL.MIX", "TRANSIT.MIX"}) {
            std::filesystem::copy(std::filesystem::path(KORVANE_BUILD_FOLDER "/data/french") / name,
                                  Folder.Path());
            Archives.emplace_back(name).LoadCache();
        }
    }

    ScopedValue<GameDisc> NoDisc{RequiredDisc, GameDisc::NoCheck};
    GameFolder Folder;
    std::list<MixArchive> Archives;
};
