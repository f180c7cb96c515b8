// The level of the map display that shows the side bar: the repair, sell and map buttons, and the two
// strips through which the player produces.
#pragma once

#include "shell/display/build_strip.h"
#include "shell/display/power_gauge_layer.h"

// Keeps the cursor plain and the help away between the side bar's other controls.
class StripAreaButton final : public UiControl {
public:
    StripAreaButton();

private:
    bool Action(InputFlags flags, KeyCode& key) override;
};

class SidebarLayer : public PowerGaugeLayer {
public:
    SidebarLayer();

    void InitOnce() override;
    void ResetForScenario() override;
    void InitInput() override;
    void LoadTheater(Theater theater) override;
    void Fields(SavedRecord& record) override;
    void HandleInput(KeyCode& key, int x, int y) override;
    void Animate() override;
    void Draw(bool complete) override;
    void FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) override;

    // Shows or hides the side bar, except during a playback. Gives whether it was shown.
    bool Activate(Switch mode);
    bool IsSidebarShown() const final { return shown_; }

    // Both are false when the strip refuses.
    bool AddBuildable(ClassId type, int id);
    bool AttachProductionJob(ClassId type, int id, int jobSlot);

    void AbandonProduction(ClassId type, int jobSlot);

    // Drops what can no longer be built.
    void Recalc();

    BuildStrip& StripFor(ClassId type);
    void FlagStripRedraw(BuildStrip& strip);
    void FlagSidebarRedraw();

private:
    void EnableMapButton(bool enabled) final { mapButton_.SetEnabled(enabled); }
    std::vector<UiControl*> Controls();
    void SetShown(bool shown);
    void SetBuildingOwned(bool owned);
    void HandleSidebarKey(KeyCode& key);
    void ShowButtonPresses();

    std::array<BuildStrip, 2> strips_{BuildStrip(StripSide::Buildings), BuildStrip(StripSide::Units)};
    bool shown_ = false;
    bool sidebarDue_ = true;
    bool buildingOwned_ = false;

    CaptionButton repairButton_;
    CaptionButton sellButton_;
    CaptionButton mapButton_;
    StripAreaButton stripArea_;
    bool buttonPressed_ = false;
};
