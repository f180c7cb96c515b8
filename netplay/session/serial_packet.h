// What two machines say to each other over a cable or a modem, other than the events of their game.
#pragma once

#include <optional>
#include <string>

#include "core/bytes.h"
#include "netplay/session/game_options.h"

enum class SerialRole : uint8_t { NullModemHost, NullModemJoin, ModemCaller, ModemAnswerer, Count };

constexpr bool IsHost(SerialRole role) {
    return role == SerialRole::NullModemHost || role == SerialRole::ModemCaller;
}

// With the fields that each kind carries. The numbers lie above those of the command events.
enum class SerialPacketKind : uint8_t {
    Connect = 100,  // TimeStamp, Id (a player's id, or in the negotiation any byte)
    GameOptions,    // Name, Version, Side, Colour, Role; from a host also Options
    SignOff,        // Id, Role
    Go,             // ResponseTime, Role
    Message,        // Name, Message, Id
    Timing,         // ResponseTime, Role
    ScoreScreen,    // ResponseTime, Role
};

struct SerialPacket {
    static constexpr size_t Size = 75;
    static constexpr size_t MessageSize = 28;  // with its terminator

    // Whether the data claims to be a serial packet, sound or not.
    static bool IsOne(Bytes data);

    // Nothing for a packet of another length, or with a text or a value that its kind does not allow.
    // What the kind does not use is passed over, since a peer may leave anything there.
    static std::optional<SerialPacket> Decode(Bytes data);
    ByteBuffer Encode() const;

    void Fields(Record& record);

    // For the kinds that have a Role.
    bool HasRole() const { return Kind != SerialPacketKind::Connect && Kind != SerialPacketKind::Message; }

    SerialPacketKind Kind = SerialPacketKind::Connect;
    std::string Name{};
    uint32_t Version = 0;
    HouseId Side = HouseId::GoodGuy;
    int Colour = 0;
    GameOptions Options{};
    uint32_t TimeStamp = 0;
    uint32_t ResponseTime = 0;  // in ticks; any value
    std::string Message{};
    PlayerId Id{};  // sound only in a Message
    SerialRole Role = SerialRole::NullModemHost;
};
