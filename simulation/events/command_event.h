// A player's decision, as it travels through the queues, over the wire and into a recording. Every
// machine executes the same events in the same frame and order.
#pragma once

#include <array>
#include <cstdint>

#include "core/bytes.h"
#include "simulation/houses/special_weapon.h"
#include "simulation/scenario/multiplayer_game.h"
#include "world/mission.h"
#include "world/options.h"
#include "world/target_ref.h"

class Record;

enum class CommandEventType : uint8_t {
    Empty,
    Ally,
    MegaMission,
    Idle,
    Scatter,
    Destruct,
    Deploy,
    Place,
    Options,
    GameSpeed,
    Produce,
    Suspend,
    Abandon,
    Primary,
    SpecialPlace,
    Exit,
    Animation,
    Repair,
    Sell,
    Special,
    FrameSync,
    Message,
    ResponseTime,
    FrameInfo,
    Count
};

// What FrameSync and FrameInfo carry. ResponseTime uses the delay alone.
struct FrameReport {
    uint32_t Checksum = 0;
    uint16_t EventsSent = 0;
    uint8_t Delay = 0;
};

struct CommandEvent {
    static constexpr size_t Size = 13;
    static constexpr uint32_t FrameMask = (1 << 27) - 1;

    // The makers stamp an event with the local house and the present frame.
    static CommandEvent Make(CommandEventType type);
    static CommandEvent MakeForObject(CommandEventType type, TargetRef object);
    static CommandEvent MakeWithValue(CommandEventType type, uint32_t value);
    static CommandEvent MakeWithKind(CommandEventType type, ClassId kindClass, int32_t value);
    static CommandEvent MakeMegaMission(TargetRef object, MissionId mission, TargetRef target,
                                        TargetRef destination);
    static CommandEvent MakeAnimation(EffectId kind, HouseId viewer, Coordinate where);
    static CommandEvent MakeSpecialPlace(SpecialWeapon weapon, CellNumber cell);
    static CommandEvent MakeSpecial(Flags<Special> options);
    static CommandEvent MakeFrameReport(CommandEventType type, FrameReport report);

    FrameReport Report() const;

    // It has not run, and its frame has come.
    bool IsDue() const;

    // Reading takes any bytes. What they say is tested when the event runs.
    void Fields(Record& record);

    CommandEventType Type = CommandEventType::Empty;
    uint32_t Frame = 0;  // 27 bits of it are stored
    HouseId SenderHouse = HouseId::GoodGuy;
    bool Executed = false;
    PlayerId Sender{};
    std::array<uint8_t, 7> Payload{};
};

// Ignores an event that makes no sense, or that its sender has no right to.
void ExecuteCommandEvent(const CommandEvent& event);
