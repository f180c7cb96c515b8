// One thing under construction for one house, paid for by instalments as its stages pass.
#pragma once

#include <cstdint>

#include "world/pool.h"

class CombatKind;
class CombatObject;
class PlayerHouse;
class SavedRecord;

class ProductionJob {
public:
    static constexpr int LastStage = 108;

    // Abandons the job, with its refund, and frees it.
    void Destroy();

    bool SetupForObject(PlayerHouse& house, const CombatKind& kind);
    bool SetupForSpecial(PlayerHouse& house, int32_t item);
    bool Start();
    bool Suspend();
    bool Abandon();
    void Advance();

    // Lets go of the finished object, once it has been put out.
    bool ReleaseCompleted();

    int Stage() const;
    bool IsComplete() const;
    bool IsRunning() const;
    int InstallmentDue() const;
    CombatObject* ObjectInProduction() const;
    int32_t SpecialInProduction() const;

    // Whether the side bar must draw it again.
    bool TakeUpdateFlag();

    void Fields(SavedRecord& record);

    bool Active = false;
};

extern IndexedObjectPool<ProductionJob> ProductionJobPool;
