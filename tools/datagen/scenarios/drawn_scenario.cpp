// Reads a scenario that is made by hand; data/scenarios/list.txt describes the form.
#include <algorithm>
#include <cctype>

#include "tools/datagen/scenarios/outline.h"
#include "tools/datagen/source_text.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/vehicle_kind.h"

namespace datagen {
namespace {

// A tree on the cell itself, of a kind that takes up no other.
void PlantTree(Draft& draft, CellNumber cell, bool blossoming) {
    std::vector<const TerrainKind*> kinds;
    for (const TerrainKind& kind : TerrainKinds) {
        // At least one kind must pass this test for the theater, since the choice below divides by
        // their number.
        const bool slim = kind.OccupiedCells().size() == 1;
        if (slim && kind.Blossoms == blossoming && kind.Theaters.Has(draft.Scenery)) kinds.push_back(&kind);
    }
    const TerrainKind& kind = *kinds[Scramble(cell, 0, 0) % kinds.size()];
    // The one cell that the tree occupies need not be its corner. If it lies a row below, the
    // corner moves a row up, and the tree still stands on the drawn cell.
    draft.PutTerrain(kind, OffsetCell(cell, -kind.OccupiedCells()[0]));
}

Ground GroundOf(char sign) {
    switch (sign) {
        case '~': return Ground::Water;
        case '^': return Ground::Rock;
        case '=': return Ground::Road;
        case ':': return Ground::Ford;
        // Signs for objects, such as '*', 'T' and '@', stand on open ground, and so does any sign
        // not listed here.
        default: return Ground::Open;
    }
}

// The drawing's rim runs on to the edge of the map.
void LayDrawing(Draft& draft, const std::vector<std::string>& rows) {
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) {
        // Clamping repeats the nearest drawn row and column. With Left at 10 and a width of 44,
        // map column 5 reads drawn column 0, and map column 60 reads column 43.
        const char sign = rows[std::clamp(RowOf(cell) - draft.Top, 0, draft.Height - 1)]
                              [std::clamp(ColumnOf(cell) - draft.Left, 0, draft.Width - 1)];
        draft.Plan[cell] = GroundOf(sign);
        // Only the ground is repeated outside the window; trees and Xeronite are not.
        if (!draft.InWindow(ColumnOf(cell), RowOf(cell))) continue;
        if (sign == '*') draft.PutXeronite(cell);
        if (sign == 'T' || sign == '@') PlantTree(draft, cell, sign == '@');
    }
}

// Takes "column,row" as counted from the window's corner. A number that can't be read becomes -1,
// which lies just outside the window, so it ends as NoCell like any other place out of bounds.
CellNumber ReadCell(const Draft& draft, std::string_view text) {
    const std::vector<std::string_view> numbers = Fields(text, ',');
    if (numbers.size() != 2) return NoCell;
    const int column = draft.Left + WholeNumber(numbers[0]).value_or(-1);
    const int row = draft.Top + WholeNumber(numbers[1]).value_or(-1);
    return draft.InWindow(column, row) ? CellAt(column, row) : NoCell;
}

// The fields are house, kind, mission, heading and a list of places, parted by '|'. One line puts
// the same object on every place. For a structure the mission is read but not used.
bool ReadObjects(Draft& draft, std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line, '|');
    if (fields.size() != 5) return false;
    const HouseId house = HouseKindFromName(fields[0]);
    const StructureKind* structure = StructureKindByIndex(StructureKindByName(fields[1]));
    const CombatKind* unit = VehicleKindByIndex(VehicleKindFromName(fields[1]));
    // Vehicles are looked up before infantry, and a structure of that name goes before both.
    if (!unit) unit = InfantryKindByIndex(InfantryKindFromName(fields[1]));
    const std::optional<int> heading = WholeNumber(fields[3]);
    if (house == HouseId::None || (!structure && !unit) || !heading) return false;

    const Posting posting = {.Mission = fields[2], .Heading = static_cast<Facing>(*heading)};
    for (const std::string_view place : Words(fields[4])) {
        const CellNumber cell = ReadCell(draft, place);
        // Objects at the places before a bad one have already been put down by now.
        if (cell == NoCell) return false;
        structure ? draft.PutStructure(house, *structure, cell, posting)
                  : draft.PutUnit(house, *unit, cell, posting);
    }
    return true;
}

bool ReadLine(Draft& draft, std::string_view section, std::string_view line) {
    if (section == "Objects") return ReadObjects(draft, line);
    const size_t equals = line.find('=');
    if (equals == line.npos) return false;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    // Other sections go into the file as they are, while waypoints are drawn in window cells and
    // must be turned into map cells. Only the first '=' parts key from value.
    if (section != "Waypoints") {
        draft.Set(section, key, value);
        return true;
    }
    const CellNumber cell = ReadCell(draft, value);
    draft.Set(section, key, cell);
    return cell != NoCell;
}

}  // namespace

// Gives nothing only when the drawing itself is unusable. A bad line further down brings a
// complaint, but the draft is still returned.
std::optional<Draft> ReadDrawnScenario(Build& build, const Outline& outline) {
    std::string path = "scenarios/" + outline.Name + ".txt";
    for (char& letter : path) letter = static_cast<char>(std::tolower(letter));
    const std::vector<SourceLine> lines = build.ReadLines(path);

    auto line = lines.begin();
    std::vector<std::string> rows;
    // The drawing is all that comes before the first section heading, so the loop below starts on
    // a heading and `section` is set before any line needs it.
    for (; line != lines.end() && !line->Text.starts_with('['); ++line) rows.push_back(line->Text);
    const size_t width = rows.empty() ? 0 : rows[0].size();
    // At most MapSide - 4 either way leaves two cells or more on each side once the window is
    // centred. Equal widths matter too, since LayDrawing indexes every row by the width of the
    // first.
    if (width == 0 || std::max(width, rows.size()) > MapSide - 4 ||
        std::ranges::any_of(rows, [&](const std::string& row) { return row.size() != width; })) {
        build.Complain(path, "must begin with a rectangle that leaves a border round it");
        return std::nullopt;
    }

    Draft draft(outline.Name, outline.Scenery, static_cast<int>(width), static_cast<int>(rows.size()));
    LayDrawing(draft, rows);
    for (std::string section; line != lines.end(); ++line) {
        if (line->Text.starts_with('[')) {
            // Cuts off the first and the last character, taken to be the brackets.
            section = line->Text.substr(1, line->Text.size() - 2);
        } else if (!ReadLine(draft, section, line->Text)) {
            // Reading goes on, so that one run reports every bad line.
            build.Complain(line->Place, "is not understood");
        }
    }
    return draft;
}

}  // namespace datagen
