// Small records of timing and motion that several classes of object embed.
#pragma once

#include <cstdint>

#include "world/geometry.h"

class Record;

// Counts the stages of an animation.
struct StageCounter {
    uint16_t Stage = 0;
    uint8_t Timer = 0;
    uint8_t Rate = 0;  // frames to a stage; 0 stands still

    void SetRate(int rate) { Timer = Rate = static_cast<uint8_t>(rate); }

    void Restart(int stage, int rate) {
        Stage = static_cast<uint16_t>(stage);
        SetRate(rate);
    }

    // True when the stage advanced.
    bool Step();

    void Fields(Record& record);
};

// Makes an object flash.
class BlinkCounter {
public:
    void Start(int count) { count_ = count & CountMask; }
    bool IsLit() const { return lit_; }

    // True while it counts, and the object must be drawn again.
    bool Step();

    void Fields(Record& record);

private:
    static constexpr int CountMask = 0x7F;

    int count_ = 0;
    bool lit_ = false;
};

// Moves aircraft and projectiles at a speed that need not be a whole number of steps.
class FlightMotion {
public:
    enum class Result { Still, Moved, HitEdge };

    int Speed() const { return speed_; }

    // `fraction` is in 256ths of `maximum`. Gives the speed, in map units a frame.
    int SetSpeed(int maximum, int fraction);

    Result Step(Coordinate& position, Facing facing);

    void Fields(Record& record);

private:
    uint32_t accumulator_ = 0;
    uint8_t speed_ = 0;
};

// Sets a projectile off at its target, just past it, or when its time is up.
class ProximityFuse {
public:
    void Clear() { *this = {}; }
    void Arm(Coordinate position, Coordinate target, int timer, int armingDelay);
    Coordinate Target() const { return target_; }

    // True when it fires.
    bool Tick(Coordinate position);

    void Fields(Record& record);

private:
    uint8_t timer_ = 0;
    uint8_t armingDelay_ = 0;
    Coordinate target_;
    int16_t lastDistance_ = 0;
};

// A factory's door or a transport's ramp.
class DoorAnimator {
public:
    enum class State : uint8_t { Closed, Opening, Open, Closing, Count };

    void Clear() { *this = {}; }
    bool Is(State state) const { return state_ == state; }

    // Both refuse when the door is already there or on its way.
    bool Open(int frames, int rate);
    bool Close(int frames, int rate);

    void Tick();
    int Frame() const;

    void Fields(Record& record);

    // The door moved. Its owner clears this when it has seen to the redraw.
    bool NeedsRedraw = false;

private:
    void Begin(State state, int frames, int rate);

    StageCounter counter_;
    uint8_t stages_ = 0;
    State state_ = State::Closed;
};
