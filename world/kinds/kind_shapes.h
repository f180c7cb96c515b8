// Gives the kinds their pictures, from the cached archives. A missing file leaves a picture empty.
#pragma once

#include "core/bytes.h"
#include "world/kinds/ids.h"

// Pictures that belong to no one kind.
extern Bytes WakeShapes;
extern Bytes LeftRotorShapes;
extern Bytes RightRotorShapes;
extern Bytes FactoryRoofShapes;  // the weapons factory's upper part

// How many frames a structure's animations take in its shape, whether or not that is loaded.
int AnimatedFrameCount(StructureId type);

// The silo's frames show how full it is, in this many steps, before the same again damaged.
inline constexpr int SiloLevels = 5;

// The missile site rises over this many frames, then turns through its facings, then sinks.
inline constexpr int RaisedSamFrames = 16;

// The weapons factory's roof opens its door over this many frames, before the same again damaged.
inline constexpr int FactoryDoorFrames = 10;

// Once, at start-up.
void LoadVehicleKindShapes();
void LoadAircraftKindShapes();
void LoadInfantryKindShapes();
void LoadStructureKindShapes();
// For these two, a loose file goes before the archives.
void LoadEffectAnimShapes();
void LoadProjectileKindShapes();
// All of the above.
void LoadKindShapes();

// Whenever a theater is set up.
void LoadTileSetKindShapes(Theater theater);
void LoadOverlayKindShapes(Theater theater);
void LoadSmudgeKindShapes(Theater theater);
void LoadTerrainKindShapes(Theater theater);
void LoadStructureKindTheaterShapes(Theater theater);
// All of the above.
void LoadTheaterKindShapes(Theater theater);
