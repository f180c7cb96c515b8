// The level of the map display that shows the power gauge: a column for the player's output, and a marker
// for the drain.
#pragma once

#include "shell/display/radar_layer.h"

class PowerGaugeLayer;

class PowerGaugeButton final : public UiControl {
public:
    explicit PowerGaugeButton(PowerGaugeLayer& gauge);

private:
    bool Action(InputFlags flags, KeyCode& key) override;

    PowerGaugeLayer& gauge_;
};

// A height that glides to its target by a pixel a frame, and settles with a bounce.
struct PowerReading {
    // Once a frame. True when there is something new to draw.
    bool Follow(int power);
    int DrawnHeight() const;
    bool IsSound() const;

    int LastSeen = -1;
    int Target = 0;
    int Shown = 0;
    int Bounce = 0;
    int Direction = 0;
};

class PowerGaugeLayer : public RadarLayer {
public:
    static constexpr int FullHeight = 108;

    // In pixels. Each hundred takes a sixth of the room that is left.
    static int PowerToHeight(int power);

    void InitOnce() override;
    void ResetForScenario() override;
    void Fields(SavedRecord& record) override;
    void Animate() override;
    void Draw(bool complete) override;
    void FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) override;

    void FlagPowerGauge();

protected:
    PowerGaugeButton gaugeButton_{*this};

private:
    void DrawGauge() const;

    bool gaugeDue_ = false;
    PowerReading drain_;
    PowerReading output_;
    Bytes markerShape_;
};
