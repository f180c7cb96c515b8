// What machines say to each other on the network's global channel: questions about games and players,
// the joining of a game, its options and its start, chat and signing off.
#pragma once

#include <optional>
#include <string>

#include "core/bytes.h"
#include "netplay/session/game_options.h"

// With the fields that each kind carries.
enum class GlobalPacketKind : uint8_t {
    QueryGame,     // "Game?"
    AnswerGame,    // "Game!": Name of the game, Version, Open
    QueryPlayer,   // "Player?": Name of the game
    AnswerPlayer,  // "Player!": Name, Side, Colour, GameHash
    QueryJoin,     // "Join?": Name, Side, Colour
    ConfirmJoin,   // "Join!": Name of the host; the joiner's Side and Colour
    Reject,
    GameOptions,  // Options
    SignOff,      // Name
    Go,           // FrameDelay
    Message,      // Name, Message, Sender, GameHash
    Ping,
    Count
};

struct GlobalPacket {
    static constexpr size_t Size = 46;
    static constexpr size_t MessageSize = 28;  // with its terminator

    // Nothing for a packet that is too short, or holds a text or a value that its kind does not allow.
    static std::optional<GlobalPacket> Decode(Bytes data);
    ByteBuffer Encode() const;

    void Fields(Record& record);

    GlobalPacketKind Kind = GlobalPacketKind::Ping;
    std::string Name{};
    uint32_t Version = 0;
    bool Open = false;
    HouseId Side = HouseId::GoodGuy;
    int Colour = 0;
    GameOptions Options{};
    int FrameDelay = 0;
    std::string Message{};
    PlayerId Sender{};
    uint32_t GameHash = 0;  // HashPlayerName of the game's name
};

uint32_t HashPlayerName(std::string_view name);
