/*
 * Builds a list of the add-on missions whose scenario files exist, lets the player pick one, and
 * puts the choice into the scenario's globals. Both sides are searched by number, and each title
 * is read from the head of its file. The rows are added in the order of the missions vector, so a
 * selected row is also an index into it.
 */
#include "shell/dialogs/expansion_dialog.h"

#include <array>

#include "core/archive_file.h"
#include "core/profile.h"
#include "shell/screens/pictures.h"
#include "shell/ui/dialog.h"
#include "shell/ui/list_box.h"
#include "simulation/scenario/scenario.h"

namespace {

enum ControlId { Ok = 200, Cancel, List };

constexpr int LastExpansionScenario = 98;

struct Mission {
    Campaign Side;
    int Number;
    std::string Title;
};

std::string NameIn(const std::string& fileName) {
    constexpr size_t longestName = 127;
    // Zero-filled, so the text of a shorter file ends at the first NUL. A name beyond the first
    // 1000 bytes isn't found and shows as x.
    std::array<uint8_t, 1000> head{};  // the name stands near the top
    ArchiveFile(fileName).Read(head);
    return ProfileGetString("Basic", "Name", "x", std::string(TextBeforeNul(head)) + "\r\n", longestName);
}

void AddMissions(std::vector<Mission>& missions, Campaign side, const std::string& prefix) {
    for (int number = FirstAddOnScenario; number <= LastExpansionScenario; ++number) {
        const std::string fileName = ScenarioFileName(number, side, Direction::East, Variant::A) + ".INI";
        if (FileExists(fileName)) missions.push_back({side, number, prefix + NameIn(fileName)});
    }
}

bool AskForMission(ScrollList& list) {
    CaptionButton ok(Ok, Text::Ok, TextStyle::Plain, 47, 166);
    CaptionButton cancel(Cancel, Text::Cancel, TextStyle::Plain, 222, 166);
    Dialog dialog({42, 19, 236, 162}, Text::MissionDescription);
    dialog.Add(ok, list, cancel);
    dialog.AddShortcut(Key::Enter, Ok);
    dialog.AddShortcut(Key::Escape, Cancel);
    dialog.DrawBackground = DrawTitleBackground;
    while (const auto key = dialog.Pass()) {
        if (ButtonId(*key) == Ok || ButtonId(*key) == Cancel) return ButtonId(*key) == Ok;
    }
    return false;
}

}  // namespace

bool HasExpansionMissions() {
    return FileExists("EXPAND.DAT");
}

bool ExpansionMissionDialog() {
    std::vector<Mission> missions;
    AddMissions(missions, Campaign::GoodGuy, "TAV: ");
    AddMissions(missions, Campaign::BadGuy, "VEK: ");
    ScrollList list(List, {52, 39, 216, 122}, TextStyle::Plain);
    for (const Mission& mission : missions) list.AddItem(mission.Title);

    // The dialog comes first in the condition, so it opens even with no missions; Ok on the empty
    // list then counts as no choice.
    const bool chosen = AskForMission(list) && !missions.empty();
    ScenarioPlayer = chosen ? missions[list.GetSelectedIndex()].Side : Campaign::GoodGuy;
    ScenarioDirection = Direction::East;
    PlayerSide = HouseId::GoodGuy;  // whichever side the mission is for
    // Written after Cancel too, so callers must go by the result and not by the number.
    if (!missions.empty()) ScenarioNumber = missions[list.GetSelectedIndex()].Number;
    return chosen;
}
