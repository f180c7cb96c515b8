// One thing under construction for one house, paid for by instalments as its stages pass.
#pragma once

#include <cstdint>
#include <utility>

#include "world/motion.h"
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

    // The pace is fixed here, by the house's power at this moment. False without the money for a stage.
    bool Start();
    bool Suspend();
    bool Abandon();
    void Advance();

    // Lets go of the finished object, once it has been put out.
    bool ReleaseCompleted();

    int Stage() const { return progress_.Stage; }
    bool IsComplete() const { return HasProduct() && Stage() == LastStage; }
    bool IsRunning() const { return progress_.Rate != 0; }
    int InstallmentDue() const;
    CombatObject* ObjectInProduction() const { return object_; }
    int32_t SpecialInProduction() const { return specialItem_; }

    // Whether the side bar must draw it again.
    bool TakeUpdateFlag() { return std::exchange(updated_, false); }

    void Fields(SavedRecord& record);

    bool Active = false;

private:
    bool HasProduct() const { return object_ || specialItem_ != 0; }
    int StepsPerFrame() const;
    void PayForStage();
    void Hold();
    void Empty();

    StageCounter progress_;
    bool held_ = false;
    bool updated_ = false;
    int32_t balance_ = 0;             // still to pay
    CombatObject* object_ = nullptr;  // exists from the start, off the map
    int32_t specialItem_ = 0;
    PlayerHouse* owner_ = nullptr;
};

extern IndexedObjectPool<ProductionJob> ProductionJobPool;
