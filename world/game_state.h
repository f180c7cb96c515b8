// The state of the running game that everything on the map consults.
#pragma once

#include <cstdint>
#include <utility>

class PlayerHouse;
class Record;

enum class GameMode : uint8_t { SinglePlayer, Modem, NullModem, Network, Count };

extern GameMode GameType;

inline bool IsMultiplayer() {
    return GameType != GameMode::SinglePlayer;
}

extern int32_t ScenarioNumber;
extern int32_t GameFrame;
extern bool GameInProgress;
extern PlayerHouse* LocalHouse;

// The local player is out of the game and sees the whole map.
extern bool PlayerDefeated;

// An object is being taken aboard, so units must not forget it as their home.
extern bool BoardingInProgress;

// Whether a selection or an order is answered by the unit's voice and the move marker.
extern bool SelectionVoice;

// Above 0 while a scenario or reinforcements are placed: placing then skips its tests.
extern int SetupNesting;

// Gives a variable a value until the end of the scope. The value it had is moved aside, so that a pool
// keeps its objects where they are.
template <class Value> class ScopedValue {
public:
    ScopedValue(Value& variable, Value value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value saved_;
};

// Raises SetupNesting until the end of the scope.
struct SetupScope : ScopedValue<int> {
    SetupScope() : ScopedValue(SetupNesting, SetupNesting + 1) {}
};

// A timer that counts game frames.
class GameFrameCountdown {
public:
    explicit GameFrameCountdown(int32_t frames = 0) : GameFrameCountdown(GameFrame, frames) {}
    GameFrameCountdown(int32_t start, int32_t frames) : start_(start), length_(frames) {}

    void Start(int32_t frames) { *this = GameFrameCountdown(frames); }
    bool Expired() const { return Remaining() == 0; }

    int32_t Remaining() const {
        const auto elapsed = static_cast<uint32_t>(GameFrame) - static_cast<uint32_t>(start_);
        const auto left = static_cast<int32_t>(static_cast<uint32_t>(length_) - elapsed);
        return left > 0 ? left : 0;
    }

    void Fields(Record& record);

private:
    int32_t start_;
    int32_t length_;
};
