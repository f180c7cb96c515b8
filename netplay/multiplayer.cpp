/*
 * Leads the player into and out of a linked game, choosing by GameType between the network and the
 * serial link. Setting up leaves GameType at the kind of game agreed on, and the functions for
 * leaving, closing and serving the link go by that value afterwards.
 */
#include "netplay/multiplayer.h"

#include "netplay/dialogs/game_type_menu.h"
#include "netplay/dialogs/serial_dialogs.h"
#include "netplay/session/network_session.h"
#include "netplay/session/serial_session.h"

namespace {

// After a game the two are still connected, and meet again in the roles they had.
GameMode ResumeSerialSetup() {
    if (!SerialLink.IsOpen()) {
        CloseSerialLink();  // a modem may still be on the line
        return GameTypeMenu();
    }
    SerialLink.ClearSendQueue();
    // When the dialog leads to no game, the serial menu decides what GameType becomes.
    const bool starts = IsHost(SerialMode) ? SerialHostDialog() : SerialJoinDialog();
    return starts ? GameType : SerialMenu();
}

}  // namespace

bool SetUpMultiplayerGame() {
    if (GameType == GameMode::SinglePlayer) {
        GameType = GameTypeMenu();
    } else if (GameType != GameMode::Network) {
        GameType = ResumeSerialSetup();
    }

    // Not an else: the menu above may just have picked Network, and a network game that is over
    // comes straight here. The set-up runs only if the session has started.
    if (GameType == GameMode::Network && !(StartNetworkSession() && RunNetworkSetup())) {
        GameType = GameMode::SinglePlayer;
    }
    return IsMultiplayer();
}

void LeaveLinkedGame() {
    if (GameType == GameMode::Network) {
        EndNetworkSession();
    } else if (IsMultiplayer()) {
        SendSerialExit();
    }
}

void CloseLinks() {
    if (GameType == GameMode::Modem || GameType == GameMode::NullModem) CloseSerialLink();
}

void ServeLinks() {
    if (GameType == GameMode::Network) {
        IpxNetwork.Pump();
        if (!NetworkGameOpen) ServeGlobalChannel();
    } else if (GameType == GameMode::NullModem || (GameType == GameMode::Modem && ModemLineReady)) {
        SerialLink.Pump();
    }
}

// SerialLockStep takes this packet, outside the handshake, as a sign that the peer has finished.
void SendScoreKeepAlive() {
    if (GameType != GameMode::NullModem && GameType != GameMode::Modem) return;
    SendSerialPacket({.Kind = SerialPacketKind::ScoreScreen,
                      .ResponseTime = SerialLink.GetResponseTime(),
                      .Role = SerialMode},
                     Delivery::Unreliable);
}
