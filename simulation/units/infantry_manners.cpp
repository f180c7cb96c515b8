// How infantry look and sound: their pictures, their answers, and what they do when at a loose end.
// Gestures are shared state and draw from RandomInSpan; what is only heard draws from RandomBetween.
#include <span>

#include "core/random.h"
#include "media/effects.h"
#include "simulation/houses/player_house.h"
#include "simulation/units/infantry.h"

namespace {

using enum SoundId;
using Sayings = std::span<const SoundId>;

// A saying that is listed several times is heard that much more often.
constexpr SoundId SoldierSelected[] = {Acknowledged, Reporting, Reporting,     YesSir,
                                       YesSir,       Ready,     AwaitingOrders};
// Three of the eight entries are MovingOut and two are Affirmative, so those are heard in 3/8 and
// 2/8 of the draws.
constexpr SoundId SoldierMoves[] = {MovingOut, MovingOut, MovingOut,   Roger,
                                    RightAway, YouGotIt,  Affirmative, Affirmative};
constexpr SoundId SoldierAttacks[] = {RightAway, Affirmative, Affirmative, YouGotIt,
                                      NoProblem, YesSir,      YesSir,      YesSir};
constexpr SoundId CommandoSelected[] = {CommandoYeah, CommandoYes, CommandoYo};
constexpr SoundId CommandoMoves[] = {CommandoGotIt, CommandoOnIt, CommandoNoProblem};
// CommandoNoProblem stands here twice, so it is heard in half of the draws and the other two in a
// quarter each.
constexpr SoundId CommandoAttacks[] = {CommandoNoProblem, CommandoGotIt, CommandoNoProblem, CommandoOnIt};
constexpr SoundId CommandoCheers[] = {CommandoBoast, CommandoLaugh, CommandoKeepThemComing, CommandoTaunt};
constexpr SoundId VandrekSelected[] = {VandrekYes, VandrekCommander, VandrekHello, VandrekHmm};
constexpr SoundId VandrekMoves[] = {VandrekOfCourse, VandrekYesYes};
constexpr SoundId VandrekMutters[] = {VandrekPlan, VandrekXeronite};

// Both bounds of RandomBetween can be drawn, hence the size less one. The list must not be empty,
// or the upper bound would be -1. Because a saying is merely heard, the draw leaves the shared
// sequence of RandomInSpan alone.
SoundId AnyOf(Sayings sayings) {
    return sayings[RandomBetween(0, static_cast<int>(sayings.size()) - 1)];
}

// The pool slot decides which of two speakers is heard.
void Speak(const Infantry& speaker, SoundId saying) {
    PlayEffectAt(saying, Coordinate{}, InfantryPool.IndexOf(&speaker) + 1);
}

// The pictures of an action run counter-clockwise, in eight groups.
constexpr int DirectionGroups[FacingFrameCount] = {0, 0, 7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 5, 4,
                                                   4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0};

// In pixels.
constexpr int UprightSize = 24;
constexpr int SprawlingSize = 36;
constexpr int PictureShiftX = -2;
constexpr int PictureShiftY = 4;

// The outcomes of one idle moment. Wander has an effect on restless units alone, see Fidget.
enum class Whim { Turn, FirstGesture, SecondGesture, Wander, Cheer1, Cheer2, Cheer3, Cheer4, Nothing };

// The roll runs from 0 to 55 and the table has 14 entries, so 42 rolls of 56, three in four, come
// to Nothing. Turn has 3 chances in 56 and Wander 5. Roll 5 is a Wander, roll 12 is Cheer1, roll
// 14 is past the table. The roll is shared state, so reordering the table changes what units do
// for the same random sequence.
Whim DrawWhim() {
    using enum Whim;
    constexpr int Outcomes = 56;
    constexpr Whim Whims[] = {Turn,   FirstGesture, SecondGesture, Turn,   Turn,   Wander, Wander,
                              Wander, Wander,       Wander,        Cheer2, Cheer4, Cheer1, Cheer3};
    const int roll = RandomInSpan(0, Outcomes - 1);
    return roll < std::ssize(Whims) ? Whims[roll] : Nothing;
}

}  // namespace

// Gives the larger square to units whose pictures may reach beyond the upright one. The comparison
// leans on the order of InfantryAction: whatever is listed after Walk counts as sprawling.
// Selected units get the larger square too.
CellOffsets Infantry::CoveredCells() const {
    // A unit that has no action yet counts as one beyond walking.
    const bool large = Action == InfantryAction::None || Action > InfantryAction::Walk || Selected;
    return ::CoveredCells(large ? SprawlingSize : UprightSize, Coord);
}

void Infantry::DrawBody(int x, int y) {
    if (kind_->Image.empty()) return;
    // Without an action there would be no controls to look up, so the unit is shown as if Ready.
    const InfantryAction shown = Action == InfantryAction::None ? InfantryAction::Ready : Action;
    // The 32 facing frames shrink to eight groups. Frame 8, a quarter turn from frame 0, looks up
    // group 6, since the groups run the other way round.
    const int group = DirectionGroups[FrameOfFacing(BodyFacing.Current)];
    x += PictureShiftX;
    y += PictureShiftY;
    DrawWithEffects(kind_->Image, kind_->ActionControls[shown].FrameAt(AnimCounter.Stage, group), x, y);
    // The base class receives the shifted x and y, so what it draws moves along with the picture.
    CombatObject::DrawBody(x, y);
}

// Vandrek is asked about before the civilian flag, so he keeps his own voice however that flag is
// set. The lists are drawn from at each call, while civilians have one answer per sex.
void Infantry::VoiceSelect() {
    if (!SelectionVoice) return;
    if (Is(InfantryId::Vandrek)) {
        Speak(*this, AnyOf(VandrekSelected));
    } else if (kind_->Civilian) {
        Speak(*this, kind_->Female ? WomanYeah : ManYeah);
    } else {
        Speak(*this, Is(InfantryId::Zevo) ? AnyOf(CommandoSelected) : AnyOf(SoldierSelected));
    }
}

void Infantry::VoiceMove() {
    if (!SelectionVoice) return;
    if (Is(InfantryId::Vandrek)) {
        Speak(*this, AnyOf(VandrekMoves));
    } else if (kind_->Civilian) {
        Speak(*this, kind_->Female ? WomanOkay : ManOkay);
    } else {
        Speak(*this, Is(InfantryId::Zevo) ? AnyOf(CommandoMoves) : AnyOf(SoldierMoves));
    }
}

// Vandrek has no list of his own here: his answer goes by the civilian flag like anyone else's.
void Infantry::VoiceAttack() {
    if (!SelectionVoice) return;
    if (kind_->Civilian) {
        Speak(*this, kind_->Female ? WomanOkay : ManOkay);
    } else {
        Speak(*this, Is(InfantryId::Zevo) ? AnyOf(CommandoAttacks) : AnyOf(SoldierAttacks));
    }
}

InfantryAction Infantry::EitherCheer() {
    return TossCoin() ? InfantryAction::Cheer3 : InfantryAction::Cheer1;
}

// CheerDue stays set while the timer runs, the unit is prone or it has somewhere to go, so the
// cheer is put off and not lost. Clearing it first makes one request give one cheer.
void Infantry::CheerWhenDue() {
    if (!CheerDue || !CheerTimer.Expired() || Prone || IsValidTarget(NavTarget)) return;
    CheerDue = false;
    PlayAction(EitherCheer());
    if (Is(InfantryId::Zevo)) PlayEffectAt(AnyOf(CommandoCheers), Coord);
}

// One of eight directions, possibly the one already faced. SetBoth sets the current and the wanted
// facing together, so the unit snaps round without a turn to wait for.
void Infantry::FaceAnywhere() {
    BodyFacing.SetBoth(FacingOf(Turned(CompassDirection::North, RandomInSpan(0, 7))));
    FlagFootprint(Footprint::Redraw);
}

// Plays a small gesture on a unit that stands at ease, by way of DrawWhim. Mind the order of the
// tests: a RandomInSpan draw added, dropped or moved here shifts the shared sequence for
// everything drawn afterwards.
void Infantry::Fidget() {
    const bool atEase = Action == InfantryAction::Ready || Action == InfantryAction::Guard;
    if (Driving || Prone || !atEase || AttackAnimating) return;

    const bool restless = kind_->Panicky && !Owner->Human;
    // Too frightened to gesture: it moves off and no whim is drawn this time.
    if (restless && Fear > Anxious) {
        SpreadOut({}, true);
        return;
    }
    // There is no return after this, so the whim drawn next may replace the gesture. The kind is
    // tested first so that other units don't use up a shared draw.
    if (Is(InfantryId::C10) && RandomInSpan(0, 3) == 0) PlayAction(InfantryAction::Idle2);

    switch (DrawWhim()) {
        case Whim::Turn: FaceAnywhere(); break;
        case Whim::FirstGesture:
            PlayAction(InfantryAction::Idle1);
            FaceAnywhere();
            // A remark in about one of twenty first gestures, and then just for a Vandrek who is
            // unselected and in the player's sight. These conditions depend on who is watching, so
            // what follows from them must not draw from RandomInSpan.
            if (RandomBetween(1, 20) == 1 && Is(InfantryId::Vandrek) && !Selected && SeenByPlayer) {
                PlayEffectAt(AnyOf(VandrekMutters), Coord);
            }
            break;
        case Whim::SecondGesture:
            PlayAction(InfantryAction::Idle2);
            FaceAnywhere();
            // The draw comes last and happens for some players and not others, which is why it
            // uses RandomBetween.
            if (Is(InfantryId::Zevo) && !Selected && PlayerOwned && RandomBetween(0, 2) == 0) {
                PlayEffectAt(CommandoComeOn, Coord);
            }
            break;
        case Whim::Wander:
            // For a unit that isn't restless these 5 rolls in 56 do nothing, which leaves it 9
            // rolls in 56 that show something.
            if (restless) SpreadOut({}, true);
            break;
        case Whim::Cheer1: PlayAction(InfantryAction::Cheer1); break;
        case Whim::Cheer2: PlayAction(InfantryAction::Cheer2); break;
        case Whim::Cheer3: PlayAction(InfantryAction::Cheer3); break;
        case Whim::Cheer4: PlayAction(InfantryAction::Cheer4); break;
        case Whim::Nothing: break;
    }
}
