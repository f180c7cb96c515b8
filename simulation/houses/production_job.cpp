/*
 * Carries one object or special item through its stages, and takes an object's price from the
 * owner bit by bit. Setup leaves the job held, Start sets its pace, and Advance then steps it and
 * pays for each stage reached. A finished job is held again until ReleaseCompleted lets the
 * product go. Abandon instead refunds what was paid and destroys the object.
 */
#include "simulation/houses/production_job.h"

#include <algorithm>

#include "simulation/houses/player_house.h"
#include "world/entities/combat_object.h"
#include "world/fraction.h"
#include "world/saved_record.h"

namespace {

constexpr int SpecialItemBuildTime = 4500;
// This floor also keeps Start from dividing by zero when the house has no power.
constexpr int LeastPowerRatio = 16;

}  // namespace

void ProductionJob::Destroy() {
    if (!Active) return;
    // Outside a running game the slot is freed without a refund, and the object is left alone.
    if (GameInProgress) Abandon();
    ProductionJobPool.Free(*this);
}

void ProductionJob::Hold() {
    held_ = true;
    progress_.SetRate(0);
}

void ProductionJob::Empty() {
    Hold();
    progress_.Stage = 0;
    updated_ = true;
    balance_ = 0;
    object_ = nullptr;
    specialItem_ = 0;
}

bool ProductionJob::SetupForObject(PlayerHouse& house, const CombatKind& kind) {
    Abandon();
    // Abandon does nothing for a special item, so Empty is needed to clear one.
    Empty();
    object_ = AsCombatObject(kind.CreateObject(&house));
    if (!object_) return false;
    owner_ = object_->Owner;
    balance_ = object_->PricePaid = kind.Cost();
    return true;
}

bool ProductionJob::SetupForSpecial(PlayerHouse& house, int32_t item) {
    Abandon();
    Empty();
    specialItem_ = item;
    owner_ = &house;
    return item != 0;
}

bool ProductionJob::Start() {
    if (!HasProduct() || !held_ || IsComplete() || owner_->AvailableMoney() < InstallmentDue()) return false;
    const int time = object_ ? object_->Kind().PriceFor(owner_->Id()) : SpecialItemBuildTime;
    const int power = std::clamp(owner_->PowerRatio(), LeastPowerRatio, WholeFraction);
    // With full power a time of 1080 gives a rate of 10, and with half power 20. The rate must not
    // fall to 0, which is how a held job is marked.
    progress_.SetRate(std::clamp(time * WholeFraction / power / LastStage, 1, UINT8_MAX));
    held_ = false;
    return true;
}

bool ProductionJob::Suspend() {
    if (held_) return false;
    Hold();
    return true;
}

bool ProductionJob::Abandon() {
    if (!object_) return false;
    // Both the reference and the refund must be taken before Empty clears the object and the
    // balance. With 1000 as the price and 400 still to pay, 600 goes back.
    CombatObject& unfinished = *object_;
    owner_->AddCredits(unfinished.PricePaid - balance_);
    Empty();

    const SetupScope quietly;
    unfinished.Destroy();
    return true;
}

bool ProductionJob::ReleaseCompleted() {
    if (!IsComplete()) return false;
    Empty();
    return true;
}

int ProductionJob::InstallmentDue() const {
    if (!object_) return 0;
    // The balance is spread over the stages left, and the last stage takes whatever rounding has
    // left over, which also avoids a division by zero.
    return Stage() == LastStage ? balance_ : balance_ / (LastStage - Stage());
}

// Each further factory speeds a player's work up. The computer's factories each run a job of their own.
int ProductionJob::StepsPerFrame() const {
    if (!object_ || !owner_->Human) return 1;
    return std::max(*owner_->FactoryCountOf(object_->Kind().ClassIdOf()), 1);
}

void ProductionJob::Advance() {
    if (held_ || !HasProduct()) return;
    for (int steps = StepsPerFrame(); steps > 0 && !IsComplete(); --steps) {
        if (progress_.Step()) PayForStage();
    }
}

// Without the money the stage is taken back, and tried again when its time has passed once more.
void ProductionJob::PayForStage() {
    updated_ = true;
    const int due = InstallmentDue();
    if (owner_->AvailableMoney() < due) {
        --progress_.Stage;
        return;
    }
    owner_->Pay(due);
    balance_ -= due;
    // Holding sets the rate to 0, so a finished job no longer counts as running.
    if (IsComplete()) Hold();
}

void ProductionJob::Fields(SavedRecord& record) {
    progress_.Fields(record);
    record.Bits32({&Active, &held_, &updated_});
    record.I32(balance_);
    record.Unused(4);
    record.Ref32(object_);
    record.I32(specialItem_);
    record.House32OrNone(owner_);

    record.Require(Active && Stage() <= LastStage && balance_ >= 0);
    record.Require(owner_ || !HasProduct());
}
