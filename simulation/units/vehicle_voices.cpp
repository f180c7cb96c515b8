/*
 * Picks and plays the spoken answer to a selection or an order. A crew's answer is drawn at random
 * from one of three tables, a creature's is one of two fixed sounds. Both go through Speak once
 * SelectionVoice is found set.
 */
#include "simulation/units/vehicle_voices.h"

#include <span>

#include "core/random.h"
#include "media/effects.h"
#include "world/game_state.h"
#include "world/geometry.h"

namespace {

using enum SoundId;

// An answer that is listed several times is heard that much more often.
constexpr SoundId SelectAnswers[] = {VehicleReporting, UnitReporting, YesSir, YesSir, YesSir, AwaitingOrders};
constexpr SoundId MoveAnswers[] = {MovingOut, MovingOut, MovingOut, Acknowledged, Affirmative, Affirmative};
constexpr SoundId AttackAnswers[] = {Affirmative, Acknowledged, YesSir, YesSir, YesSir};

std::span<const SoundId> CrewAnswers(Answer answer) {
    if (answer == Answer::Select) return SelectAnswers;
    if (answer == Answer::Move) return MoveAnswers;
    return AttackAnswers;
}

void Speak(SoundId sound, int poolSlot) {
    // Adding one before negating keeps slot 0 negative too: slots 0 and 1 become -1 and -2.
    PlayEffectAt(sound, Coordinate{}, -(poolSlot + 1));
}

}  // namespace

void PlayCrewAnswer(Answer answer, int poolSlot) {
    if (!SelectionVoice) return;
    const std::span<const SoundId> answers = CrewAnswers(answer);
    // RandomBetween includes both bounds, so six answers need 0 to 5.
    Speak(answers[RandomBetween(0, static_cast<int>(answers.size()) - 1)], poolSlot);
}

void PlayCreatureAnswer(Answer answer, int poolSlot) {
    if (SelectionVoice) Speak(answer == Answer::Select ? DinosaurAnswers : DinosaurMoves, poolSlot);
}
