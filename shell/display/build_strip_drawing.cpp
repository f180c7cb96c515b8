/*
 * Draws a strip from pictures that both strips share. InitOnce must have fetched the shapes and
 * LoadTheater the clock's translucency table before Draw is of use. Draw clears the background and
 * hands each slot's entry to DrawEntry, which picks a weapon, a product or the empty picture and
 * lays clock and pips over it. Positions are relative to IconWindow.
 */
#include "core/archive.h"
#include "core/archive_file.h"
#include "graphics/drawing.h"
#include "shell/display/build_strip.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/production_job.h"
#include "world/entities/combat_object.h"
#include "world/kinds/structure_kind.h"
#include "world/map/object_shape.h"

namespace {

constexpr int BusyFrame = 0;  // of the clock; the stages follow
constexpr int ReadyPip = 3;
constexpr int OnHoldPip = 4;

// Shared by both strips.
struct {
    Bytes EmptySlot;
    Bytes Clock;
    EnumArray<SpecialWeapon, Bytes> SpecialIcons;
    TranslucencyTable<1> ClockTable;
    Theater ClockTheater = Theater::None;
} Pictures;

// An empty remap means that the icon keeps its own colours.
void DrawIcon(Bytes shape, Point at, Bytes remap = {}) {
    DrawObjectShape(shape, 0, at.X, at.Y, remap.empty() ? ShapeStyle::Plain : ShapeStyle::Remapped, remap, {},
                    WindowId::SideBar);
}

void DrawPip(int frame, Point at) {
    DrawObjectShape(PipShapes, frame, at.X + 17, at.Y + 20, ShapeStyle::Centred, {}, {}, WindowId::SideBar);
}

// The colours that the thing will have on the map.
Bytes IconRemap(const BuildEntry& entry) {
    switch (entry.Kind()->ClassIdOf()) {
        case ClassId::VehicleKind: {
            const auto vehicle = static_cast<VehicleId>(entry.Id);
            return LocalHouse->ColourRemap(vehicle != VehicleId::Harv && vehicle != VehicleId::Mcv, false);
        }
        case ClassId::AircraftKind: return LocalHouse->ColourRemap(true, false);
        case ClassId::StructureKind:
            // Walls get no remap, unlike other structures.
            if (StructureKinds[static_cast<StructureId>(entry.Id)].Wall) return {};
            return LocalHouse->ColourRemap(false, false);
        default: return {};
    }
}

void DrawClock(int frame, Point at) {
    DrawObjectShape(Pictures.Clock, frame, at.X, at.Y, ShapeStyle::Translucent, {}, Pictures.ClockTable,
                    WindowId::SideBar);
}

void DrawProduct(const BuildEntry& entry, Point at) {
    DrawIcon(entry.Kind()->BuildIcon(), at, IconRemap(entry));
    const ProductionJob* job = entry.Job();
    if (!job) {
        // While the house is at work on something else of this type, the icon shows the busy
        // frame, matching the refusal in GoAhead.
        if (LocalHouse->JobFor(entry.Type)) DrawClock(BusyFrame, at);
    } else if (job->IsComplete()) {
        DrawPip(ReadyPip, at);
    } else {
        // Frame 0 is the busy one, so stage 0 is frame 1. A job on hold keeps its clock and gets a
        // pip as well.
        DrawClock(job->Stage() + 1, at);
        if (!job->IsRunning()) DrawPip(OnHoldPip, at);
    }
}

// A null entry is allowed and gives the empty slot.
void DrawEntry(const BuildEntry* entry, Point at) {
    if (const SpecialWeaponCharge* charge = entry ? entry->Charge() : nullptr) {
        DrawIcon(Pictures.SpecialIcons[static_cast<SpecialWeapon>(entry->Id)], at);
        charge->Ready ? DrawPip(ReadyPip, at) : DrawClock(charge->Stage() + 1, at);
    } else if (entry && entry->Kind()) {
        DrawProduct(*entry, at);
    } else {
        DrawIcon(Pictures.EmptySlot, at);
    }
}

}  // namespace

void BuildStrip::InitOnce() {
    upButton_.SetShape(CachedFileData("STRIPUP.SHP"));
    downButton_.SetShape(CachedFileData("STRIPDN.SHP"));
    Pictures.EmptySlot = CachedFileData("STRIP.SHP");
    Pictures.Clock = CachedFileData("CLOCK.SHP");
    Pictures.SpecialIcons[SpecialWeapon::IonCannon] = CachedFileData("IONICON.SHP");
    Pictures.SpecialIcons[SpecialWeapon::NuclearMissile] = CachedFileData("ATOMICON.SHP");
    Pictures.SpecialIcons[SpecialWeapon::Airstrike] = CachedFileData("BOMBICON.SHP");
}

// The table is read again only when the theater changes, so calling this repeatedly costs nothing.
void BuildStrip::LoadTheater(Theater theater) {
    if (std::exchange(Pictures.ClockTheater, theater) != theater) {
        ArchiveFile(RemapFileName("CLOCK", theater)).Read(Pictures.ClockTable);
    }
}

void BuildStrip::Draw(bool complete) {
    // The exchange comes first so that due_ is cleared even when a complete drawing is forced.
    if (!std::exchange(due_, false) && !complete) return;
    FillBox(*DrawPage, corner_.X + 1, corner_.Y + 1, corner_.X + SlotWidth + 3, ScreenHeight - 2,
            LightGreyColour);
    upButton_.Draw(true);
    downButton_.Draw(true);

    // With 8 pixels of the top entry left, the offset is 8 and all icons are drawn 16 higher. A
    // fifth one then fills the gap at the bottom.
    const int lift = scrolling_ ? SlotHeight - scrollOffset_ : 0;
    for (int slot = 0; slot < VisibleSlots + (scrolling_ ? 1 : 0); ++slot) {
        const Rect area = SlotArea(slot);
        // In the left column slot 0 lands at 2, -1 when nothing scrolls.
        DrawEntry(EntryInSlot(slot), {area.X + 2 - IconWindow.X, area.Y - lift - IconWindow.Y});
    }
}
