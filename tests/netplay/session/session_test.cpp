/*
 * Checks the byte layouts of the session packets, the settings file, and two small text functions.
 * Packets are compared with hand-built images in both directions: encoding must give the bytes,
 * and decoding them and encoding again must give them back. The settings tests write a file into a
 * GameFolder, read it into globals, and look at the globals or at the file written from them.
 * These globals outlast a single read, which one of the tests relies on. The last test checks that
 * a game and its recording set the same rules.
 */
#include <gtest/gtest.h>

#include <set>

#include "netplay/multiplayer.h"
#include "netplay/session/chat.h"
#include "netplay/session/global_packet.h"
#include "netplay/session/serial_packet.h"
#include "simulation/events/recording.h"
#include "tests/support/game_folder.h"
#include "world/needs.h"

namespace {

using namespace std::string_literals;

// Zeros, but for the given texts at their offsets.
ByteBuffer Layout(size_t size, std::initializer_list<std::pair<size_t, std::string>> fields) {
    // The texts are copied without a bounds check, so each has to end within size. Many hold octal
    // escapes: "\12Ann" is the byte 10 and then the name, "\11" is 9.
    ByteBuffer data(size);
    for (const auto& [offset, text] : fields) std::ranges::copy(text, data.begin() + offset);
    return data;
}

// Declared out here because in the tests below the using enum makes GameOptions mean a packet
// kind. The seed is the letters ABCD with the low byte first, which makes it easy to find in the
// images.
const GameOptions SomeOptions = {.Scenario = 7,
                                 .Credits = 0x0BB8,
                                 .Bases = true,
                                 .Crates = true,
                                 .BuildLevel = 3,
                                 .UnitCount = 6,
                                 .Seed = 0x44434241,
                                 .SpecialOptions = Special::Easy,
                                 .GameSpeed = 4};

TEST(GlobalPacket, HasItsFieldsAtTheirOffsets) {
    using enum GlobalPacketKind;
    const std::pair<GlobalPacket, ByteBuffer> cases[] = {
        {{.Kind = AnswerGame, .Name = "Ann", .Version = 2, .Open = true},
         Layout(46, {{0, "\1Ann"}, {13, "\2"}, {17, "\1"}})},
        {{.Kind = AnswerPlayer, .Name = "Ann", .Side = HouseId::BadGuy, .Colour = 5, .GameHash = 9},
         Layout(46, {{0, "\3Ann"}, {13, "\1\5"}, {18, "\11"}})},
        {{.Kind = GameOptions, .Options = SomeOptions},
         Layout(46, {{0, "\7"}, {13, "\7\xB8\x0B"}, {18, "\5"}, {22, "\3\6ABCD\2"}, {32, "\4"}})},
        {{.Kind = Message, .Name = "Ann", .Message = "Hi", .Sender = PlayerId{0x21}, .GameHash = 9},
         Layout(46, {{0, "\12Ann"}, {13, "Hi"}, {41, "\x21\11"}})}};
    for (const auto& [packet, bytes] : cases) {
        // The options in the images: Credits 0x0BB8 is stored as B8 0B, and Bases and Crates share
        // one byte of flags, 1 + 4 = 5.
        EXPECT_EQ(packet.Encode(), bytes);
        // Shows that Decode takes in the fields that its kind uses. One that it lost would come
        // out as zero.
        EXPECT_EQ(GlobalPacket::Decode(bytes).value().Encode(), bytes);
    }
}

TEST(GlobalPacket, IsRefusedWhenMalformed) {
    // Among these, "TwelveLetter" fills bytes 1 to 12 and the 28 letters fill 13 to 40, right up
    // to the next field. Neither leaves room for the closing zero, so both are refused. The others
    // have a wrong size or a value that their kind does not allow, such as colour 6 or game speed
    // 8.
    for (const ByteBuffer& bytes :
         {Layout(45, {}), Layout(46, {{0, "\14"}}), Layout(46, {{0, "\1TwelveLetter"}}),
          Layout(46, {{0, "\4"}, {13, "\2"}}), Layout(46, {{0, "\4"}, {14, "\6"}}),
          Layout(46, {{0, "\7"}, {32, "\10"}}), Layout(46, {{0, "\11"}}),
          Layout(46, {{0, "\12"}, {13, std::string(28, 'x')}}), Layout(46, {{0, "\12"}, {41, "\x60"}})}) {
        EXPECT_FALSE(GlobalPacket::Decode(bytes)) << testing::PrintToString(bytes);
    }
}

TEST(HashPlayerName, IgnoresCase) {
    // The letters are raised to capitals, and the hash is doubled before one is added: 2 * 65 + 66
    // = 196.
    EXPECT_EQ(HashPlayerName("ab"), 2u * 'A' + 'B');
    // The character counts as signed, so 0x82 is -126 and fills the upper bytes with ones. Taken
    // as unsigned it would give 0x82, another hash for the same name.
    EXPECT_EQ(HashPlayerName("\x82"), 0xFFFFFF82);
}

TEST(SerialPacket, HasItsFieldsAtTheirOffsets) {
    using enum SerialPacketKind;
    // The options sit six bytes further on than in a GlobalPacket, the scenario at 19 and not 13.
    // Some bytes change their meaning with the kind: 30 begins the time stamp or the seed, and 74
    // holds the id or the role.
    const std::pair<SerialPacket, ByteBuffer> cases[] = {
        {{.Kind = Connect, .TimeStamp = 9, .Id = PlayerId{0xFE}},
         Layout(75, {{0, "d"}, {30, "\11"}, {74, "\xFE"}})},
        {{.Kind = GameOptions,
          .Name = "Ann",
          .Version = 2,
          .Side = HouseId::BadGuy,
          .Colour = 5,
          .Options = SomeOptions,
          .Role = SerialRole::ModemCaller},
         Layout(75, {{0, "eAnn"},
                     {13, "\2"},
                     {17, "\1\5\7\xB8\x0B"},
                     {24, "\5"},
                     {28, "\3\6ABCD\2"},
                     {38, "\4"},
                     {74, "\2"}})},
        {{.Kind = Go, .ResponseTime = 9}, Layout(75, {{0, "g"}, {42, "\11"}})},
        {{.Kind = Message, .Name = "Ann", .Message = "Hi", .Id = PlayerId{0x21}},
         Layout(75, {{0, "hAnn"}, {46, "Hi"}, {74, "\x21"}})}};
    for (const auto& [packet, bytes] : cases) {
        EXPECT_EQ(packet.Encode(), bytes);
        EXPECT_EQ(SerialPacket::Decode(bytes).value().Encode(), bytes);
    }
}

TEST(SerialPacket, ChecksOnlyWhatItsKindUses) {
    // Bytes 1 to 73 are 0xFF and would be refused in most fields, but this kind looks only at the
    // role in byte 74, which is 0 here.
    EXPECT_TRUE(SerialPacket::Decode(Layout(75, {{0, "i" + std::string(73, '\xFF')}})));
    // Game speed 8 is accepted with role 1 but refused below with role 0, so the role decides
    // whether the options are checked.
    EXPECT_TRUE(SerialPacket::Decode(Layout(75, {{0, "e"}, {38, "\10"}, {74, "\1"}})));
    for (const ByteBuffer& bytes :
         {Layout(74, {{0, "d"}}), Layout(75, {{0, "k"}}), Layout(75, {{0, "e"}, {38, "\10"}}),
          Layout(75, {{0, "e"}, {18, "\6"}}), Layout(75, {{0, "i"}, {74, "\4"}}),
          Layout(75, {{0, "h"}, {74, "\x60"}})}) {
        EXPECT_FALSE(SerialPacket::Decode(bytes)) << testing::PrintToString(bytes);
    }
}

TEST(MultiplayerSettings, AreHeldInRangeAndSurviveWriting) {
    const GameFolder folder;
    folder.Write("KORVANE.INI",
                 "[MultiPlayer]\r\nHandle=A very long handle\r\nColor=6\r\nSide=9\r\nPhoneIndex=5\r\n"
                 "[SerialDefaults]\r\nPort=3f8\r\nIRQ=0\r\nDialMethod=p\r\nCallWaitStringIndex=4\r\n"
                 "[PhoneBook]\r\n010=ann||2f8|3|9600|P\r\n"s);
    ReadMultiplayerSettings();
    // Cut to eleven characters.
    EXPECT_EQ(PlayerHandle, "A very long");
    // Colour, side and index are out of range and fall back to the first choice. The phone book
    // has one entry, so index 5 points at nothing.
    EXPECT_EQ(PlayerColour, 0);
    EXPECT_EQ(MultiplayerSide, HouseId::GoodGuy);
    EXPECT_EQ(PhoneBookIndex, 0);

    // The bar separates the fields of a line, so it has to go from the name: "A|B" is written as
    // "AB". Otherwise the line would be read back with its fields shifted.
    PhoneBookList.push_back({.Settings = {}, .Name = "A|B", .Number = "12"});
    ASSERT_TRUE(WriteMultiplayerSettings());
    const std::string text = folder.ReadText("KORVANE.INI");
    // With IRQ=0 and no Baud the serial settings are incomplete, and even the good port 3f8 is
    // dropped. Call waiting index 4 comes down to 3, the dial method becomes a capital, and entry
    // 010 is numbered 000.
    for (const char* lines :
         {"Port=0\r\nIRQ=-1\r\nBaud=-1\r\nDialMethod=P\r\nInitStringIndex=0\r\nCallWaitStringIndex=3\r\n",
          "[InitStrings]\r\n000=ATZ\r\n", "000=ANN||2f8|3|9600|P|0|3|\r\n001=AB|12|0|-1|-1|T|0|3|\r\n"}) {
        EXPECT_NE(text.find(lines), std::string::npos) << lines << "is not in\n" << text;
    }
}

TEST(MultiplayerSettings, WritingKeepsAllAfterANulAndPutsTheKeysAheadOfIt) {
    const GameFolder folder;
    // The suffix s keeps the zero at the front. Behind it lies a section of the same name, which
    // must neither be read nor changed.
    const std::string rest = "\0[MultiPlayer]\r\nHandle=Old\r\n\xFF"s;
    folder.Write("KORVANE.INI", "[MultiPlayer]\r\nHandle=Ann\r\n" + rest);
    ReadMultiplayerSettings();
    PlayerHandle = "Bob";
    ASSERT_TRUE(WriteMultiplayerSettings());

    const std::string text = folder.ReadText("KORVANE.INI");
    ASSERT_TRUE(text.ends_with(rest)) << testing::PrintToString(text);
    // The new handle stands ahead of the zero, where the next read can find it.
    EXPECT_LT(text.find("Handle=Bob\r\n"), text.size() - rest.size());
    ReadMultiplayerSettings();
    EXPECT_EQ(PlayerHandle, "Bob");
}

TEST(MultiplayerSettings, KeepThePortWhenItsValueDoesNotParse) {
    const GameFolder folder;
    const auto readPort = [&folder](std::string_view value) {
        // IRQ and Baud are given so that the port is not dropped for want of them.
        folder.Write("KORVANE.INI",
                     "[SerialDefaults]\r\nPort="s.append(value) + "\r\nIRQ=4\r\nBaud=9600\r\n");
        ReadMultiplayerSettings();
        return DefaultSerialSettings.PortAddress;
    };
    EXPECT_EQ(readPort("2f8"), 0x2F8);
    // Depends on the call before it: the value cannot be read as hexadecimal, so the port stays as
    // it was.
    EXPECT_EQ(readPort("zz"), 0x2F8);
    EXPECT_EQ(readPort(""), 0);  // a key without a value has the default, "0"
}

TEST(ShuffleWords, KeepsThePunctuationAtTheEnd) {
    std::set<std::string> seen;
    // Repeated so that both orders of the two words turn up; one round shows only one of them.
    for (int round = 0; round < 30; ++round) {
        for (std::string text : {"go  home!!", "word", "!!!", ""}) {
            ShuffleWords(text);
            seen.insert(text);
        }
    }
    // The two spaces become one, and "!!" stays at the end whichever word comes last.
    EXPECT_EQ(seen, (std::set<std::string>{"go home!!", "home go!!", "word", "!!!", ""}));
}

// The globals that a multiplayer game's rules set.
struct RulesInPlay {
    int Credits = 0;
    bool Bases = false;
    bool ResourceGrowth = false;
    bool Crates = false;
    bool ComputerPlayers = false;
    int BuildLevel = 0;
    int UnitCount = 0;
    uint32_t Seed = 0;
    Flags<Special> SpecialOptions;
    int GameSpeed = 0;

    static RulesInPlay Read() {
        // The values are matched by position, so their order must be that of the members above.
        // Seed and SpecialOptions need the :: because the members hide the globals of the same
        // name.
        return {MultiplayerCredits,         MultiplayerBases,
                MultiplayerResourceGrowth,  MultiplayerCrates,
                MultiplayerComputerPlayers, ScenarioBuildLevel,
                MultiplayerUnitCount,       ::Seed,
                ::SpecialOptions,           CurrentPlaySettings().GameSpeed};
    }
    void Set() const {
        MultiplayerCredits = Credits;
        MultiplayerBases = Bases;
        MultiplayerResourceGrowth = ResourceGrowth;
        MultiplayerCrates = Crates;
        MultiplayerComputerPlayers = ComputerPlayers;
        ScenarioBuildLevel = BuildLevel;
        MultiplayerUnitCount = UnitCount;
        ::Seed = Seed;
        ::SpecialOptions = SpecialOptions;
        CurrentPlaySettings().GameSpeed = GameSpeed;
    }
    bool operator==(const RulesInPlay&) const = default;
};

TEST(MultiplayerRules, AGameAndItsRecordingSetTheSameGlobals) {
    // Kept and set again at the end, because the globals are shared with the other tests.
    const RulesInPlay before = RulesInPlay::Read();
    const Flags<Special> growing = {Special::Easy, Special::ResourceGrows, Special::ResourceSpreads};
    const RulesInPlay chosen = {3000, true, true, true, true, 5, 12, 0x01020304, growing, 2};
    // Differs from chosen in every field, so a global that Apply leaves alone shows up in the
    // comparison.
    const RulesInPlay other = {1, false, false, false, false, 1, 1, 9, Special::Hard, 6};

    const GameOptions options = {.Credits = 3000,
                                 .Bases = true,
                                 .ResourceGrowth = true,
                                 .Crates = true,
                                 .ComputerPlayers = true,
                                 .BuildLevel = 5,
                                 .UnitCount = 12,
                                 .Seed = 0x01020304,
                                 .SpecialOptions = growing,
                                 .GameSpeed = 2};
    RecordingHeader header;
    header.BuildLevel = 5;
    header.Bases = true;
    header.Credits = 3000;
    header.ResourceGrowth = true;
    header.Crates = true;
    header.ComputerPlayers = true;
    header.UnitCount = 12;
    header.Seed = 0x01020304;
    header.SpecialOptions = growing;
    header.Settings.GameSpeed = 2;

    other.Set();
    options.Apply();
    EXPECT_EQ(RulesInPlay::Read(), chosen) << "from the game options";
    // Without this the globals would still be right from the options, and the recording would pass
    // even if it set nothing.
    other.Set();
    header.Apply();
    EXPECT_EQ(RulesInPlay::Read(), chosen) << "from the recording";

    chosen.Set();
    // Taken while the chosen rules are in force. The globals are then overwritten, so only what
    // Current has stored can bring them back.
    const GameOptions taken = GameOptions::Current();
    other.Set();
    taken.Apply();
    EXPECT_EQ(RulesInPlay::Read(), chosen) << "from the options that the globals gave";
    before.Set();
}

}  // namespace
