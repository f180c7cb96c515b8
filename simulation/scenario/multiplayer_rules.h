// The rules of a multiplayer game, which the host's game options and a recording's header both carry
// under the same names, each beside the global that holds it in play. Both carriers set the globals,
// and the options are also taken from them, by this one list.
#pragma once

#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "world/needs.h"
#include "world/options.h"

// Calls `pair`(rule, global) for each rule. Not every carrier keeps the game speed among the rules, so
// it is given apart.
template <class Rules, class Speed, class Pair>
void PairMultiplayerRules(Rules& rules, Speed& gameSpeed, Pair pair) {
    pair(rules.Credits, MultiplayerCredits);
    pair(rules.Bases, MultiplayerBases);
    pair(rules.ResourceGrowth, MultiplayerResourceGrowth);
    pair(rules.Crates, MultiplayerCrates);
    pair(rules.ComputerPlayers, MultiplayerComputerPlayers);
    pair(rules.BuildLevel, ScenarioBuildLevel);
    pair(rules.UnitCount, MultiplayerUnitCount);
    pair(rules.Seed, ::Seed);
    pair(rules.SpecialOptions, ::SpecialOptions);
    pair(gameSpeed, CurrentPlaySettings().GameSpeed);
}

template <class Rules, class Speed> void ApplyMultiplayerRules(const Rules& rules, const Speed& gameSpeed) {
    PairMultiplayerRules(rules, gameSpeed, [](const auto& rule, auto& global) { global = rule; });
}

template <class Rules, class Speed> void TakeMultiplayerRules(Rules& rules, Speed& gameSpeed) {
    PairMultiplayerRules(rules, gameSpeed, [](auto& rule, const auto& global) { rule = global; });
}
