// What arrives from other machines: datagrams on the IPX socket and the bytes of a serial line. Each
// goes through the host's device, the links, and the reading of the packets that the links deliver.
#include "core/enums.h"
#include "core/record.h"
#include "core/ticks.h"
#include "fuzz/fuzz_target.h"
#include "netplay/link/ipx_manager.h"
#include "netplay/link/serial_frame.h"
#include "netplay/link/serial_link_manager.h"
#include "netplay/lockstep/event_packet.h"
#include "netplay/session/global_packet.h"
#include "netplay/session/serial_packet.h"
#include "platform/machine.h"
#include "simulation/events/event_queue.h"
#include "tests/support/loopback_network.h"
#include "tests/support/pseudo_terminal.h"

namespace {

using Seeds = FuzzTarget::Seeds;

constexpr PlayerId PeerId{3};
constexpr int PeerIrq = 4, PeerBaud = 9600;
constexpr int Com1Address = 0x3F8, Com1Number = 1;
constexpr uint16_t SerialMagic = 0x1234;
constexpr uint16_t GameSocket = 0x8813, OtherSocket = 0x8814;
constexpr size_t IpxHeaderSize = 30;
constexpr auto OneTick = std::chrono::milliseconds(17);  // a sixtieth of a second, rounded up

// Starts every input on a fresh clock, so that no input inherits the time of the ones before.
void RestartClock() {
    platform::RestartHeadless();
    TimerShutdown();
    TimerStartup(TicksPerSecond, false);
    SystemTimer.Set(0);
}

void RunTick() {
    platform::IdleUntil(platform::Now() + OneTick);
}

// What the game does first with whatever a link hands over.
void ReadEvents(Bytes data) {
    UnpackEventPacket(data, PeerId);
    ScheduledEventQueue.Clear();
}

ByteBuffer FrameOf(Bytes packet) {
    ByteWriter frame;
    WriteSerialFrame(frame, packet);
    return frame.Release();
}

ByteBuffer PacketOf(uint16_t magic, PacketKind kind, uint32_t number, Bytes data) {
    ByteWriter packet;
    PacketHeader{magic, kind, number}.Write(packet);
    packet.Append(data);
    return packet.Release();
}

// A frame report of each kind, in the peer's name.
ByteBuffer EventRecords() {
    ByteWriter records;
    for (const CommandEventType type : {CommandEventType::FrameInfo, CommandEventType::FrameSync}) {
        CommandEvent event =
            CommandEvent::MakeFrameReport(type, {.Checksum = 7, .EventsSent = 1, .Delay = 3});
        event.Sender = PeerId;
        Record record(records);
        event.Fields(record);
    }
    return records.Release();
}

// Both inputs are runs of pieces, each behind a control byte and its length (two bytes, low first).
struct Piece {
    // A datagram from a stranger instead of the peer; on the serial line, a sound frame around the bytes.
    static constexpr uint8_t Other = 1;
    static constexpr uint8_t AfterATick = 2;

    uint8_t Control = 0;
    Bytes Data;
};

std::vector<Piece> PiecesOf(Bytes input) {
    std::vector<Piece> pieces;
    ByteReader reader(input);
    while (reader.Remaining() >= 3) {
        const uint8_t control = reader.U8();
        const size_t length = reader.U16();
        pieces.push_back({control, reader.Take(std::min(length, reader.Remaining()))});
    }
    return pieces;
}

ByteBuffer PieceOf(uint8_t control, Bytes data) {
    ByteWriter piece;
    piece.U8(control);
    piece.U16(static_cast<uint16_t>(data.size()));
    piece.Append(data);
    return piece.Release();
}

// Under a sound header, whose addresses are blank: the socket goes by where a datagram comes from.
ByteBuffer IpxDatagramOf(Bytes data, uint16_t socket = GameSocket) {
    constexpr uint16_t NoChecksum = 0xFFFF;
    constexpr uint8_t PacketExchange = 4;

    ByteWriter datagram;
    datagram.BigU16(NoChecksum);
    datagram.BigU16(static_cast<uint16_t>(IpxHeaderSize + data.size()));
    datagram.U8(0);  // hops
    datagram.U8(PacketExchange);
    datagram.Zeros(IpxAddress::Size);
    datagram.BigU16(socket);
    datagram.Zeros(IpxAddress::Size + sizeof socket);
    datagram.Append(data);
    return datagram.Release();
}

struct IpxScene {
    LoopbackNetwork Network;
    UdpPort Peer, Stranger;
    IpxManager Manager;
    std::array<uint8_t, MaxPrivateDataSize> Buffer{};
};

IpxScene& Ipx() {
    static IpxScene scene;
    return scene;
}

void Drain(UdpPort& port) {
    while (port.Receive()) continue;
}

Seeds IpxSeeds() {
    const GlobalPacket query = {.Kind = GlobalPacketKind::QueryGame};
    ByteWriter global;
    PacketHeader{IpxGlobalConnection::GlobalMagic, PacketKind::Reliable, 0}.Write(global);
    global.Append(ByteBuffer(IpxAddress::Size, 0xFF));
    global.U16(GameProductId);
    global.Append(query.Encode());

    const ByteBuffer events = PacketOf(GameProductId, PacketKind::Reliable, 0, EventRecords());
    const ByteBuffer acknowledgement = PacketOf(GameProductId, PacketKind::Acknowledgement, 0, {});

    ByteWriter mixed;
    mixed.Append(PieceOf(0, IpxDatagramOf(events)));
    mixed.Append(PieceOf(Piece::AfterATick, IpxDatagramOf(acknowledgement)));
    mixed.Append(PieceOf(Piece::Other, IpxDatagramOf(events)));
    mixed.Append(PieceOf(0, IpxDatagramOf(events, OtherSocket)));
    return {PieceOf(0, IpxDatagramOf(global.Data())), mixed.Release()};
}

// A machine in a game with the peer, with a packet of its own out on the private connection and on
// the global channel, which the input may acknowledge.
void ReceiveDatagrams(Bytes input) {
    RestartClock();
    IpxScene& scene = Ipx();
    IpxManager& manager = scene.Manager;
    if (!manager.Start()) std::abort();
    const IpxAddress peer = {platform::IpxLocalNetwork, scene.Peer.Node()};
    manager.CreateConnection(ToInt(PeerId), "peer", peer);
    manager.SendPrivate(EventRecords(), Delivery::Reliable);
    manager.SendGlobal(BytesOf("hello"), Delivery::Reliable, peer);
    manager.Pump();

    const uint16_t ownPort = UdpPortOf(manager.GetOwnAddress().value().Node);
    for (const Piece& datagram : PiecesOf(input)) {
        UdpPort& sender = datagram.Control & Piece::Other ? scene.Stranger : scene.Peer;
        sender.Send(ownPort, datagram.Data);
        if (datagram.Control & Piece::AfterATick) RunTick();
        manager.Pump();

        while (const std::optional<GlobalArrival> arrival = manager.ReceiveGlobal(scene.Buffer)) {
            GlobalPacket::Decode(arrival->Data);
        }
        while (const std::optional<PrivateArrival> arrival = manager.ReceivePrivate(scene.Buffer)) {
            ReadEvents(arrival->Data);
        }
    }
    for (UdpPort* port : {&scene.Peer, &scene.Stranger, &scene.Network.SharedPort}) Drain(*port);
}

struct SerialScene {
    PseudoTerminal Wire;
    SerialLinkManager Link;
    std::array<uint8_t, MaxSerialDataSize> Buffer{};
};

SerialScene& Serial() {
    static SerialScene scene;
    return scene;
}

Seeds SerialSeeds() {
    const SerialPacket connect = {.Kind = SerialPacketKind::Connect, .TimeStamp = 1};
    const ByteBuffer events = PacketOf(SerialMagic, PacketKind::Reliable, 0, EventRecords());
    const ByteBuffer options = PacketOf(SerialMagic, PacketKind::Unreliable, 0, connect.Encode());
    const ByteBuffer acknowledgement = PacketOf(SerialMagic, PacketKind::Acknowledgement, 0, {});

    ByteWriter line;
    line.Append(PieceOf(0, BytesOf("RING\r\nCONNECT 9600\r\n\xBD")));
    line.Append(PieceOf(Piece::Other, acknowledgement));
    line.Append(PieceOf(0, FrameOf(events)));
    line.Append(PieceOf(Piece::Other | Piece::AfterATick, options));
    return {PieceOf(Piece::Other, events), PieceOf(Piece::Other, options), line.Release()};
}

// The bytes come a few at a time, as over a cable, while the link is pumped as often as the game would.
void ReceiveLine(Bytes input) {
    constexpr size_t BytesATime = 64;
    constexpr int PumpsAtTheEnd = 256;

    RestartClock();
    SerialScene& scene = Serial();
    if (!scene.Link.Open(Com1Address, PeerIrq, PeerBaud)) std::abort();
    scene.Link.SendPacket(EventRecords(), Delivery::Reliable);

    const auto pump = [&scene] {
        scene.Link.Pump();
        while (const std::optional<Bytes> data = scene.Link.ReceivePacket(scene.Buffer)) {
            if (SerialPacket::IsOne(*data)) {
                SerialPacket::Decode(*data);
            } else {
                ReadEvents(*data);
            }
        }
        scene.Wire.Read();
    };
    for (const Piece& piece : PiecesOf(input)) {
        if (piece.Control & Piece::AfterATick) RunTick();
        const ByteBuffer bytes = piece.Control & Piece::Other
                                     ? FrameOf(piece.Data)
                                     : ByteBuffer(piece.Data.begin(), piece.Data.end());
        for (ByteReader reader(bytes); reader.Remaining() > 0;) {
            const Bytes some = reader.Take(std::min(BytesATime, reader.Remaining()));
            scene.Wire.Write(TextOf(some));
            for (size_t pass = 0; pass < some.size(); ++pass) pump();
        }
    }
    for (int pass = 0; pass < PumpsAtTheEnd; ++pass) pump();
    scene.Link.Close();
}

Seeds PlugInSerialLine() {
    Serial().Wire.PlugInto(Com1Number);
    return SerialSeeds();
}

const FuzzTarget IpxPackets("ipx", IpxSeeds, ReceiveDatagrams);
const FuzzTarget SerialFrames("serial", PlugInSerialLine, ReceiveLine);

}  // namespace
