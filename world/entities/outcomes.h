// The words in which objects are asked things, and in which they answer.
#pragma once

#include <cstdint>

// Whether a cell may be entered. A later answer is always the worse.
enum class EntryResult : int8_t {
    Free,
    CloakedEnemy,
    WillClear,    // a friend on the move
    Destroyable,  // an enemy or a wall
    StandingFriend,
    Impossible,
};

enum class DamageResult { None, Hurt, BelowHalf, LastPoint, Destroyed };

enum class FireResult {
    Ready,
    NoAmmo,
    NotFacing,
    Reloading,
    TurretTurning,
    NoTarget,
    CannotHit,
    Travelling,
    OutOfRange,
    Cloaked,
    Busy,  // winding up, charging or without power
};

// Of putting a produced or carried object out.
enum class ReleaseResult { Failed, TryLater, Done };

// What a click would do.
enum class CursorAction : uint8_t {
    None,
    Move,
    BlockedMove,
    Enter,
    SelfAct,
    Attack,
    Harvest,
    Select,
    SelectToggle,
    Capture,
    Repair,
    Sell,
    SellUnit,
    CannotSell,
    CannotRepair,
    Sabotage,
    IonCannon,
    NuclearMissile,
    Airstrike,
    Guard,
    Count
};

// What FlagFootprint does with an object's cells.
enum class Footprint { Lift, PutDown, Redraw, AddOverlaps, RemoveOverlaps };

enum class WeaponSlot { Primary, Secondary };

enum class Switch { Toggle = -1, Off, On };

// A reply is itself a message.
enum class Radio : uint8_t {
    Static,  // no answer
    Roger,
    ComeIn,
    OverAndOut,
    RequestTransport,
    AttachToTransport,
    Delivery,
    Manoeuvring,  // loading or unloading: be careful
    Clear,
    ClearToUnload,
    Unable,
    StartingConstruction,
    ConstructionFinished,
    Bumped,  // redraw yourself
    TryingToLoad,
    MayIBoard,
    ReadyForShipment,
    AreYouBoarding,
    MoveTo,
    NeedToMove,
    NowWhat,
    Aboard,
    BackIntoRefinery,
    RunAway,
    Tether,
    Untether,
    RepairStep,
    ReadyToFight,
    AttackThis,
    ReloadStep,
    Kick,
    Punch,
    Fisticuffs,
    Count
};
