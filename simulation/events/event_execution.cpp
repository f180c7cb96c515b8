// Events come from packets and recordings, so nothing in them is trusted.
#include "graphics/language_text.h"
#include "media/music.h"
#include "media/speech.h"
#include "platform/machine.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/events/event_queue.h"
#include "simulation/game_frame.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "world/entities/mobile_unit.h"
#include "world/needs.h"

namespace {

constexpr int OrderBlinks = 7;
constexpr int OptionsMessageTicks = 1200;

// Each call moves the reader on by two bytes, so calls must stand in the order in which the
// payload was packed.
TargetRef TakeRef(ByteReader& payload) {
    return static_cast<TargetRef>(payload.U16());
}

// Null unless the object is still there, and the sender's to command.
CombatObject* OwnObject(const PlayerHouse& sender, TargetRef ref) {
    CombatObject* object = TargetRefToCombatObject(ref);
    return object && object->Active && object->Owner == &sender ? object : nullptr;
}

CombatObject* OwnFreeObject(const PlayerHouse& sender, TargetRef ref) {
    CombatObject* object = OwnObject(sender, ref);
    return object && !object->OffMap && !object->Tethered ? object : nullptr;
}

// A reference that is no valid target passes, since an order may have a destination and no target.
// One that claims to be an object but leads to none is refused.
bool CanBeAimedAt(TargetRef ref) {
    return !IsValidTarget(ref) || KindOf(ref) == TargetKind::Cell || TargetRefToObject(ref);
}

// An object that was lost while the order was on its way is forgotten, or the unit would follow whatever
// takes its slot next.
TargetRef UnlessLost(TargetRef ref) {
    // Only a reference to an object that is no longer active is replaced; cells and references
    // that lead to no object come back as they are, for CanBeAimedAt to judge.
    const MapEntity* object = TargetRefToObject(ref);
    return object && !object->Active ? TargetRef::None : ref;
}

// A structure takes up these three only when it is placed, sold or fired, each with tests of its own.
bool CanBeOrdered(MissionId mission) {
    return IsInRange(mission) && mission != MissionId::Construction && mission != MissionId::Selling &&
           mission != MissionId::Missile;
}

// The event carries no wish to join or to part: the present state decides, so sending it twice
// undoes it.
void ToggleAlliance(PlayerHouse& sender, uint32_t id) {
    const PlayerHouse* other = PlayerHouseById(IdFromIndex<HouseId>(static_cast<int>(id)));
    if (!other) return;
    if (sender.IsAllyOfHouse(other)) {
        sender.BreakAlliance(other->Id());
    } else {
        sender.FormAlliance(other->Id());
    }
}

// For the eye only, and different on each machine.
void BlinkGoalOfOrder(const CombatObject& object, TargetRef goal) {
    MapEntity* marked = TargetRefToObject(goal);
    if (!marked || !marked->Active) return;
    if (LocalHouse->IsAlliedWith(&object) || SpecialOptions.Has(Special::ShowOthersOrders)) {
        marked->Flash(OrderBlinks);
    }
}

void GiveMission(const PlayerHouse& sender, ByteReader& payload) {
    // All four values are read before anything is tested, in the order in which MakeMegaMission
    // packs them.
    CombatObject* object = OwnObject(sender, TakeRef(payload));
    const auto mission = static_cast<MissionId>(payload.I8());
    const TargetRef target = UnlessLost(TakeRef(payload));
    const TargetRef destination = UnlessLost(TakeRef(payload));
    if (!object || !CanBeOrdered(mission) || !CanBeAimedAt(target) || !CanBeAimedAt(destination)) return;

    // A tethered object keeps its radio contact; any other breaks it off before it takes up the
    // new order.
    if (!object->Tethered) object->SendRadioTo(Radio::OverAndOut);
    MobileUnit* unit = AsMobileUnit(object);
    if (unit && unit->ClassIdOf() != ClassId::AirUnit) unit->LeaveTeam();
    BlinkGoalOfOrder(*object, IsValidTarget(target) ? target : destination);

    object->QueueMission(mission);
    // For an area guard the target field holds the place to guard. It becomes both home and
    // destination, the unit is left with no target, and the event's own destination goes unused.
    if (unit && mission == MissionId::AreaGuard) {
        unit->HomeRef = target;
        unit->SetTarget(TargetRef::None);
        unit->SetDestination(target);
    } else {
        object->SetTarget(target);
        object->SetDestination(destination);
    }
}

// Target and destination are cleared before BecomeIdle, so that the object does not go idle with
// its old goals still set.
void Halt(const PlayerHouse& sender, TargetRef ref) {
    CombatObject* object = OwnFreeObject(sender, ref);
    if (!object) return;
    object->SetDestination(TargetRef::None);
    object->SetTarget(TargetRef::None);
    object->BecomeIdle(false);
}

void ScatterObject(const PlayerHouse& sender, TargetRef ref) {
    if (CombatObject* object = OwnFreeObject(sender, ref)) object->SpreadOut({}, true);
}

void TogglePrimary(const PlayerHouse& sender, TargetRef ref) {
    if (auto* factory = As<Structure>(OwnObject(sender, ref))) factory->TogglePrimary();
}

void ToggleRepair(const PlayerHouse& sender, TargetRef ref) {
    if (CombatObject* object = OwnObject(sender, ref)) object->Repair(Switch::Toggle);
}

// A cell reference stands for a piece of wall. A reference to another house's object matches
// neither branch and is ignored.
void SellObjectOrWall(PlayerHouse& sender, TargetRef ref) {
    if (CombatObject* object = OwnObject(sender, ref)) {
        object->Sell(Switch::Toggle);
    } else if (KindOf(ref) == TargetKind::Cell) {
        sender.SellWall(TargetRefToCell(ref));
    }
}

void SteerProduction(PlayerHouse& sender, CommandEventType type, ByteReader& payload) {
    // The four production events share one layout, a class byte and a 32-bit value. The value is
    // what to build for Produce and a cell for Place; Suspend and Abandon go by the class alone.
    const auto kindClass = static_cast<ClassId>(payload.U8());
    const int32_t value = payload.I32();
    if (!IsInRange(kindClass)) return;

    const auto cell = static_cast<CellNumber>(value);
    if (type == CommandEventType::Produce) sender.StartProduction(value, kindClass);
    if (type == CommandEventType::Suspend) sender.SuspendProduction(kindClass);
    if (type == CommandEventType::Abandon) sender.AbandonProduction(kindClass);
    // NoCell is passed on although it is not on the map; any other cell must be.
    if (type == CommandEventType::Place && (cell == NoCell || IsCellOnMap(cell))) {
        sender.PlaceProduced(cell, kindClass);
    }
}

void FireSpecialWeapon(PlayerHouse& sender, ByteReader& payload) {
    // All four bytes must be taken, or the cell would be read from the wrong place. Only the low
    // byte counts, so 257 is taken as 1, and the result is then tested for range.
    const auto weapon = static_cast<SpecialWeapon>(static_cast<uint8_t>(payload.U32()));
    const CellNumber cell = payload.I16();
    if (weapon == SpecialWeapon::None || !IsInRange(weapon) || !IsCellOnMap(cell)) return;
    sender.FireSpecialWeapon(cell, weapon);
}

// An event may only show something. Otherwise a forged one would fire any weapon for nothing, or lift the
// shroud with a flare.
bool IsOnlyForShow(EffectId id) {
    const EffectAnimKind& kind = EffectAnimKinds[id];
    if (id == EffectId::AtomSfx || id == EffectId::IonSfx || id == EffectId::Smokland) return false;
    if (kind.FireDamage > 0 || kind.Flames || kind.Scorches || kind.Craters) return false;
    // The whole chain is judged, as each effect starts the next: a harmless one that leads to one
    // with craters is refused.
    return kind.ChainTo == EffectId::None || IsOnlyForShow(kind.ChainTo);
}

// The effect takes a slot on every machine, even where it is not drawn.
void ShowEffect(ByteReader& payload) {
    const auto kind = static_cast<EffectId>(payload.I8());
    const auto viewer = static_cast<HouseId>(payload.I8());
    const Coordinate where{payload.U32()};
    if (!IsInRange(kind) || !IsOnlyForShow(kind) || where.IsOffMap()) return;

    EffectAnim* effect = StartEffect(kind, where);
    // An effect is private when it names a viewer and players may not see each other's orders. It
    // is then hidden on all machines but the viewer's.
    const bool isPrivate = viewer != HouseId::None && !SpecialOptions.Has(Special::ShowOthersOrders);
    if (effect && isPrivate && viewer != LocalHouse->Id()) effect->MakeInvisible();
}

void SetGameSpeed(uint32_t speed) {
    // The value is unsigned, so this one test covers both ends of the range. A value beyond it
    // leaves the speed as it was.
    if (speed <= PlaySettings::SlowestSpeed) CurrentPlaySettings().GameSpeed = static_cast<int>(speed);
}

void SetSpecialOptions(const PlayerHouse& sender, uint32_t options) {
    // The whole set is replaced, so an option whose bit is missing from the event is switched off.
    SpecialOptions = Flags<Special>::FromBits(options);
    PostPlayerMessage(FormatText(Text::OptionsChanged, sender.Name), sender.ColourIndex, OptionsMessageTicks);
    WorldMap.RequestRedraw(Redraw::Partial);
}

// With no delay, every machine would wait for the others for ever.
void SetFrameDelay(int delay) {
    if (delay > 0) FrameDelay = delay;
}

void LeaveGame() {
    ThemeMusic.QueueTheme(ThemeId::None);
    // Speech is cancelled before the closing line is requested; the other way round, that line
    // would be cancelled too.
    CancelSpeech();
    RequestSpeech(SpeechId::BattleControlEnded);
    // The game stands still in this loop until the line has been spoken, so the network must be
    // polled from here.
    while (IsSpeechActive()) {
        PollNetwork();
        platform::Idle();
    }
    GameInProgress = false;
}

}  // namespace

void ExecuteCommandEvent(const CommandEvent& event) {
    PlayerHouse* house = PlayerHouseById(event.SenderHouse);
    // The house number comes from the event and may name a house that is not in the game; such an
    // event does nothing.
    if (!house) return;
    PlayerHouse& sender = *house;
    ByteReader payload(event.Payload);

    using enum CommandEventType;
    // Each case takes from the payload what the maker for its type put there. The handlers test
    // the values themselves, so a new case must bring its own tests.
    switch (event.Type) {
        case Ally: ToggleAlliance(sender, payload.U32()); break;
        case MegaMission: GiveMission(sender, payload); break;
        case Idle: Halt(sender, TakeRef(payload)); break;
        case Scatter: ScatterObject(sender, TakeRef(payload)); break;
        case Primary: TogglePrimary(sender, TakeRef(payload)); break;
        case Repair: ToggleRepair(sender, TakeRef(payload)); break;
        case Sell: SellObjectOrWall(sender, TakeRef(payload)); break;
        case Destruct: sender.BeginSelfDestruct(); break;
        case Produce:
        case Suspend:
        case Abandon:
        case Place: SteerProduction(sender, event.Type, payload); break;
        case SpecialPlace: FireSpecialWeapon(sender, payload); break;
        case Animation: ShowEffect(payload); break;
        case Options: DialogRequest = RequestedDialog::Options; break;
        case GameSpeed: SetGameSpeed(payload.U32()); break;
        case Special: SetSpecialOptions(sender, payload.U32()); break;
        // The delay is the last of the seven payload bytes, behind the checksum and the event
        // count, so it is read through Report.
        case ResponseTime: SetFrameDelay(event.Report().Delay); break;
        case Exit: LeaveGame(); break;
        // Types without a case, among them FrameSync and FrameInfo, and type bytes outside the
        // enumeration end here without effect.
        default: break;
    }
}
