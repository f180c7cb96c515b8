/*
 * Lets a host pick the scenario, credits, unit count, build level and rule switches, and keeps the
 * choices in globals instead of in the controls. A key goes through Handle to TakeChoice, which
 * changes a global, and ShowOptions then copies the globals back into the bars and buttons.
 * Credits take another path, since they are read from the edited text on each pass. The
 * constructor must run before a choice is handled, because it applies the pending defaults and
 * fills the scenario list. The free functions at the end turn the chosen list index into the
 * scenario to play or its name.
 */
#include "netplay/dialogs/option_controls.h"

#include <algorithm>
#include <utility>

#include "core/random.h"
#include "core/text.h"
#include "netplay/session/game_options.h"
#include "shell/ui/message_box.h"
#include "simulation/scenario/scenario.h"
#include "world/game_state.h"

namespace {

struct CountRange {
    int Lowest;
    int Highest;

    constexpr int Span() const { return Highest - Lowest; }
};

constexpr size_t CreditsDigits = 4;
constexpr int BarWidth = 25;

constexpr int StartingCredits = 3000;

// With bases the players bring fewer units of their own.
constexpr int MostUnitsWithBases = 12;

// The range hangs on MultiplayerBases at the moment of the call, so a caller that changes the
// bases must ask again afterwards. Without bases the lowest count is 1, as a player with neither
// base nor units would have nothing.
CountRange UnitCountBounds() {
    return MultiplayerBases ? CountRange{0, MostUnitsWithBases} : CountRange{1, GameOptions::MaxUnitCount};
}

void SetDefaults() {
    MultiplayerCredits = StartingCredits;
    MultiplayerBases = true;
    MultiplayerResourceGrowth = false;
    MultiplayerCrates = false;
    MultiplayerComputerPlayers = false;
    SpecialOptions.Set(Special::CaptureTheFlag, false);
    // Comes after MultiplayerBases is set, because the bounds depend on it: with bases they are 0
    // and 12, which gives 6 units.
    MultiplayerUnitCount = (UnitCountBounds().Lowest + UnitCountBounds().Highest) / 2;
}

// From none to computer players, on to capture the flag, and back to none.
void CycleComputerPlayers() {
    // The old flag has to be kept, as the next line overwrites it. From computer players (true, no
    // flag) the flag becomes true and the players false; from there hadFlag holds the players at
    // false, which leads back to none.
    const bool hadFlag = SpecialOptions.Has(Special::CaptureTheFlag);
    SpecialOptions.Set(Special::CaptureTheFlag, MultiplayerComputerPlayers);
    MultiplayerComputerPlayers = !MultiplayerComputerPlayers && !hadFlag;
}

Rect BarAt(Point place) {
    return {place.X, place.Y, BarWidth, 7};
}

CaptionButton Switch(int id, Point first, int column, int row) {
    return {id,
            "",
            TextStyle::DialogCentred,
            first.X + 124 * column,
            first.Y + 11 * row,
            120,
            SetupControlHeight};
}

void ShowSwitch(CaptionButton& button, bool on, Text onText, Text offText) {
    button.SetOn(on);
    button.SetTextId(on ? onText : offText);
}

// An empty list fails too, since index 0 is not below 0. ChosenScenarioName relies on this check
// for ScenarioNameList as well, so the name and number lists must stay the same length and in the
// same order.
bool HasChosenScenario() {
    return MultiplayerScenarioIndex >= 0 && MultiplayerScenarioIndex < std::ssize(ScenarioNumberList);
}

}  // namespace

void ToggleMultiplayerBases() {
    constexpr int Whole = 256;

    const CountRange from = UnitCountBounds();
    MultiplayerBases = !MultiplayerBases;
    const CountRange to = UnitCountBounds();
    // The place is a fraction in 256ths, cut down here and rounded to the nearest count below. A
    // count of 6 in 0 to 12 gives 128; in a range of 1 to 50 that becomes 1 + (49 * 128 + 128) /
    // 256 = 26. The clamp keeps a count from outside the old range within the new one.
    const int place = std::clamp(MultiplayerUnitCount - from.Lowest, 0, from.Span()) * Whole / from.Span();
    MultiplayerUnitCount = to.Lowest + (to.Span() * place + Whole / 2) / Whole;
}

OptionControls::OptionControls(Dialog& dialog, const OptionLayout& layout)
    : dialog_(dialog),
      layout_(layout),
      scenarios_(SetupId::Scenarios, layout.Scenarios, TextStyle::Dialog),
      credits_(SetupId::Credits, creditsText_, CreditsDigits, TextStyle::Dialog,
               {layout.Credits.X, layout.Credits.Y, 27, SetupControlHeight}),
      unitCount_(SetupId::UnitCount, BarAt(layout.UnitCount)),
      buildLevel_(SetupId::BuildLevel, BarAt(layout.BuildLevel)),
      bases_(Switch(SetupId::Bases, layout.Switches, 0, 0)),
      resourceGrowth_(Switch(SetupId::ResourceGrowth, layout.Switches, 0, 1)),
      crates_(Switch(SetupId::Crates, layout.Switches, 1, 0)),
      computerPlayers_(Switch(SetupId::ComputerPlayers, layout.Switches, 1, 1)) {
    // The exchange clears the mark as it reads it, so a later dialog in the same run keeps the
    // host's earlier choices.
    if (std::exchange(MultiplayerDefaultsPending, false)) SetDefaults();
    // The flag and computer players share one button and exclude each other; if both come in set,
    // the flag wins.
    if (SpecialOptions.Has(Special::CaptureTheFlag)) MultiplayerComputerPlayers = false;
    // SetDefaults assigns this global directly, so the value is passed through its setter here
    // even though it does not change.
    SetMultiplayerResourceGrowth(MultiplayerResourceGrowth);
    SeedRandomFromClock();
    Seed = static_cast<uint32_t>(RandomNumber());

    for (const std::string& name : ScenarioNameList) scenarios_.AddItem(name);
    MultiplayerScenarioIndex = 0;
    // Text and global must agree from the start, or the first TakeCredits would report a change.
    credits_.SetText(std::to_string(MultiplayerCredits));
    // The bar counts from 0 and build levels from 1, hence the shift by one here, in TakeChoice
    // and in ShowOptions.
    buildLevel_.SetMaximum(HighestOfferedBuildLevel - 1);
    ShowOptions();
    dialog.Add(scenarios_, credits_, unitCount_, buildLevel_, bases_, resourceGrowth_, crates_,
               computerPlayers_);
}

void OptionControls::DrawLabels() const {
    const auto label = [this](Text name, std::string_view value, Point bar) {
        PrintLabel(name, bar.X - layout_.LabelGap, bar.Y, TextStyle::DialogRight);
        PrintLabel(value, bar.X + BarWidth + layout_.LabelGap, bar.Y);
    };

    const Rect& list = layout_.Scenarios;
    PrintLabel(Text::ScenariosHeading, list.X + list.Width / 2, list.Y - 7, TextStyle::DialogCentred);
    PrintLabel(Text::CreditsLabel, layout_.Credits.X - 5, layout_.Credits.Y + 1, TextStyle::DialogRight);
    label(Text::UnitCountLabel, std::to_string(MultiplayerUnitCount), layout_.UnitCount);
    label(Text::BuildLevelLabel, BuildLevelText(), layout_.BuildLevel);
}

bool OptionControls::Handle(KeyCode key) {
    const bool chosen = TakeChoice(ButtonId(key));
    if (chosen) ShowOptions();
    // TakeCredits stands first so that it runs even when another option was chosen; the other way
    // round, || would skip it.
    return TakeCredits() || chosen;
}

bool OptionControls::TakeChoice(int id) {
    switch (id) {
        case SetupId::Scenarios: MultiplayerScenarioIndex = scenarios_.GetSelectedIndex(); break;
        // Leaving the credits field counts as a choice, though the number itself is taken by
        // TakeCredits.
        case SetupId::Credits: break;
        case SetupId::UnitCount:
            MultiplayerUnitCount = UnitCountBounds().Lowest + unitCount_.GetValue();
            break;
        case SetupId::BuildLevel: ScenarioBuildLevel = buildLevel_.GetValue() + 1; break;
        case SetupId::Bases: ToggleMultiplayerBases(); break;
        case SetupId::ResourceGrowth: SetMultiplayerResourceGrowth(!MultiplayerResourceGrowth); break;
        case SetupId::Crates: MultiplayerCrates = !MultiplayerCrates; break;
        case SetupId::ComputerPlayers: CycleComputerPlayers(); break;
        default: return false;
    }
    return true;
}

bool OptionControls::TakeCredits() {
    const int typed = LeadingNumber(creditsText_);
    if (typed == MultiplayerCredits) return false;
    // A number out of range is pulled to the nearest limit and written back into the field.
    // Without the rewrite, the text would differ from the global on the next pass and be reported
    // as a change again.
    MultiplayerCredits = std::clamp(typed, 0, GameOptions::MaxCredits);
    credits_.SetText(std::to_string(MultiplayerCredits));
    return true;
}

void OptionControls::ShowOptions() {
    // The maximum is set before the value because a switch of the bases changes both. The bar
    // holds the distance from the lowest count, so without bases 1 unit stands at 0.
    unitCount_.SetMaximum(UnitCountBounds().Span());
    unitCount_.SetValue(MultiplayerUnitCount - UnitCountBounds().Lowest);
    buildLevel_.SetValue(ScenarioBuildLevel - 1);
    ShowSwitch(bases_, MultiplayerBases, Text::BasesOn, Text::BasesOff);
    ShowSwitch(resourceGrowth_, MultiplayerResourceGrowth, Text::GrowthOn, Text::GrowthOff);
    ShowSwitch(crates_, MultiplayerCrates, Text::CratesOn, Text::CratesOff);

    // One button shows three states: off, computer players, and the flag, which also lights it.
    const bool flag = SpecialOptions.Has(Special::CaptureTheFlag);
    ShowSwitch(computerPlayers_, flag || MultiplayerComputerPlayers,
               flag ? Text::CaptureTheFlag : Text::ComputerPlayersOn, Text::ComputerPlayersOff);
    dialog_.RequestRedraw();
}

bool TakeChosenScenario() {
    if (!HasChosenScenario()) {
        ShowNotice(Text::ScenarioMissing);
        return false;
    }
    ScenarioNumber = ScenarioNumberList[MultiplayerScenarioIndex];
    return true;
}

std::string_view ChosenScenarioName() {
    return HasChosenScenario() ? ScenarioNameList[MultiplayerScenarioIndex] : std::string_view();
}
