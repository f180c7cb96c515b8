// The level of the map display that shows the radar: the whole map at a pixel a cell, a part of it at
// three, or the list of players.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "shell/display/tactical_display.h"

class RadarLayer;

class RadarButton final : public UiControl {
public:
    explicit RadarButton(RadarLayer& radar);

private:
    bool Action(InputFlags flags, KeyCode& key) override;
    void Steer(InputFlags flags, CellNumber cell);
    void GiveOrders(InputFlags flags, CellNumber cell);

    RadarLayer& radar_;
};

// Which cells the radar shows, and where.
struct RadarGeometry {
    static constexpr Rect Area{244, 8, 72, 69};
    static constexpr int ZoomedCellPixels = 3;

    int PixelsPerCell() const { return Zoomed ? ZoomedCellPixels : 1; }

    // In pixels from the corner of Area.
    Rect MapArea() const { return {Margin.X, Margin.Y, Columns * PixelsPerCell(), Rows * PixelsPerCell()}; }

    // In pixels from the corner of MapArea.
    Point PixelOf(CellNumber cell) const {
        return {(ColumnOf(cell) - Origin.X) * PixelsPerCell(), (RowOf(cell) - Origin.Y) * PixelsPerCell()};
    }

    void FitTo(const MapWindow& window);
    void CentreOn(CellNumber cell, const MapWindow& window);

    // All but Zoomed.
    void Fields(Record& record);

    bool Zoomed = false;
    Point Origin;  // the column and the row at the top left
    CellNumber OriginCell = NoCell;
    Point Margin;
    int Columns = 0;
    int Rows = 0;
};

class RadarLayer : public TacticalDisplay {
public:
    // The frames of the radar's cover: it opens over those up to OpenFrame, and closes over the rest.
    static constexpr int UnusedFrame = 0;
    static constexpr int OpenFrame = 22;
    static constexpr int ClosedFrame = 41;

    void ResetForScenario() override;
    void Fields(SavedRecord& record) override;
    void HandleInput(KeyCode& key, int x, int y) override;
    void Animate() override;
    void Draw(bool complete) override;
    bool RevealCell(CellNumber cell, PlayerHouse* house) override;
    CellNumber CellAtPixel(int x, int y) override;
    void SetMapWindow(const MapWindow& window) override;
    void SetViewPosition(Coordinate topLeft) override;
    void FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) override;

    // The radar and the power gauge come and go with the side bar.
    virtual bool IsSidebarShown() const = 0;

    // Gives whether the radar was on.
    bool SetActivation(RadarRequest request);
    bool IsRadarOn() const { return on_; }
    bool HasRadarBeenOn() const { return hasBeenOn_; }

    // Redraws it all, with or without the list of players in place of the map.
    void FlagFullRedraw(bool playerList);
    bool IsPlayerListShown() const { return playerListShown_; }

    void FlagCell(CellNumber cell);
    void ToggleZoom(CellNumber centre);
    void CentreOn(CellNumber cell);
    const RadarGeometry& Geometry() const { return geometry_; }
    bool IsCellOnRadar(int cell) const;

    // For a pixel of the screen: nothing unless the working radar is there, and NoCell in its margin.
    std::optional<CellNumber> PixelToCell(int x, int y) const;

    // Makes the marks of the view's corners close in on their place.
    void StartPulse() { pulse_ = FirstPulse; }

protected:
    virtual void EnableMapButton(bool enabled) = 0;

    // What the side bar's map button does.
    void ShowNextRadarPage();

    RadarButton radarButton_{*this};

private:
    static constexpr int FirstPulse = 4;
    static constexpr size_t ReplotLimit = 200;

    struct ViewBox {
        CellNumber Cell = NoCell;
        int Pulse = 0;

        bool operator==(const ViewBox&) const = default;
    };

    bool IsMapShown() const { return on_ && IsSidebarShown(); }
    bool IsSwitching() const { return switchingOn_ || switchingOff_; }
    void FlagRadar();
    void BeginSwitchingOn();
    void BeginSwitchingOff();
    void SwitchAtOnce(bool on);
    void MoveCover();
    void StateFields(Record& record);
    void ReplotFields(Record& record);

    void DrawWholeMap();
    void DrawFlaggedCells();
    void CollectFlaggedCells();
    void PlotCell(CellNumber cell);
    void DrawViewBox(bool force);
    void MarkViewBoxCells(bool covered);
    void DrawAnimationFrame();
    void DrawPlayerList() const;
    void Pulse();

    bool radarDue_ = false;
    bool fullDrawDue_ = false;
    bool hasBeenOn_ = false;
    bool on_ = false;
    bool switchingOn_ = false;
    bool switchingOff_ = false;
    bool playerListShown_ = false;
    int pulse_ = 0;
    int frame_ = UnusedFrame;
    RadarGeometry geometry_;
    std::vector<CellNumber> replotList_;
    ViewBox drawnBox_;
};

// A tile as the zoomed radar shows it, row by row; nothing for a tile that the set does not have.
std::optional<std::array<uint8_t, 9>> SampleRadarIconPixels(Bytes iconSet, int icon);
