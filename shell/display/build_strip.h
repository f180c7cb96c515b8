// One of the side bar's two columns of things to build. It shows four of its entries at a time, and turns
// clicks on them into command events.
#pragma once

#include <array>
#include <vector>

#include "shell/ui/buttons.h"
#include "world/kinds/ids.h"

class BuildStrip;
class CombatKind;
class ProductionJob;
class Record;
class SpecialWeaponCharge;

struct BuildEntry {
    static constexpr int NoJob = -1;

    // Each is null for an entry that has none.
    const CombatKind* Kind() const;
    SpecialWeaponCharge* Charge() const;
    ProductionJob* Job() const;

    int Id = 0;  // the number of a kind or of a special weapon
    ClassId Type = ClassId::None;
    int JobSlot = NoJob;
};

class BuildIconButton final : public IdControl {
public:
    BuildIconButton(const BuildStrip& strip, int slot);

private:
    bool Action(InputFlags flags, KeyCode& key) override;

    const BuildStrip& strip_;
    int slot_;
};

enum class StripSide { Buildings, Units };

class BuildStrip {
public:
    static constexpr size_t Capacity = 25;
    static constexpr int VisibleSlots = 4;
    static constexpr int SlotWidth = 32;
    static constexpr int SlotHeight = 24;

    // The icons of both strips are clipped to this.
    static constexpr Rect IconWindow{248, 91, 80, 95};

    explicit BuildStrip(StripSide side);

    void InitOnce();
    static void LoadTheater(Theater theater);
    void Reset();
    void Fields(Record& record);

    // False when the strip is full or has the entry already.
    bool AddEntry(ClassId type, int id);

    // False when there is no such entry.
    bool AttachJob(ClassId type, int id, int jobSlot);

    void AbandonJob(int jobSlot);

    // Drops what can no longer be built. True when there was any.
    bool Recalc();

    // Negative is up. The steps are taken one after the other.
    void RequestScroll(int steps) { scrollRequests_ += steps; }

    // With each input: takes the scroll buttons' codes, and sees to what has been finished. True when the
    // strip must be drawn again.
    bool Process(KeyCode key);

    // Once a frame: moves a running scroll on, or starts the next one asked for. True when the strip must
    // be drawn again.
    bool Scroll();

    void FlagRedraw() { due_ = true; }
    void Draw(bool complete);

    const std::vector<BuildEntry>& Entries() const { return entries_; }
    int TopEntry() const { return top_; }

    // Null for an empty slot.
    const BuildEntry* EntryInSlot(int slot) const;
    Rect SlotArea(int slot) const {
        return {corner_.X, corner_.Y + slot * SlotHeight, SlotWidth, SlotHeight};
    }

    std::vector<UiControl*> Controls();
    bool IsButtonPressed() const { return upButton_.IsPressed() || downButton_.IsPressed(); }

private:
    int Count() const { return static_cast<int>(entries_.size()); }
    BuildEntry* Find(ClassId type, int id);
    void EntryFields(Record& record);
    void StartScroll();
    void ContinueScroll();
    bool WatchJobs();

    const StripSide side_;
    const Point corner_;
    ImageButton upButton_;
    ImageButton downButton_;
    std::array<BuildIconButton, VisibleSlots> iconButtons_;

    bool due_ = false;
    bool hasJobs_ = false;
    bool scrolling_ = false;
    bool scrollingDown_ = false;
    int top_ = 0;
    int scrollRequests_ = 0;
    int scrollOffset_ = 0;
    std::vector<BuildEntry> entries_;
};
