/*
 * Holds the state of the scenario in play and builds scenario file names. ScenarioFileName joins
 * the campaign letter, the number, the direction and the variant. A random direction or variant is
 * drawn during the call, so asking twice can give two different names.
 */
#include "simulation/scenario/scenario.h"

#include "core/archive_file.h"
#include "core/random.h"
#include "world/kinds/house_kind.h"

Campaign ScenarioPlayer = Campaign::GoodGuy;
Direction ScenarioDirection = Direction::East;
Variant ScenarioVariant = Variant::A;
std::string ScenarioName;
uint32_t Seed = 0;
HouseId PlayerSide = HouseId::GoodGuy;

uint32_t ScenarioChecksum = 0;
int32_t ScenarioBuildLevel = 3;  // what a host offers at first
ThemeId ScenarioTheme = ThemeId::None;
std::string BriefingText;
std::string IntroMovie;
std::string BriefMovie;
std::string ActionMovie;
std::string WinMovie;
std::string LoseMovie;

int32_t CarriedCredits = 0;
int32_t CarryOverFraction = 0;
int32_t EventGraceFrames = 0;

bool MissionWonPending = false;
bool MissionLostPending = false;
bool MissionRestartPending = false;

namespace {

constexpr int VariantCount = 4;

char CampaignLetter(Campaign campaign) {
    switch (campaign) {
        case Campaign::GoodGuy: return HouseKinds[HouseId::GoodGuy].PrefixLetter;
        case Campaign::BadGuy: return HouseKinds[HouseId::BadGuy].PrefixLetter;
        case Campaign::Special: return HouseKinds[HouseId::Special].PrefixLetter;
        // TwoPlayer and Multiplayer share this letter.
        default: return HouseKinds[HouseId::Multi1].PrefixLetter;
    }
}

char DirectionLetter(Direction direction) {
    if (direction == Direction::East) return 'E';
    if (direction == Direction::West) return 'W';
    // Only a random direction uses up a draw.
    return TossCoin() ? 'E' : 'W';
}

char LetterOfVariant(int variant) {
    return static_cast<char>('A' + variant);
}

char RandomVariantLetter(const std::string& stem) {
    // Counts up from A and stops at the first gap: with A, B and D present the count is 2, so only
    // A or B can be drawn. With no A at all the letter is X.
    int count = 0;
    while (count < VariantCount && FileExists(stem + LetterOfVariant(count) + ".INI")) ++count;
    return count == 0 ? 'X' : LetterOfVariant(RandomInSpan(0, count - 1));
}

}  // namespace

bool IsPlainMovieName(std::string_view name) {
    return name.find_first_of("\\/:*?") == std::string_view::npos;
}

std::string ScenarioFileName(int number, Campaign campaign, Direction direction, Variant variant) {
    const std::string stem =
        Formatted("SC%c%02d%c", CampaignLetter(campaign), number, DirectionLetter(direction));
    if (variant == Variant::Random) return stem + RandomVariantLetter(stem);
    // Lost lies outside A to D and so gets the L.
    return stem + (variant >= Variant::A && variant <= Variant::D ? LetterOfVariant(ToInt(variant)) : 'L');
}

void RequireDisc(GameDisc disc) {
    if (RequiredDisc != GameDisc::NoCheck) RequiredDisc = disc;
}
