#include "simulation/scenario/scenario.h"

Campaign ScenarioPlayer = Campaign::GoodGuy;
Direction ScenarioDirection = Direction::East;
Variant ScenarioVariant = Variant::A;
std::string ScenarioName;
uint32_t Seed = 0;
HouseId PlayerSide = HouseId::GoodGuy;

uint32_t ScenarioChecksum = 0;
int32_t ScenarioBuildLevel = 0;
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
