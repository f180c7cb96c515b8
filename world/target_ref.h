// The 16-bit name of a cell or of a pooled thing: its kind in the top four bits, and below them the
// cell number or the pool slot. Orders, targets and saved games all use it in place of a pointer.
#pragma once

#include <cstdint>

#include "world/geometry.h"

class AirUnit;
class CombatObject;
class GroundVehicle;
class Infantry;
class MapEntity;
class Structure;
class Team;
class TeamKind;
class Trigger;

enum class TargetKind : uint8_t {
    None,
    Cell,
    GroundVehicle,
    Infantry,
    Structure,
    TerrainFeature,
    AirUnit,
    TileSetPiece,
    Projectile,
    EffectAnim,
    Trigger,
    Team,
    TeamKind,
};

enum class TargetRef : uint16_t { None };

constexpr TargetRef MakeTargetRef(TargetKind kind, int index) {
    return static_cast<TargetRef>(static_cast<int>(kind) << 12 | (index & 0xFFF));
}
constexpr TargetRef CellRef(CellNumber cell) {
    return MakeTargetRef(TargetKind::Cell, cell);
}
constexpr TargetKind KindOf(TargetRef ref) {
    return static_cast<TargetKind>(static_cast<int>(ref) >> 12);
}
constexpr int IndexOf(TargetRef ref) {
    return static_cast<int>(ref) & 0xFFF;
}
constexpr bool IsValidTarget(TargetRef ref) {
    return ref != TargetRef::None;
}

// Null for a reference of another kind, and for a slot that has held nothing in this game. A
// reference that outlived its object gives what the slot holds now, which need not be Active.
MapEntity* TargetRefToObject(TargetRef ref);
CombatObject* TargetRefToCombatObject(TargetRef ref);
GroundVehicle* TargetRefToVehicle(TargetRef ref);
Infantry* TargetRefToInfantry(TargetRef ref);
Structure* TargetRefToBuilding(TargetRef ref);
AirUnit* TargetRefToAircraft(TargetRef ref);
Trigger* TargetRefToTrigger(TargetRef ref);
Team* TargetRefToTeam(TargetRef ref);
TeamKind* TargetRefToTeamKind(TargetRef ref);

// A cell's centre or an object's aim point; no position for anything else.
Coordinate TargetRefToCoord(TargetRef ref);

// The same, with the place to which a unit goes when it is sent to the object.
Coordinate TargetRefToArrivalCoord(TargetRef ref);

CellNumber TargetRefToCell(TargetRef ref);
