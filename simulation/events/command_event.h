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

struct CommandEvent {
    static constexpr size_t Size = 13;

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
