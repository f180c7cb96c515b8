/*
 * Shows the losses of a mission in two styles: bars that grow for the first side, and for the
 * second side runners who fall and a building that collapses. Each entry point types its headings
 * and labels, then animates step by step on VideoPage, with the counts scaled by Share so that
 * they climb along with the picture. Both use the same row pitch, so labels, bars and counts stay
 * in line. A key is only peeked at here, so one press hurries everything after it.
 */
#include "shell/screens/loss_displays.h"

#include <algorithm>
#include <array>

#include "core/archive.h"
#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "graphics/shape_set.h"
#include "graphics/video_mode.h"
#include "media/effects.h"
#include "shell/screens/score_effects.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/map/theater_data.h"

namespace {

using Losses = MissionTally::Losses;

constexpr int RowPitch = 12;
constexpr int BeepLevel = 110;
constexpr int FacingEast = 6;

struct Sounds {
    StageSample Heading{"SFX4.AUD"};
    StageSample Beep{"BEEPY6.AUD"};
};

// A key hurries the display.
void WaitUnlessHurried(int ticks) {
    // The key stays in the queue, so later calls find it too and skip their waits as well.
    if (!PeekKey()) WaitScoreFrames(ticks);
}

// Rounds down, and gives exactly count when part equals whole: Share(20, 60, 119) is 10. The
// product is made in 64 bits so that a large count can't overflow. A whole of 0, as when nobody
// was lost, gives 0 instead of a division by zero.
int Share(int64_t count, int part, int whole) {
    return whole == 0 ? 0 : static_cast<int>(count * part / whole);
}

void PrintCount(int count, Point at) {
    PrintFigure(std::to_string(count), at);
}

void TypeSideLabels(Point at) {
    TypeText(Text::ScoreFirstSide, at, Ink::Yellow);
    TypeText(Text::ScoreSecondSide, {at.X, at.Y + RowPitch}, Ink::Red);
}

// Frame n of the shape is the bar at length n, so drawing frames 1 to length in one place makes it
// grow.
void GrowBar(std::string_view shapeFile, int count, int length, int y, const Sounds& sounds) {
    constexpr int BarX = 176;
    const Point countAt = {297, y + 2};

    const ByteBuffer bar = LoadIfPresent(shapeFile);
    for (int frame = 1; frame <= length; ++frame) {
        DrawOnStage(VideoPage, bar, frame, {BarX, y});
        PrintCount(Share(count, frame, length), countAt);
        // Hurrying drops the beep and the wait but not the drawing, so the bar still reaches its
        // full length.
        if (PeekKey()) continue;
        sounds.Beep.Play(BeepLevel);
        WaitScoreFrames(1);
    }
    // A length of 0 skips the loop, and then this is the only print. That happens without losses,
    // but also for 1 loss beside 200, whose share of 119 rounds down to 0.
    PrintCount(count, countAt);
    WaitUnlessHurried(40);
}

// From 20 losses on, the larger count gets the longest bar and the other its proportion: 30 and 10
// give 119 and 39. Below that each loss is 5 long, so that a few losses don't fill the whole
// width.
void DrawLossBars(int friendly, int enemy, int y, const Sounds& sounds) {
    constexpr int LongestBar = 119;
    constexpr int FewLosses = 20;
    constexpr int LengthOfOne = 5;

    const int most = std::max({friendly, enemy, 1});
    const auto length = [most](int count) {
        return most >= FewLosses ? Share(count, LongestBar, most) : count * LengthOfOne;
    };
    GrowBar("BAR3YLW.SHP", friendly, length(friendly), y, sounds);
    GrowBar("BAR3RED.SHP", enemy, length(enemy), y + RowPitch, sounds);
}

// The house's colours, and a plain black shadow: this palette has no tables to darken with.
ColourTable FigureColours(HouseId house) {
    constexpr uint8_t ShadowColour = 4;
    ColourTable table{};
    std::ranges::copy(HouseKinds[house].RemapTable(), table.begin());
    // Set after the copy, which would otherwise put the house's own entry back.
    table[ShadowColour] = BlackColour;
    return table;
}

void DrawFigure(const MemoryView& page, InfantryId id, HouseId house, InfantryAction action, int stage,
                Point at) {
    const InfantryKind& kind = InfantryKinds[id];
    const int frame = kind.ActionControls[action].FrameAt(stage, FacingEast);
    DrawCentredOnStage(page, kind.ImageData(), frame, at, FigureColours(house));
}

// Where the soldiers run under their bars: inside the losses box's top and right borders, right of the
// counts and above the buildings' heading. Each pass starts again from the background here, and nothing
// is drawn beyond it.
constexpr Rect SoldiersField = {266, 85, 53, 42};
// The same line as the labels that ShowLossesToSecondSide types at 90; the two must move together.
constexpr int FirstCountY = 90;

// How far the starter set's soldiers and civilians reach from their centres, walking or falling.
struct Reach {
    int Left;
    int Right;
    int Up;
    int Down;
};
constexpr Reach FigureReach = {.Left = 6, .Right = 10, .Up = 12, .Down = 4};

// Five figures who run under a growing bar, and fall when it is complete.
struct CasualtyRow {
    static constexpr int LongestBar = 52;
    // The figures change their stage with each pass, the bar only with every third.
    static constexpr int PassesPerStep = 3;
    static constexpr int FigureCount = 5;
    // As close as the five of a row must stand to fit whole between the field's sides.
    static constexpr int FigurePitch =
        (SoldiersField.Width - 1 - FigureReach.Left - FigureReach.Right) / (FigureCount - 1);
    // So that the first row's heads just keep under the field's top.
    static constexpr int CentreBelowCount = SoldiersField.Y + FigureReach.Up - FirstCountY;
    static constexpr int BarAboveCount = 3;

    InfantryId Figure;
    HouseId House;
    Ink BarInk;
    int Count;
    int Y;
    // The final length of the bar, filled in once the largest count is known.
    int Length = 0;

    void Draw(const MemoryView& field, int pass) const {
        const int countY = Y - SoldiersField.Y;
        // Passes since this row's bar was complete; negative while the figures still run. With a
        // Length of 10 they fall from pass 30. A row without losses stays at -1 and runs to the
        // end.
        const int dying = Count > 0 ? pass - Length * PassesPerStep : -1;
        const int lying = InfantryKinds[Figure].ActionControls[InfantryAction::ShotDeath].FrameCount - 1;
        for (int index = 0; index < FigureCount; ++index) {
            // The pitch comes to 9, so the centres stand at 6, 15, 24, 33 and 42, and the last
            // figure reaches 52, the field's last column.
            const Point at = {FigureReach.Left + FigurePitch * index, countY + CentreBelowCount};
            if (dying < 0) {
                // The index shifts each runner by a stage, so that the five don't move in step.
                DrawFigure(field, Figure, House, InfantryAction::Walk, pass + index, at);
            } else {
                // The minimum holds the last frame, so the fallen stay down while longer bars
                // grow.
                DrawFigure(field, Figure, House, InfantryAction::ShotDeath, std::min(dying, lying), at);
            }
        }
        FillBox(field, {0, countY - BarAboveCount, std::min(pass / PassesPerStep, Length), 1}, ToInt(BarInk));
    }

    // All three counts arrive together, when the longest bar is complete.
    void Print(int step, int steps) const {
        // While the last figures fall, step runs past steps, where Share would give more than
        // Count.
        PrintCount(step >= steps ? Count : Share(Count, step, steps), {248, Y});
    }
};

void ShowFallingSoldiers(const Losses& units, const Sounds& sounds) {
    constexpr int PassesToFall = 10;
    constexpr int LastCountY = FirstCountY + 2 * RowPitch;
    static_assert(LastCountY + CasualtyRow::CentreBelowCount + FigureReach.Down < SoldiersField.Bottom(),
                  "the last row's feet stay in the field");

    std::array<CasualtyRow, 3> rows = {{
        {InfantryId::E1, HouseId::GoodGuy, Ink::Yellow, units.GoodGuy, FirstCountY},
        {InfantryId::E1, HouseId::BadGuy, Ink::Red, units.BadGuy, FirstCountY + RowPitch},
        {InfantryId::C1, HouseId::Neutral, Ink::Grey, units.Neutral, LastCountY},
    }};
    const int most = std::max({units.GoodGuy, units.BadGuy, units.Neutral});
    // Up to 52 losses the longest bar has one pixel for each; above that all rows shrink in
    // proportion, so 104 and 26 become 52 and 13.
    const int steps = std::min(most, CasualtyRow::LongestBar);
    for (CasualtyRow& row : rows) row.Length = Share(row.Count, steps, most);

    const MemoryView field(VideoPage, SoldiersField);
    // The extra passes give the row with the longest bar time to fall. Without any losses they are
    // all there is.
    for (int pass = 0; pass <= steps * CasualtyRow::PassesPerStep + PassesToFall; ++pass) {
        const int step = pass / CasualtyRow::PassesPerStep;
        ShowOnScreen(BackPage, SoldiersField);
        for (const CasualtyRow& row : rows) row.Draw(field, pass);
        for (const CasualtyRow& row : rows) row.Print(step, steps);
        if (step < steps && pass % CasualtyRow::PassesPerStep == 0) sounds.Beep.Play(BeepLevel);
        WaitUnlessHurried(3);
    }
}

// A commando runs from a building, which burns and comes down.
class Demolition {
public:
    static constexpr int Steps = 90;
    static constexpr int CollapseStep = 60;

    // Draw puts this piece of the screen back at every step, so anything to be kept inside Scene
    // must be on VideoPage before the object is made.
    Demolition() { BlitView(VideoPage, backdrop_, Scene, {}); }

    void Draw(int step) const {
        constexpr int FireStep = 36;
        constexpr Point Building = {40, 27};
        constexpr Point Blasts[] = {{-14, 4}, {12, -4}, {-2, -8}, {18, 8}, {-18, -4}, {0, 4}};

        const MemoryView scene(VideoPage, Scene);
        BlitView(backdrop_, scene, backdrop_.Bounds(), {});

        // At its own size the building would reach into the labels.
        const MemoryCanvas site(2 * Building.X, 2 * Building.Y);
        const ColourTable colours = FigureColours(HouseId::GoodGuy);
        // The last frame serves as the rubble and the one halfway as the damaged building.
        const int rubble = ShapeSetFrameCount(building_) - 1;
        const int damaged = rubble / 2;
        const int frame = step >= CollapseStep ? rubble : step >= FireStep ? damaged : 0;
        DrawCentredOnStage(site, building_, frame, Building, colours);

        // Each blast starts 4 steps after the one before, at steps 36, 40 and so on to 56, just
        // ahead of the collapse at 60. Its age is also its frame.
        int age = step - FireStep;
        for (const Point blast : Blasts) {
            if (age >= 0)
                DrawCentredOnStage(site, fireball_, age, {Building.X + blast.X, Building.Y + blast.Y},
                                   colours);
            age -= 4;
        }
        // Shrinks the 80 by 54 site to 60 by 40. Colour 0 is left out, so the backdrop shows
        // around the building.
        ScaleBlit(site, scene, site.Bounds(), {0, 12, 60, 40}, Transparency::SkipColourZero);

        // Three pixels every two steps, from x 56; from step 78 his centre is beyond the scene's
        // right edge. He is drawn after the scaling and so keeps his full size.
        const Point commando = {Building.X + 16 + step * 3 / 2, 42};
        DrawFigure(scene, InfantryId::Zevo, HouseId::BadGuy, InfantryAction::Walk, step, commando);
    }

private:
    static constexpr Rect Scene = {144, 144, 173, 53};

    MemoryCanvas backdrop_{Scene.Width, Scene.Height};
    Bytes building_ = CachedFileData("FACT.SHP");
    Bytes fireball_ = CachedFileData("FBALL1.SHP");
};

void ShowDemolition(const Losses& buildings) {
    constexpr int CollapseShakes = 6;
    const Demolition demolition;
    for (int step = 0; step < Demolition::Steps; ++step) {
        demolition.Draw(step);
        int y = 128;
        for (const int count : {buildings.GoodGuy, buildings.BadGuy, buildings.Neutral}) {
            // Printed after Draw, because the third row, at y 152, lies inside the scene that Draw
            // restores. The counts are complete at the collapse: 10 losses show as 5 at step 30.
            PrintCount(Share(count, std::min(step, Demolition::CollapseStep), Demolition::CollapseStep),
                       {264, y});
            y += RowPitch;
        }
        if (step == Demolition::CollapseStep) {
            SetDisplayStart(CollapseShakes);
            PlayEffectByIndex(SoundId::Crumble, FullVolume);
        }
        WaitUnlessHurried(2);
    }
}

}  // namespace

void ShowLossesToFirstSide(const MissionTally& tally) {
    const Sounds sounds;
    const auto show = [&sounds](Text heading, const Losses& losses, int y, int labelTicks) {
        sounds.Heading.Play();
        TypeText(heading, {144, y}, Ink::Aqua);
        WaitScoreFrames(9);
        TypeSideLabels({150, y + RowPitch});
        WaitScoreFrames(labelTicks);
        // Neutral losses count with the friendly ones here. The bars begin 2 above the labels and
        // GrowBar prints 2 below a bar's top, so a heading at 78 has its first label and count
        // both at 90.
        DrawLossBars(losses.GoodGuy + losses.Neutral, losses.BadGuy, y + 10, sounds);
    };
    show(Text::ScoreCasualties, tally.Units, 78, 6);
    show(Text::ScoreBuildingsLost, tally.Buildings, 126, 7);
}

void ShowLossesToSecondSide(const MissionTally& tally) {
    const Sounds sounds;
    // Takes the y of the first count; the civilians' label goes on the third row, where both
    // animations print the neutral count.
    const auto typeLabels = [](int y) {
        WaitScoreFrames(9);
        TypeText(Text::ScoreCivilians, {200, y + 2 * RowPitch}, Ink::Grey);
        WaitScoreFrames(4);
        TypeSideLabels({224, y});
    };

    sounds.Heading.Play();
    TypeText(Text::ScoreCasualties, {146, 90}, Ink::Aqua);
    typeLabels(90);
    WaitScoreFrames(6);
    ShowFallingSoldiers(tally.Units, sounds);

    sounds.Heading.Play();
    TypeText(Text::ScoreBuildingsLostLine1, {146, 128}, Ink::Aqua);
    TypeText(Text::ScoreBuildingsLostLine2, {146, 136}, Ink::Aqua);
    typeLabels(128);
    WaitScoreFrames(13);
    WaitForScoreEffects();  // the demolition takes the labels into its backdrop
    ShowDemolition(tally.Buildings);
}
