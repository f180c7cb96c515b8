// All that the world and the simulation ask of the floors above them. Each of these only shows, tells
// or asks the local player something: none may steer a linked game.
#pragma once

#include <optional>
#include <string_view>

#include "world/entities/outcomes.h"
#include "world/geometry.h"
#include "world/kinds/ids.h"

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

enum class RadarRequest { SwitchOff, SwitchOn, OffAtOnce, OnAtOnce, Reset };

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
