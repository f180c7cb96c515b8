/*
 * Puts a fixed-size title in front of the serialised world and stores both in one file per slot.
 * The same field functions serve writing and reading, so the two layouts can't drift apart. A load
 * checks title and world from memory before it resets anything, then reads the world into the live
 * globals and derives the campaign state from them.
 */
#include "simulation/saves/saved_game.h"

#include "core/record.h"
#include "core/retry_file.h"
#include "simulation/events/event_queue.h"
#include "simulation/houses/player_house.h"
#include "simulation/saves/saved_world.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/scenario/scenario.h"
#include "world/needs.h"

namespace {

constexpr uint32_t SavedGameVersion = 0x0100176D;
constexpr size_t DescriptionSize = 44;
// The sum of what TitleFields transfers: 44 bytes of description, 4 of scenario number, 1 of house
// and 4 of version. The world starts right behind, so a changed field must change this too.
constexpr size_t TitleSize = 53;
constexpr std::string_view LineEnd = "\r\n";
constexpr char EndOfText = 0x1A;

// It ends so that typing the file out shows just the description.
void DescriptionFields(Record& record, std::string& description) {
    // The cut to 40 leaves room for the line end, the NUL and the end mark: 40 + 2 + 2 = 44. A
    // shorter text is padded with zeros.
    std::string block = description.substr(0, LongestSavedGameDescription);
    block.append(LineEnd).append({'\0', EndOfText}).resize(DescriptionSize);
    for (char& letter : block) record.U8(letter);
    if (!record.IsReading()) return;

    description = TextBeforeNul(BytesOf(block));
    // A text that fills the whole block had no NUL in it, so the title is refused.
    record.Require(description.size() < DescriptionSize);
    if (description.ends_with(LineEnd)) description.resize(description.size() - LineEnd.size());
}

// Of another version, only the description is to be trusted.
void TitleFields(Record& record, SavedGameTitle& title) {
    uint32_t version = SavedGameVersion;
    DescriptionFields(record, title.Description);
    record.I32(title.ScenarioNumber);
    uint8_t house = ToInt(title.House);
    record.U8(house);
    record.U32(version);
    if (!record.IsReading()) return;

    title.OfThisVersion = record.Ok() && version == SavedGameVersion;
    title.House = static_cast<HouseId>(house);
    // The house is checked only for this version, so that a title of another one still yields its
    // description.
    record.Require(!title.OfThisVersion || IsInRange(title.House));
}

// Nothing for a title that cannot be read.
std::optional<SavedGameTitle> TitleOf(Bytes file) {
    ByteReader reader(file);
    Record record(reader);
    SavedGameTitle title;
    TitleFields(record, title);
    return record.Ok() ? std::optional(title) : std::nullopt;
}

GameDisc DiscOf(const SavedGameTitle& title) {
    if (title.ScenarioNumber >= FirstAddOnScenario && !IsMultiplayer()) return GameDisc::AddOn;
    return title.House == HouseId::GoodGuy ? GameDisc::FirstSide : GameDisc::SecondSide;
}

void ResumeCampaign() {
    // These globals aren't in the saved world, so they are derived anew, once LocalHouse and the
    // scenario fields have been read.
    PlayerSide = LocalHouse->Id();
    if (PlayerSide == HouseId::GoodGuy) ScenarioPlayer = Campaign::GoodGuy;
    if (PlayerSide == HouseId::BadGuy) ScenarioPlayer = Campaign::BadGuy;
    if (PlayerSide == HouseId::Special) ScenarioPlayer = Campaign::Special;
    ScenarioName = ScenarioFileName(ScenarioNumber, ScenarioPlayer, ScenarioDirection, ScenarioVariant);
}

}  // namespace

std::string SavedGameFileName(int slot) {
    return Formatted("SAVEGAME.%03d", slot);
}

bool WriteSavedGame(int slot, std::string_view description) {
    if (!LocalHouse) return false;
    SavedGameTitle title{std::string(description), ScenarioNumber, LocalHouse->Id()};
    ByteWriter writer;
    Record record(writer);
    TitleFields(record, title);
    // The world is serialised in memory first; if that fails, the slot's file isn't touched.
    return WriteSavedWorld(writer) && RetryFile(SavedGameFileName(slot)).Replace(writer.Data());
}

bool ReadSavedGame(int slot) {
    RetryFile file(SavedGameFileName(slot));
    if (!file.Exists()) return false;
    const ByteBuffer contents = file.ReadAll();
    const std::optional<SavedGameTitle> title = TitleOf(contents);
    if (!title || !title->OfThisVersion) return false;
    const Bytes world = Bytes(contents).subspan(TitleSize);
    if (!IsSavedWorldReadable(world)) return false;

    RequireDisc(DiscOf(*title));
    InsistOnRequiredDisc();
    ResetWorld();
    // Queued events and pending mission ends aren't saved either; left alone, the old game's would
    // carry over into the loaded one.
    ClearEventQueues();
    ClearPendingMissionEnds();
    if (!ReadSavedWorld(world)) {
        // These very bytes passed the same checks a moment ago; a world that fails now is no world at all.
        ResetWorld();
        GameInProgress = false;
        return false;
    }

    ResumeCampaign();
    ResumeDisplayAfterLoad();
    WorldMap.InitInput();
    WorldMap.RequestRedraw(Redraw::Complete);
    SetupNesting = 0;
    GameInProgress = true;
    return true;
}

std::optional<SavedGameTitle> ReadSavedGameTitle(int slot) {
    RetryFile file(SavedGameFileName(slot));
    if (!file.Exists()) return std::nullopt;
    std::array<uint8_t, TitleSize> bytes{};
    // Only the bytes really read are passed on, so a short file fails instead of being read as
    // zeros.
    return TitleOf(Bytes(bytes).first(file.Read(bytes)));
}
