/*
 * Carries the multiplayer choices between the settings file and the globals, and lists the
 * scenarios present on this machine. Reading has a fixed order: the init strings must be loaded
 * before any init string index is checked, and the player section before the phone book that its
 * index points into. Writing edits the text of the existing file, so what it does not touch
 * survives. The scenario scan is independent of both.
 */
#include "netplay/session/multiplayer_settings.h"

#include <cstdlib>
#include <optional>

#include "core/archive_file.h"
#include "core/profile.h"
#include "core/text.h"
#include "netplay/multiplayer.h"
#include "shell/settings/game_settings.h"
#include "simulation/events/recording.h"
#include "simulation/scenario/scenario.h"

namespace {

using platform::DialMethod;

constexpr std::string_view PlayerSection = "MultiPlayer";
constexpr std::string_view SerialSection = "SerialDefaults";
constexpr std::string_view InitStringSection = "InitStrings";
constexpr std::string_view PhoneBookSection = "PhoneBook";
constexpr std::string_view SyncBugSection = "SyncBug";

constexpr size_t MaxPortDigits = 4;
constexpr size_t MaxPhoneBookLine = 127;
constexpr char FieldSeparator = '|';

std::string_view LetterOf(DialMethod method) {
    return method == DialMethod::Pulse ? "P" : "T";
}

DialMethod DialMethodOf(std::string_view letter) {
    // Anything but the pulse letter, an empty text included, means tone.
    return EqualsIgnoringCase(letter, LetterOf(DialMethod::Pulse)) ? DialMethod::Pulse : DialMethod::Tone;
}

// Nothing when the text does not begin with a hexadecimal number.
std::optional<int> PortAddressOf(std::string_view digits) {
    // Digits after the fourth are ignored: "12345" gives 0x1234.
    const std::string text(digits.substr(0, MaxPortDigits));
    char* end = nullptr;
    const auto address = static_cast<int>(std::strtoul(text.c_str(), &end, 16));
    // strtoul leaves the end pointer at the start when it finds no number, which tells a bad text
    // from a written "0".
    return end != text.c_str() ? std::optional(address) : std::nullopt;
}

// Needs InitStringList filled. With three init strings, an index of 5 becomes 0 and one of -4
// becomes NoSelection.
void MendIndexes(SerialSettings& settings) {
    settings.InitStringIndex = SoundListIndex(settings.InitStringIndex, InitStringList.size());
    // CustomCallWaiting itself is in range: it lies one past the last of CallWaitingPrefixes and
    // means the player's own string.
    if (settings.CallWaitingIndex < 0 || settings.CallWaitingIndex > SerialSettings::CustomCallWaiting) {
        settings.CallWaitingIndex = SerialSettings::CustomCallWaiting;
    }
}

void ReadPlayer(std::string_view text) {
    const auto number = [text](std::string_view key, int fallback) {
        return ProfileGetInt(PlayerSection, key, fallback, text);
    };

    PlayerHandle = ProfileGetString(PlayerSection, "Handle", "Noname", text, MaxHandleLength);
    PlayerColour = number("Color", 0);
    if (PlayerColour < 0 || PlayerColour >= PlayerColourCount) PlayerColour = 0;
    // Any number other than that of BadGuy gives GoodGuy, so the side is sound whatever the file
    // holds.
    MultiplayerSide = number("Side", 0) == ToInt(HouseId::BadGuy) ? HouseId::BadGuy : HouseId::GoodGuy;
    // Kept as read for now; ReadPhoneBook brings it into range once the number of entries is
    // known.
    PhoneBookIndex = number("PhoneIndex", NoSelection);
    HeapCheckSwitch = number("CheckHeap", 0);
}

SerialSettings ReadSerialDefaults(std::string_view text) {
    const auto number = [text](std::string_view key, int fallback) {
        return ProfileGetInt(SerialSection, key, fallback, text);
    };

    // A missing port key reads as address 0. Text that is no hexadecimal number keeps the port of
    // DefaultSerialSettings, which still holds its earlier values because the caller assigns it
    // only after this returns.
    SerialSettings settings{
        .PortAddress = PortAddressOf(ProfileGetString(SerialSection, "Port", "0", text))
                           .value_or(DefaultSerialSettings.PortAddress),
        .Irq = number("IRQ", SerialSettings::NotSet),
        .Baud = number("Baud", SerialSettings::NotSet),
        .DialMethod = DialMethodOf(ProfileGetString(SerialSection, "DialMethod", "T", text, 1)),
        .InitStringIndex = number("InitStringIndex", 0),
        .CallWaitingIndex = number("CallWaitStringIndex", SerialSettings::CustomCallWaiting),
        .CallWaitingString =
            ProfileGetString(SerialSection, "CallWaitString", "", text, MaxCallWaitingLength)};
    // A zero in either one discards port, IRQ and baud rate together, so no half-set port remains.
    if (settings.Irq == 0 || settings.Baud == 0) {
        settings.PortAddress = SerialSettings::NoPort;
        settings.Irq = settings.Baud = SerialSettings::NotSet;
    }
    return settings;
}

// Appends to the list, so the caller clears it first.
void ReadInitStrings(std::string_view text) {
    for (const std::string& key : ProfileKeys(InitStringSection, text)) {
        InitStringList.push_back(
            UpperCase(ProfileGetString(InitStringSection, key, "", text, MaxInitStringLength)));
    }
    if (!InitStringList.empty()) return;
    // The list is never left empty, which gives the index checks that follow an entry to fall back
    // on. With no entries, SoundListIndex would turn each index into NoSelection.
    InitStringList = {"ATZ"};
    DefaultSerialSettings.InitStringIndex = 0;
}

// A field that is empty or missing keeps its default.
PhoneBookEntry ParsePhoneBookLine(std::string_view line) {
    // Takes the text up to the next separator and drops both from the line. From "BOB|555" the
    // first call gives "BOB" and leaves "555"; the second gives "555" and leaves nothing, where
    // the minimum stops the removal from running past the end. Calls after that give empty fields.
    const auto next = [&line] {
        const std::string_view field = line.substr(0, line.find(FieldSeparator));
        line.remove_prefix(std::min(field.size() + 1, line.size()));
        return field;
    };
    const auto takeNumber = [&next](int& number) {
        // An empty field is still used up, so the later ones keep their places.
        if (const std::string_view field = next(); !field.empty()) number = LeadingNumber(field);
    };

    PhoneBookEntry entry;
    SerialSettings& settings = entry.Settings;
    // From here the order of the calls is the order of the fields, and must match PhoneBookLine.
    entry.Name = UpperCase(next().substr(0, PhoneBookEntry::MaxTextLength));
    entry.Number = UpperCase(next().substr(0, PhoneBookEntry::MaxTextLength));
    settings.PortAddress = PortAddressOf(next()).value_or(SerialSettings::NoPort);
    takeNumber(settings.Irq);
    takeNumber(settings.Baud);
    settings.DialMethod = DialMethodOf(next());
    takeNumber(settings.InitStringIndex);
    takeNumber(settings.CallWaitingIndex);
    settings.CallWaitingString = next().substr(0, MaxCallWaitingLength);
    // Every entry has its own init string index, so each is checked against the list.
    MendIndexes(settings);
    return entry;
}

// The inverse of ParsePhoneBookLine: nine fields, with the port in hexadecimal.
std::string PhoneBookLine(const PhoneBookEntry& entry) {
    const auto field = [](std::string text) {
        // A separator inside free text would shift all the fields after it, so "A|B" is stored as
        // "AB".
        std::erase(text, FieldSeparator);
        return text;
    };

    const SerialSettings& settings = entry.Settings;
    // LetterOf gives views of string literals, so data() ends in the null that %s needs.
    return Formatted("%s|%s|%x|%d|%d|%s|%d|%d|%s", field(entry.Name).c_str(), field(entry.Number).c_str(),
                     settings.PortAddress, settings.Irq, settings.Baud, LetterOf(settings.DialMethod).data(),
                     settings.InitStringIndex, settings.CallWaitingIndex,
                     field(settings.CallWaitingString).c_str());
}

void ReadPhoneBook(std::string_view text) {
    for (const std::string& key : ProfileKeys(PhoneBookSection, text)) {
        PhoneBookList.push_back(
            ParsePhoneBookLine(ProfileGetString(PhoneBookSection, key, "", text, MaxPhoneBookLine)));
    }
    // With an empty phone book this is NoSelection, whatever the file says.
    PhoneBookIndex = SoundListIndex(PhoneBookIndex, PhoneBookList.size());
}

void ReadSyncBug(std::string_view text) {
    constexpr std::pair<std::string_view, ClassId> Classes[] = {
        {"AIRCRAFT", ClassId::AirUnit},  {"ANIM", ClassId::EffectAnim},   {"BUILDING", ClassId::Structure},
        {"BULLET", ClassId::Projectile}, {"INFANTRY", ClassId::Infantry}, {"UNIT", ClassId::GroundVehicle}};

    SyncBug.Frame = ProfileGetInt(SyncBugSection, "Frame", INT32_MAX, text);
    const std::string type = ProfileGetString(SyncBugSection, "Type", "NONE", text);
    // A type that matches none of the names leaves the class at None.
    SyncBug.Class = ClassId::None;
    for (const auto& [name, id] : Classes) {
        if (EqualsIgnoringCase(type, name)) SyncBug.Class = id;
    }
    SyncBug.Coord = static_cast<uint32_t>(ProfileGetHex(SyncBugSection, "Coord", text));
    SyncBug.Object = static_cast<uint32_t>(ProfileGetHex(SyncBugSection, "this", text));
    const auto cell = static_cast<CellNumber>(ProfileGetInt(SyncBugSection, "Cell", 0, text));
    // A cell of 0 counts as missing and leaves SyncBug.Cell as it was.
    if (cell != 0) SyncBug.Cell = cell;
}

// A new key goes to the head of its section, so here and below they are put from the last to the first.
void PutSerialDefaults(std::string& text) {
    const SerialSettings& settings = DefaultSerialSettings;
    ProfileClearSection(SerialSection, text);
    ProfilePutString(SerialSection, "CallWaitString", settings.CallWaitingString, text);
    ProfilePutInt(SerialSection, "CallWaitStringIndex", settings.CallWaitingIndex, text);
    ProfilePutInt(SerialSection, "InitStringIndex", settings.InitStringIndex, text);
    ProfilePutString(SerialSection, "DialMethod", LetterOf(settings.DialMethod), text);
    ProfilePutInt(SerialSection, "Baud", settings.Baud, text);
    ProfilePutInt(SerialSection, "IRQ", settings.Irq, text);
    ProfilePutString(SerialSection, "Port", Formatted("%x", settings.PortAddress), text);
}

void PutList(std::string_view section, const std::vector<std::string>& lines, std::string& text) {
    // Without this, entries of a longer earlier list would stay behind the new ones.
    ProfileClearSection(section, text);
    // Tests before it decrements, so the unsigned index stops cleanly at 0 and an empty list gives
    // no rounds. Three lines are put as 002, 001, 000 and end up in the file as 000, 001, 002.
    for (size_t index = lines.size(); index-- > 0;) {
        ProfilePutString(section, Formatted("%03zu", index), lines[index], text);
    }
}

}  // namespace

void ReadMultiplayerSettings() {
    InitStringList.clear();
    PhoneBookList.clear();
    ArchiveFile file(SettingsFileName);
    // Without a file the two lists stay empty, and the other settings keep the values they had.
    if (!file.Exists()) return;

    const std::string text = file.ReadText();
    ReadPlayer(text);
    DefaultSerialSettings = ReadSerialDefaults(text);
    ReadInitStrings(text);
    // Has to wait for ReadInitStrings, and comes before anyone uses the default index.
    MendIndexes(DefaultSerialSettings);
    ReadPhoneBook(text);
    if (PlaybackActive) ReadSyncBug(text);
}

bool WriteMultiplayerSettings() {
    ArchiveFile file(SettingsFileName);
    // A missing file counts as an empty one.
    ProfileFile settings(file.Exists() ? file.ReadAll() : ByteBuffer());
    std::string& text = settings.Text;

    // This section is not cleared, unlike those below, so a key that is only read, such as
    // CheckHeap, stays in it.
    ProfilePutInt(PlayerSection, "PhoneIndex", PhoneBookIndex, text);
    ProfilePutInt(PlayerSection, "Color", PlayerColour, text);
    ProfilePutInt(PlayerSection, "Side", ToInt(MultiplayerSide), text);
    ProfilePutString(PlayerSection, "Handle", PlayerHandle, text);
    PutSerialDefaults(text);
    PutList(InitStringSection, InitStringList, text);

    std::vector<std::string> phoneBook;
    for (const PhoneBookEntry& entry : PhoneBookList) phoneBook.push_back(PhoneBookLine(entry));
    PutList(PhoneBookSection, phoneBook, text);
    return file.Replace(settings.Contents());
}

// Tries the numbers 0 to 99 and keeps those whose INI file exists. The place in the lists is not
// the number: if only 3 and 7 exist, scenario 7 has index 1.
void ScanMultiplayerScenarios() {
    constexpr int ScenarioCount = 100;
    constexpr size_t MaxNameLength = 39;

    ScenarioNumberList.clear();
    ScenarioNameList.clear();
    for (int number = 0; number < ScenarioCount; ++number) {
        ArchiveFile file(ScenarioFileName(number, Campaign::Multiplayer, Direction::East, Variant::A) +
                         ".INI");
        if (!file.Exists()) continue;
        // Both lists grow in the same round, which keeps an index valid for either.
        ScenarioNumberList.push_back(number);
        ScenarioNameList.push_back(
            ProfileGetString("Basic", "Name", "Nulls-Ville", file.ReadText(), MaxNameLength));
    }
}

// ScanMultiplayerScenarios and ReadMultiplayerSettings fill these again.
void FreeMultiplayerLists() {
    ScenarioNumberList.clear();
    ScenarioNameList.clear();
    InitStringList.clear();
    PhoneBookList.clear();
}
