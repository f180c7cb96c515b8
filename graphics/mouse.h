// The mouse driver and the cursor, which is drawn straight into video memory. The cursor moves only
// inside platform::Poll and Idle; whoever draws on the screen hides it first. Buttons reach the game
// as key codes.
#pragma once

#include "core/bytes.h"
#include "graphics/geometry.h"

// False without the keyboard driver. The cursor starts hidden once, in the middle of the screen.
bool MouseStartup(int maxCursorWidth, int maxCursorHeight);
void MouseShutdown();
bool MouseInstalled();

// Fits the driver to the display mode: the cursor is hidden once, in the middle of the screen.
void MouseSetMode();

int MouseX();
int MouseY();

// Where the cursor's picture lies, shown or not; it may reach over the screen's edges.
Rect CursorArea();

// Puts the cursor there, or as near as the screen allows.
void MoveCursor(int x, int y);

// Where LZ-packed shapes are unpacked. Its contents matter only during SetCursorShape.
void SetCursorScratch(MutableBytes scratch);

// Takes a packed shape, and returns the previous one. With an empty, damaged or oversized shape the
// cursor keeps its looks.
Bytes SetCursorShape(int hotX, int hotY, Bytes shape);

// These nest: the cursor is on the screen while the count is 0.
void HideCursor();
void ShowCursor();
int CursorHideCount();

// Hides the cursor only if it touches the rectangle (corners included) now or before the region ends.
// Nested regions narrow to their intersection, until the outermost one ends.
void HideCursorInRegion(int x1, int y1, int x2, int y2);
void EndCursorRegion();
