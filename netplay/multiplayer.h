// What the rest of the program knows of playing together.
#pragma once

#include <optional>

#include "graphics/key_code.h"
#include "netplay/link/ipx_address.h"

// Set from the command line.
inline std::optional<IpxAddress> BridgeAddress;  // a second network on which games are looked for
inline bool StealthMode = false;                 // our name is not given away
inline bool RejectOutsideMessages = true;

// Once, at start-up and at the end.
void ScanMultiplayerScenarios();
void FreeMultiplayerLists();

void ReadMultiplayerSettings();

// Runs the dialogs that lead to a game, and sets GameType. After a game it goes on with the same kind of
// link. False, with GameType back at single player, when the player gave up.
bool SetUpMultiplayerGame();

// Signs off from the other players, if there are any.
void LeaveLinkedGame();

// As the program ends, in a game or in the dialogs before one: the serial port is let go of, and a modem
// that is on the line hangs up.
void CloseLinks();

// The links' share of PollNetwork.
void ServeLinks();

// Tells the other end of a cable or modem game that this one is at the score screen.
void SendScoreKeepAlive();

// The chat line's share of a key. A key that it has used is cleared.
void EditMessageLine(KeyCode& key);
