// What the score screen tells of a mission.
#pragma once

#include <cstdint>

#include "core/record.h"

struct MissionTally {
    struct Losses {
        int32_t BadGuy = 0;
        int32_t GoodGuy = 0;
        int32_t Neutral = 0;
    };

    void Fields(Record& record) {
        constexpr size_t UnusedBytes = 20;
        for (Losses* losses : {&Units, &Buildings}) {
            record.I32(losses->BadGuy);
            record.I32(losses->GoodGuy);
            record.I32(losses->Neutral);
        }
        record.U32(ElapsedTicks);
        record.Unused(UnusedBytes);
    }

    // The score screen copies these from the houses.
    Losses Units;
    Losses Buildings;

    uint32_t ElapsedTicks = 0;
};

inline MissionTally MissionScore;
