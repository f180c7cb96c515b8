// Whether a house has one of the three special weapons, and how far it has recharged.
#pragma once

#include "media/sound_ids.h"
#include "world/game_state.h"

// The numbers stand in events and on the side bar.
enum class SpecialWeapon : uint8_t { None, IonCannon, NuclearMissile, Airstrike, Count };

// `announce` is true only for the local player's house.
class SpecialWeaponCharge {
public:
    static constexpr int ReadyStage = 102;

    struct Grant {
        bool OneShot = false;
        bool Announce = false;
        bool Suspended = false;
    };

    struct Speeches {
        SpeechId Ready = SpeechId::None;
        SpeechId Charging = SpeechId::None;
        SpeechId Status = SpeechId::None;  // the answers to a click while it charges, and while it can't
        SpeechId Suspended = SpeechId::None;
    };

    void Init(int rechargeTime, Speeches speeches);

    // Each is false when it changed nothing. Discharge is true only when it used the weapon up.
    bool Enable(Grant grant);
    bool Disable(bool force);
    bool SetSuspended(bool suspend);
    bool Recharge(bool announce);
    bool Discharge(bool announce);
    void MakeReady(bool announce);

    // Once a frame. True when the side bar has something new to show.
    bool Update(bool announce);

    int Stage() const;
    void SpeakStatus() const;

    void Fields(Record& record);

    bool Present = false;
    bool OneShot = false;
    bool Ready = false;
    bool Suspended = false;

private:
    static constexpr int NoStage = -1;

    GameFrameCountdown countdown_;
    int32_t lastStage_ = NoStage;
    int32_t suspendedRemaining_ = 0;
    Speeches speeches_;
    int32_t rechargeTime_ = 0;
};
