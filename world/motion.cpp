/*
 * Small per-tick machines for things that move or animate: picture stages, blinking, flight, fuses
 * and doors. Each keeps its own state, advances by one call per tick and reports what came of it,
 * and its Fields method passes that state to a record. DoorAnimator is built on StageCounter.
 */
#include "world/motion.h"

#include <algorithm>

#include "core/record.h"
#include "world/fraction.h"

bool StageCounter::Step() {
    // Rate 0 stops the counter; with rate 3, every third call advances the stage.
    if (Rate == 0 || --Timer != 0) return false;
    ++Stage;
    Timer = Rate;
    return true;
}

void StageCounter::Fields(Record& record) {
    record.U16(Stage);
    record.U8(Timer);
    record.U8(Rate);
}

bool BlinkCounter::Step() {
    if (count_ == 0) return false;
    // The light is on at odd counts, so a count of 4 gives on, off, on, off and ends unlit.
    lit_ = --count_ & 1;
    return true;
}

void BlinkCounter::Fields(Record& record) {
    constexpr uint32_t LitBit = CountMask + 1;
    uint32_t word = count_ | (lit_ ? LitBit : 0);
    record.U32(word);
    // The word may have been replaced by the record, so both parts are unpacked from it again.
    Start(static_cast<int>(word & CountMask));
    lit_ = word & LitBit;
}

int FlightMotion::SetSpeed(int maximum, int fraction) {
    speed_ = static_cast<uint8_t>(ApplyFraction(maximum, fraction));
    return speed_;
}

FlightMotion::Result FlightMotion::Step(Coordinate& position, Facing facing) {
    constexpr uint32_t Stride = 10;
    if (speed_ == 0) return Result::Still;

    // Movement goes in steps of 10 and the rest is carried over: speed 25 moves 20 and keeps 5,
    // then moves 30.
    const uint32_t due = accumulator_ + speed_;
    accumulator_ = due % Stride;
    const Coordinate next = CoordMove(static_cast<int16_t>(due - accumulator_), facing, position);
    if (next == position) return Result::Still;
    if (next.IsOffMap()) return Result::HitEdge;
    position = next;
    return Result::Moved;
}

void FlightMotion::Fields(Record& record) {
    record.U32(accumulator_);
    record.U8(speed_);
}

void ProximityFuse::Arm(Coordinate position, Coordinate target, int timer, int armingDelay) {
    // The timer is never shorter than the arming delay, and both are capped at 255 to fit their
    // bytes.
    timer_ = static_cast<uint8_t>(std::min(std::max(timer, armingDelay), UINT8_MAX));
    armingDelay_ = static_cast<uint8_t>(std::min(armingDelay, UINT8_MAX));
    target_ = target;
    lastDistance_ = static_cast<int16_t>(CoordinateDistance(target, position));
}

// The timer also runs while the fuse is arming, but nothing sets it off until then. Afterwards it
// goes off when time is up, within 16 units of the target, or once the distance grows again inside
// one cell.
bool ProximityFuse::Tick(Coordinate position) {
    constexpr int DirectHit = 16;

    if (timer_ != 0) --timer_;
    if (armingDelay_ != 0) {
        --armingDelay_;
        return false;
    }
    if (timer_ == 0) return true;

    const int distance = CoordinateDistance(target_, position);
    const bool hasPassed = distance < CellUnits && distance > lastDistance_;
    if (distance < DirectHit || hasPassed) return true;
    lastDistance_ = static_cast<int16_t>(distance);
    return false;
}

void ProximityFuse::Fields(Record& record) {
    record.U8(timer_);
    record.U8(armingDelay_);
    record.U32(target_.Bits);
    record.I16(lastDistance_);
}

bool DoorAnimator::Open(int frames, int rate) {
    if (Is(State::Opening) || Is(State::Open)) return false;
    Begin(State::Opening, frames, rate);
    return true;
}

bool DoorAnimator::Close(int frames, int rate) {
    if (Is(State::Closing) || Is(State::Closed)) return false;
    Begin(State::Closing, frames, rate);
    return true;
}

void DoorAnimator::Begin(State state, int frames, int rate) {
    state_ = state;
    // Five frames give 4 stages: opening shows 0 to 3, open stays at 3, and closing runs from 3
    // back to 0.
    stages_ = static_cast<uint8_t>(frames - 1);
    counter_.Restart(0, rate);
}

void DoorAnimator::Tick() {
    if (!counter_.Step()) return;
    if (counter_.Stage >= stages_) {
        // Stops the counter, so the door rests until Begin sets a new rate.
        counter_.SetRate(0);
        if (Is(State::Opening)) state_ = State::Open;
        if (Is(State::Closing)) state_ = State::Closed;
    }
    NeedsRedraw = true;
}

int DoorAnimator::Frame() const {
    switch (state_) {
        case State::Opening: return counter_.Stage;
        case State::Open: return stages_ - 1;
        case State::Closing: return stages_ - 1 - counter_.Stage;
        default: return 0;
    }
}

void DoorAnimator::Fields(Record& record) {
    counter_.Fields(record);
    record.U8(stages_);
    record.Enum8(state_);
    record.Bits32({&NeedsRedraw});
}
