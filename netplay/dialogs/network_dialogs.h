// The two screens on which a network game comes together.
#pragma once

enum class JoinOutcome { Cancelled, GameStarts, WantsToHost };

JoinOutcome NetJoinDialog();

// True when the game starts.
bool NetHostDialog();
