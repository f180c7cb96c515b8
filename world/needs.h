// All that the world and the simulation ask of the floors above them. Each of these only shows, tells
// or asks the local player something: none may steer a linked game.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/text_id.h"
#include "media/sound_ids.h"
#include "world/entities/outcomes.h"
#include "world/geometry.h"
#include "world/kinds/ids.h"

class CellMap;
class MapEntity;
class PlayerHouse;
class Structure;
struct PlaySettings;

// Defined by the shell, which also defines WorldMap.

PlaySettings& CurrentPlaySettings();

// The tactical view.

struct ViewPixel {
    int X = 0;
    int Y = 0;
};

struct ViewCells {
    CellNumber TopLeft = 0;
    int Columns = 0;
    int Rows = 0;
};

ViewCells CellsOfView();
bool IsCellInView(CellNumber cell);
Coordinate DesiredViewPosition();
void MoveViewTo(Coordinate topLeft);
void CentreViewOnOwnForces();

// Relative to the tactical window; nothing for a point more than two cells outside it.
std::optional<ViewPixel> CoordToViewPixel(Coordinate where);

Coordinate CoordUnderMouse();

bool IsCellDirty(CellNumber cell);
void MarkCellDirty(CellNumber cell);
void FlagCellsForRedraw(CellNumber origin, CellOffsets offsets);
void RenderMapScreen();

// Shows the beam for one tick, if it crosses the view.
void ShowLaserBeam(Coordinate from, Coordinate to);

// Placing, repairing, selling and aiming a special weapon.

// The building that the player is placing, if any.
MapEntity* PendingPlacement();
bool IsPlacementLegal();
void StartPlacement(Structure& building, HouseId house, CellNumber cell);
void ClearPlacement();

bool IsRepairMode();
void SetRepairMode(Switch mode);
void SetSellMode(Switch mode);
void EndSpecialTargeting();

// The radar and the power gauge.

enum class RadarRequest { Toggle = -1, SwitchOff, SwitchOn, OffAtOnce, OnAtOnce, Reset };

bool IsRadarOn();
bool HasRadarBeenOn();
void SetRadarActivation(RadarRequest request);
void FlagRadarCell(CellNumber cell);
void FlagRadarRedraw();

// Redraws the radar if it is showing the players' names and tallies.
void FlagRadarTallies();

void FlagPowerGauge();

// The side bar. `index` is a kind's number, or a special weapon's under ClassId::SpecialWeapon.

bool AddToSidebar(ClassId type, int index);
void AttachSidebarJob(ClassId type, int index, int job);
void AbandonSidebarJob(ClassId type, int job);
void RecalcSidebar();
void FlagSidebarRedraw();
void FlagSpecialStripRedraw();

// Adds a line to the messages over the map, in the text colour of a player's colour.
void PostPlayerMessage(std::string_view text, int playerColour, int timeoutTicks);

// Services music, speech and the link to the other players; called from every wait.
void PollNetwork();

// The screens and boxes around a mission.

enum class MissionEnd { Won, Lost };

void ApplyUserSettings();
void ClearHelpPopup();
void PushNormalCursor();
void BlankScreen();
void SetGamePalette();
void FadeToGamePalette(int ticks);

// Prints the outcome straight onto the screen, over the tactical view.
void PrintMissionEnd(MissionEnd end);

// Both give the index of the chosen button. A box without buttons does not wait for an answer.
int ShowGameBox(Text text, Text firstButton, Text secondButton = Text::None);
int ShowObjectiveBox(std::string_view briefing, Text firstButton, Text secondButton);

// Leaves the screen black. Plays nothing in a multiplayer game, or when there is no such movie.
void PlayMissionMovie(std::string_view name, ThemeId theme = ThemeId::None);
void SetMovieSkipFadeOut(bool skip);

void ShowMissionScore();
void ShowMultiplayerScore();

// Sets the direction and the variant of the next scenario.
void ChooseWorldRegion();

void PlayFirstSideEnding();
void PlaySecondSideEnding();

// Once a saved game is whole: puts the view back on the screen, and takes up a placement that was under way.
void ResumeDisplayAfterLoad();

// A display of the same make as the one on the screen, apart from it and from the rest of the shell. A
// saved game is read into one first, to try it.
std::unique_ptr<CellMap> MakeSpareMapDisplay();

// Defined by netplay.

// These take the place of the single-player event processing.
void RunSerialLockStepFrame();
void RunNetworkLockStepFrame();

void ClearNetworkGameName();

// Closes the private connections to the other players of a network game.
void CloseNetworkConnections();

// Must draw only from RandomBetween.
void ShowComputerTaunt();
