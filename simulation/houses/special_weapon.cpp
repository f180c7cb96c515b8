/*
 * Runs the charge of one special weapon as a countdown that ends in Ready. Init sets the recharge
 * time and the speeches, and Enable then makes the weapon present and starts the countdown. Update
 * must be called regularly, since it is what notices that the time is up. Discharge starts the
 * countdown again, or takes a one-shot weapon away.
 */
#include "simulation/houses/special_weapon.h"

#include <utility>

#include "core/record.h"
#include "media/speech.h"
#include "world/fraction.h"

namespace {

void Announce(bool wanted, SpeechId speech) {
    if (wanted && speech != SpeechId::None) RequestSpeech(speech);
}

}  // namespace

void SpecialWeaponCharge::Init(int rechargeTime, Speeches speeches) {
    *this = {};
    rechargeTime_ = rechargeTime;
    speeches_ = speeches;
}

bool SpecialWeaponCharge::Enable(Grant grant) {
    if (Present) return false;
    Present = true;
    OneShot = grant.OneShot;
    const bool charging = Recharge(grant.Announce && !grant.Suspended);
    // Suspending must follow Recharge, which clears the flag and starts the countdown whose
    // remaining time is kept. A one-shot weapon is not suspended even if the grant asks for it.
    if (grant.Suspended) SetSuspended(true);
    return charging;
}

bool SpecialWeaponCharge::Disable(bool force) {
    if (!Present || (OneShot && !force)) return false;
    Present = Ready = false;
    return true;
}

bool SpecialWeaponCharge::SetSuspended(bool suspend) {
    if (!Present || Ready || OneShot || Suspended == suspend) return false;
    if (suspend) {
        // Only the remaining time is kept, so a weapon stopped with 4000 left resumes with 4000,
        // however long the pause.
        suspendedRemaining_ = countdown_.Remaining();
    } else {
        countdown_.Start(suspendedRemaining_);
    }
    Suspended = suspend;
    return true;
}

bool SpecialWeaponCharge::Recharge(bool announce) {
    if (!Present || Ready) return false;
    Suspended = false;
    lastStage_ = NoStage;
    countdown_.Start(rechargeTime_);
    Announce(announce, speeches_.Charging);
    return true;
}

bool SpecialWeaponCharge::Discharge(bool announce) {
    if (Suspended || !Present || !Ready) return false;
    // Ready must be cleared first, because Recharge refuses a weapon that is ready.
    Ready = false;
    if (OneShot) {
        // Without this, Disable would refuse to remove a one-shot weapon unless forced. The result
        // is true only when the weapon is gone.
        OneShot = false;
        return Disable(false);
    }
    Recharge(announce);
    return false;
}

void SpecialWeaponCharge::MakeReady(bool announce) {
    if (!Present) return;
    Suspended = false;
    Ready = true;
    Announce(announce, speeches_.Ready);
}

bool SpecialWeaponCharge::Update(bool announce) {
    if (!Present || Ready) return false;
    if (!Suspended && countdown_.Expired()) {
        MakeReady(announce);
        return true;
    }
    const int stage = Suspended ? NoStage : Stage();
    // True when the stage differs from the last one reported. Suspension counts as NoStage, so
    // stopping and resuming each show up as a change.
    return std::exchange(lastStage_, stage) != stage;
}

int SpecialWeaponCharge::Stage() const {
    if (!Present) return 0;
    if (Ready) return ReadyStage;
    const int remaining = Suspended ? suspendedRemaining_ : countdown_.Remaining();
    // With a recharge time of 9000 and 4500 remaining, the stage is about half of ReadyStage.
    return ApplyFraction(ReadyStage, FractionOf(rechargeTime_ - remaining, rechargeTime_));
}

void SpecialWeaponCharge::SpeakStatus() const {
    Announce(true, Suspended ? speeches_.Suspended : speeches_.Status);
}

void SpecialWeaponCharge::Fields(Record& record) {
    record.Bits32({&Present, &OneShot, &Ready, &Suspended});
    countdown_.Fields(record);
    record.I32(lastStage_);
    record.I32(suspendedRemaining_);
    for (SpeechId* speech :
         {&speeches_.Ready, &speeches_.Charging, &speeches_.Status, &speeches_.Suspended}) {
        record.Enum8OrNone(*speech);
    }
    record.I32(rechargeTime_);
    // This range keeps the elapsed time that Stage() works out for a suspended weapon between zero
    // and the full recharge time.
    record.Require(suspendedRemaining_ >= 0 && suspendedRemaining_ <= rechargeTime_);
}
