/*
 * Keeps a column's entries, saves and restores them, scrolls them and answers clicks on their
 * icons. A click goes from the icon button through the entry in its slot to GoAhead, HoldBack or
 * Aim, which queue command events or put the map into placement or targeting. AttachJob and
 * AbandonJob tie entries to production job slots, and WatchJobs polls those jobs and sends
 * finished products out. Scroll requests are only counted when made; Scroll works them off one
 * entry at a time.
 */
#include "shell/display/build_strip.h"

#include <algorithm>

#include "core/record.h"
#include "media/speech.h"
#include "shell/display/map_display.h"
#include "simulation/events/event_queue.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/production_job.h"
#include "simulation/structures/structure.h"
#include "world/selection.h"

namespace {

// The strip's side is added to the scroll numbers, so one column uses 200 and 210 and the other
// 201 and 211. All icons share 220, since they act on a click themselves.
enum ControlId { ScrollUp = 200, ScrollDown = 210, Icon = 220 };

constexpr int ScrollButtonsY = 97;
constexpr int ScrollSpeed = 8;  // pixels a frame
// Four bytes of id, one of type and four of job slot, as EntryFields passes them.
constexpr size_t StoredEntrySize = 9;

// Far more than anyone can click ahead of the scrolling.
constexpr int MostScrollRequests = 1 << 16;

// Both bounds are shut out, because ids that pass are used as indices without another check.
constexpr bool IsSpecialWeaponId(int id) {
    return id > ToInt(SpecialWeapon::None) && id < ToInt(SpecialWeapon::Count);
}

void Post(CommandEventType event, ClassId type, int value) {
    OutgoingEventQueue.Add(CommandEvent::MakeWithKind(event, type, value));
}

// The spoken answer is requested with the click and does not wait for the event to be carried out.
void Order(CommandEventType event, const BuildEntry& entry, SpeechId answer) {
    RequestSpeech(answer);
    Post(event, entry.Type, entry.Id);
}

// A building waits for the player; everything else leaves its factory by itself.
void Deliver(const CombatObject& product) {
    const ClassId type = product.ClassIdOf();
    if (type != ClassId::Structure) Post(CommandEventType::Place, type, NoCell);
    RequestSpeech(type == ClassId::Infantry ? SpeechId::UnitReady : SpeechId::ConstructionComplete);
}

// A special weapon counts as soon as it is present, charged or not. A product needs a factory that
// the local house can build it in.
bool IsOnOffer(const BuildEntry& entry) {
    if (const SpecialWeaponCharge* charge = entry.Charge()) return charge->Present;
    return entry.Kind() && entry.Kind()->FindFactory(LocalHouse->Id(), true, true);
}

// A finished job without an object leads straight to aiming the ion cannon. A building goes to
// placement by the player, other products are sent out, and with no factory to leave from the job
// is abandoned.
void TakeFinished(const BuildEntry& entry, const ProductionJob& job) {
    CombatObject* product = job.ObjectInProduction();
    if (!product) return MapDisplay.SetTargeting(SpecialWeapon::IonCannon);

    Structure* factory = product->FindFactory(true, false);
    if (!factory) {
        Order(CommandEventType::Abandon, entry, SpeechId::FactoryBusy);
    } else if (auto* building = As<Structure>(product)) {
        LocalHouse->BeginPlacement(building, factory);
    } else {
        Post(CommandEventType::Place, entry.Type, NoCell);
    }
}

void GoAhead(const BuildEntry& entry) {
    const ProductionJob* job = entry.Job();
    // Busy means that this entry's job is running, or that it has none while the house has another
    // job of the same type. A job on hold passes both tests and is sent Produce again.
    if (job ? job->IsRunning() : LocalHouse->JobFor(entry.Type) != nullptr) {
        RequestSpeech(SpeechId::FactoryBusy);
    } else if (job && job->IsComplete()) {
        TakeFinished(entry, *job);
    } else {
        Order(CommandEventType::Produce, entry, SpeechId::Building);
    }
}

// The first right click suspends a running job and the next abandons it. A complete job is no
// longer running, so one click abandons it. A pending placement is cleared first in either case.
void HoldBack(const BuildEntry& entry) {
    const ProductionJob* job = entry.Job();
    if (!job) return;
    if (MapDisplay.PendingObject()) MapDisplay.ClearPlacement();
    if (job->IsRunning()) {
        Order(CommandEventType::Suspend, entry, SpeechId::OnHold);
    } else {
        Order(CommandEventType::Abandon, entry, SpeechId::Cancelled);
    }
}

void Aim(const BuildEntry& entry) {
    if (!entry.Charge()->Ready) return entry.Charge()->SpeakStatus();
    MapDisplay.SetTargeting(static_cast<SpecialWeapon>(entry.Id));
    DeselectAll();
    RequestSpeech(SpeechId::SelectTarget);
}

}  // namespace

const CombatKind* BuildEntry::Kind() const {
    return KindFromIdAndIndex(Type, Id);
}

// The id is checked before the cast, so callers may use the Id of an entry with a charge as an
// index.
SpecialWeaponCharge* BuildEntry::Charge() const {
    if (Type != ClassId::SpecialWeapon || !IsSpecialWeaponId(Id)) return nullptr;
    return &LocalHouse->ChargeOf(static_cast<SpecialWeapon>(Id));
}

// A slot number can outlast its job, so an inactive job counts as none.
ProductionJob* BuildEntry::Job() const {
    ProductionJob* job = ProductionJobPool.SlotPointer(JobSlot);
    return job && job->Active ? job : nullptr;
}

BuildIconButton::BuildIconButton(const BuildStrip& strip, int slot)
    : IdControl(Icon, strip.SlotArea(slot),
                {InputEvent::LeftPress, InputEvent::LeftUp, InputEvent::RightPress}),
      strip_(strip),
      slot_(slot) {}

bool BuildIconButton::Action(InputFlags flags, KeyCode& key) {
    const HelpRequest help{.Anchor = Point{Area.X, Area.Y}, .Colour = DialogTextColour, .Immediate = true};
    const BuildEntry* entry = strip_.EntryInSlot(slot_);
    MapDisplay.SetDefaultCursor(CursorKind::Normal);

    if (entry && entry->Charge()) {
        // Ids start at 1 here and the texts at 0, so id 1 reads element 0.
        if (flags.Has(InputEvent::LeftUp)) MapDisplay.ShowHelpText(SpecialWeaponTexts[entry->Id - 1], help);
        if (flags.Has(InputEvent::RightPress)) MapDisplay.SetTargeting(SpecialWeapon::None);
        if (flags.Has(InputEvent::LeftPress)) Aim(*entry);
    } else if (entry && entry->Kind()) {
        if (flags.Has(InputEvent::LeftUp)) {
            MapDisplay.ShowHelpText(entry->Kind()->GetFullNameTextId(), help);
            MapDisplay.SetCost(entry->Kind()->Cost());
        }
        if (flags.Has(InputEvent::RightPress)) HoldBack(*entry);
        if (flags.Has(InputEvent::LeftPress)) GoAhead(*entry);
    } else {
        MapDisplay.ShowHelpText(Text::None);
    }

    // LeftUp has served its purpose with the help text and is kept from the base control.
    flags.Clear(InputEvent::LeftUp);
    IdControl::Action(flags, key);
    return true;
}

// The buttons are placed from corner_, which must therefore be declared before them. Each icon
// button keeps a reference to this strip, so a copied strip would have buttons that still look at
// the first one.
BuildStrip::BuildStrip(StripSide side)
    : side_(side),
      corner_{side == StripSide::Buildings ? 248 : 283, 90},
      upButton_(ScrollUp + ToInt(side), {}, corner_.X + 2, corner_.Y + ScrollButtonsY),
      downButton_(ScrollDown + ToInt(side), {}, corner_.X + 18, corner_.Y + ScrollButtonsY),
      iconButtons_{{{*this, 0}, {*this, 1}, {*this, 2}, {*this, 3}}} {}

void BuildStrip::Reset() {
    entries_.clear();
    hasJobs_ = scrolling_ = scrollingDown_ = false;
    top_ = scrollRequests_ = scrollOffset_ = 0;
}

std::vector<UiControl*> BuildStrip::Controls() {
    std::vector<UiControl*> controls = {&upButton_, &downButton_};
    for (BuildIconButton& button : iconButtons_) controls.push_back(&button);
    return controls;
}

void BuildStrip::Fields(Record& record) {
    // Nothing ever makes an entry flash, and a strip's place is fixed.
    int flashingEntry = -1;
    Point corner = corner_;
    int side = ToInt(side_);
    record.Unused(4);
    record.I32(corner.X);
    record.I32(corner.Y);
    record.I32(side);
    record.Bits32({&due_, &hasJobs_, &scrollingDown_, &scrolling_});
    record.I32(flashingEntry);
    record.I32(top_);
    record.I32(scrollRequests_);
    record.I32(scrollOffset_);
    EntryFields(record);

    // This needs the entries read first, as Count() sets the limit: with 6 entries the top may be
    // 0 to 2.
    record.Require(top_ >= 0 && top_ <= std::max(Count() - VisibleSlots, 0));
    record.Require(scrollRequests_ > -MostScrollRequests && scrollRequests_ < MostScrollRequests);
    record.Require(scrollOffset_ >= 0 && scrollOffset_ <= SlotHeight);
    // A record that fails leaves an empty strip and not a half-read one.
    if (!record.Ok()) Reset();
}

void BuildStrip::EntryFields(Record& record) {
    size_t count = entries_.size();
    record.U32(count);
    // The count is checked before the resize, so a damaged one cannot demand a huge list.
    record.Require(count <= Capacity);
    if (!record.Ok()) return;
    entries_.resize(count);
    for (BuildEntry& entry : entries_) {
        record.I32(entry.Id);
        record.Enum8(entry.Type);
        record.I32(entry.JobSlot);
        record.Require(entry.Type == ClassId::SpecialWeapon ? IsSpecialWeaponId(entry.Id)
                                                            : entry.Kind() != nullptr);
        record.Require(entry.JobSlot == BuildEntry::NoJob || ProductionJobPool.SlotPointer(entry.JobSlot));
    }
    // Pads the record to one size for any count: 10 entries leave 15 * 9 = 135 bytes.
    record.Unused((Capacity - count) * StoredEntrySize);
}

// The slot may be VisibleSlots itself, for the fifth icon seen while scrolling. The pointer holds
// only until entries are added or dropped.
const BuildEntry* BuildStrip::EntryInSlot(int slot) const {
    return top_ + slot < Count() ? &entries_[top_ + slot] : nullptr;
}

BuildEntry* BuildStrip::Find(ClassId type, int id) {
    const auto found = std::ranges::find_if(
        entries_, [&](const BuildEntry& entry) { return entry.Type == type && entry.Id == id; });
    return found == entries_.end() ? nullptr : &*found;
}

bool BuildStrip::AddEntry(ClassId type, int id) {
    if (entries_.size() == Capacity || Find(type, id)) return false;
    if (SetupNesting == 0 && type != ClassId::SpecialWeapon) RequestSpeech(SpeechId::NewOptions);
    entries_.push_back({.Id = id, .Type = type});
    due_ = true;
    return true;
}

bool BuildStrip::AttachJob(ClassId type, int id, int jobSlot) {
    BuildEntry* entry = Find(type, id);
    if (!entry) return false;
    entry->JobSlot = jobSlot;
    hasJobs_ = true;
    return true;
}

void BuildStrip::AbandonJob(int jobSlot) {
    for (BuildEntry& entry : entries_) {
        if (entry.JobSlot != jobSlot) continue;
        // The job is found through JobSlot, so it must be abandoned before the slot is cleared.
        if (ProductionJob* job = entry.Job()) job->Abandon();
        entry.JobSlot = BuildEntry::NoJob;
    }
    hasJobs_ = std::ranges::any_of(entries_, [](const BuildEntry& entry) { return entry.Job() != nullptr; });
}

bool BuildStrip::Recalc() {
    const size_t dropped = std::erase_if(entries_, [](const BuildEntry& entry) {
        if (IsOnOffer(entry)) return false;

        // Without its icon the job could neither be delivered nor cancelled, and would block its factory.
        if (entry.Job()) Post(CommandEventType::Abandon, entry.Type, entry.Id);
        return true;
    });
    if (dropped == 0) return false;
    // The old top could now lie beyond the shorter list, so the view goes back to the start and a
    // running scroll ends.
    top_ = scrollOffset_ = 0;
    scrolling_ = false;
    due_ = true;
    return true;
}

bool BuildStrip::Process(KeyCode key) {
    if (ButtonId(key) == upButton_.GetId()) RequestScroll(-1);
    if (ButtonId(key) == downButton_.GetId()) RequestScroll(1);
    return hasJobs_ && WatchJobs();
}

bool BuildStrip::Scroll() {
    if (!scrolling_ && scrollRequests_ != 0) StartScroll();
    if (!scrolling_) return false;
    ContinueScroll();
    return true;
}

// While it scrolls, either way, the top entry is the one that is partly hidden.
void BuildStrip::StartScroll() {
    scrollingDown_ = scrollRequests_ > 0;
    scrolling_ = Count() > VisibleSlots && (scrollingDown_ ? top_ + VisibleSlots < Count() : top_ > 0);
    if (!scrolling_) {
        // At the end of the list the remaining requests are dropped too, or they would move the
        // strip later when entries are added.
        scrollRequests_ = 0;
    } else if (scrollingDown_) {
        --scrollRequests_;
        scrollOffset_ = SlotHeight;
    } else {
        ++scrollRequests_;
        // Going up, the entry above becomes the top at once and slides in; going down, top_
        // changes only when the old top has slid out.
        --top_;
        scrollOffset_ = 0;
    }
}

// A step takes three frames: the offset runs 24, 16, 8, 0 going down and 0, 8, 16, 24 going up.
void BuildStrip::ContinueScroll() {
    scrollOffset_ += scrollingDown_ ? -ScrollSpeed : ScrollSpeed;
    if (scrollOffset_ > 0 && scrollOffset_ < SlotHeight) return;
    scrolling_ = false;
    scrollOffset_ = 0;
    if (scrollingDown_) ++top_;
}

bool BuildStrip::WatchJobs() {
    bool updated = false;
    for (const BuildEntry& entry : entries_) {
        ProductionJob* job = entry.Job();
        // The flag is taken before completion is looked at, so a finished product is delivered
        // only in a pass where its job reports an update.
        if (!job || !job->TakeUpdateFlag()) continue;
        updated = true;
        if (job->IsComplete() && job->ObjectInProduction()) Deliver(*job->ObjectInProduction());
    }
    return updated;
}
