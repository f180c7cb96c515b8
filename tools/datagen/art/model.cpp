/*
 * Parses model sources into shared Model objects and hands them out by name. The first five words
 * of a part's line give its kind, its paint or used model, and its place; a solid's next three
 * give its size, and the rest are options that overwrite fields already set. The small readers
 * return false on bad input and leave the complaint to ModelShelf::Read, so a faulty line costs
 * one part and reading goes on.
 */
#include "tools/datagen/art/model.h"

#include <algorithm>
#include <optional>
#include <span>

#include "tools/datagen/source_text.h"

namespace datagen {
namespace {

constexpr Ramp SignalRed{125, 1};
constexpr Ramp Teals{135, 5};

struct NamedPaint {
    std::string_view Name;
    Paint Coat;
};

// The number after the ramp is the step that the bare name gives, and a closing `true` makes the
// paint glow.
constexpr NamedPaint Paints[] = {
    {"house", {HouseColours, 1}}, {"white", {Greys, 1}},       {"steel", {Greys, 5}},
    {"iron", {Greys, 9}},         {"black", {Greys, 13}},      {"concrete", {Concretes, 2}},
    {"sand", {Sands, 1}},         {"wood", {Browns, 1}},       {"brick", {Bricks, 3}},
    {"olive", {Olives, 2}},       {"leaf", {Leaves, 2}},       {"skin", {Skins, 1}},
    {"slate", {Steels, 3}},       {"glass", {Blues, 2}},       {"orange", {Oranges, 2}},
    {"teal", {Teals, 0}},         {"crystal", {Crystals, 2}},  {"red", {SignalRed, 0, true}},
    {"fire", {Flames, 2, true}},  {"spark", {Blues, 1, true}}, {"glow", {Crystals, 2, true}},
};

enum class Top { Full, Point, RidgeAlongX, RidgeAlongY, BackEdge };

struct NamedSolid {
    std::string_view Name;
    int Sides = 12;
    Top Ends = Top::Full;
    Solid::Profile Outline = Solid::Profile::Straight;
    Solid::Axis Along = Solid::Axis::Up;
};

constexpr NamedSolid Solids[] = {
    {.Name = "box", .Sides = 4},
    {.Name = "roof", .Sides = 4, .Ends = Top::RidgeAlongX},
    {.Name = "gable", .Sides = 4, .Ends = Top::RidgeAlongY},
    {.Name = "wedge", .Sides = 4, .Ends = Top::BackEdge},
    {.Name = "drum"},
    {.Name = "cone", .Ends = Top::Point},
    {.Name = "dome", .Outline = Solid::Profile::Dome},
    {.Name = "ball", .Sides = 10, .Outline = Solid::Profile::Ball},
    {.Name = "tube", .Sides = 8, .Along = Solid::Axis::Forward},
    {.Name = "wheel", .Sides = 8, .Along = Solid::Axis::Across},
};

template <class Row, size_t Count> const Row* RowCalled(const Row (&rows)[Count], std::string_view name) {
    const Row* row = std::ranges::find(rows, name, &Row::Name);
    return row == std::end(rows) ? nullptr : row;
}

// Works in whole tenths: "1.5" becomes 15, and times 80 over 10 that is 120; "2" gets a nought,
// becomes 20 and then 160. An empty word stays empty.
std::optional<int> LengthFrom(std::string_view word) {
    std::string tenths(word);
    if (tenths.size() > 2 && tenths[tenths.size() - 2] == '.') {
        tenths.erase(tenths.size() - 2, 1);
    } else if (!tenths.empty()) {
        tenths += '0';
    }
    const std::optional<int> number = WholeNumber(tenths);
    return number ? std::optional(*number * ModelPixel / 10) : std::nullopt;
}

// Fills the fields from as many words.
bool ReadLengths(std::span<const std::string_view> words, std::initializer_list<int*> fields) {
    // A wrong number of words fails before a field is touched. A bad word further on leaves the
    // earlier fields changed, and Read then drops the whole part.
    if (words.size() != fields.size()) return false;
    auto word = words.begin();
    for (int* field : fields) {
        const std::optional<int> length = LengthFrom(*word++);
        if (!length) return false;
        *field = *length;
    }
    return true;
}

// Reads lengths and divides the scale out again: "45" gives 3600 and then 45. A decimal is cut
// off, so "1.5" counts as 1.
bool ReadCounts(std::span<const std::string_view> words, std::initializer_list<int*> fields) {
    if (!ReadLengths(words, fields)) return false;
    for (int* field : fields) *field /= ModelPixel;
    return true;
}

bool ReadVector(std::span<const std::string_view> words, Vector& vector) {
    return ReadLengths(words, {&vector.X, &vector.Y, &vector.Z});
}

bool ReadPaint(std::string_view word, Paint& paint) {
    const size_t sign = word.find_first_of("+-");
    const NamedPaint* named = RowCalled(Paints, word.substr(0, sign));
    if (!named) return false;
    paint = named->Coat;
    if (sign == word.npos) return true;
    const std::optional<int> steps = WholeNumber(word.substr(sign + 1));
    // Steps grow darker, so a plus subtracts: `steel+1` goes from 5 to 4, and `steel-2` to 7.
    if (steps) paint.Step += word[sign] == '+' ? -*steps : *steps;
    return steps.has_value();
}

Solid SolidOf(const NamedSolid& named, Vector size) {
    // The source gives width, depth and height as they lie in the world, but Solid keeps the
    // length along its own axis in Z. A tube of 4, 20, 6 becomes 4, 6, 20, and a wheel of 2, 6, 6
    // becomes 6, 6, 2.
    if (named.Along == Solid::Axis::Forward) size = {size.X, size.Z, size.Y};
    if (named.Along == Solid::Axis::Across) size = {size.Y, size.Z, size.X};
    Solid solid;
    solid.Outline = named.Outline;
    solid.Along = named.Along;
    solid.Sides = named.Sides;
    solid.Size = solid.TopSize = size;
    // No size in one direction leaves a ridge, and in both a point. The wedge's edge also moves
    // half the depth south, to the back of a model that faces north.
    if (named.Ends == Top::Point || named.Ends == Top::RidgeAlongY) solid.TopSize.X = 0;
    if (named.Ends != Top::Full && named.Ends != Top::RidgeAlongY) solid.TopSize.Y = 0;
    if (named.Ends == Top::BackEdge) solid.Lean.Y = size.Y / 2;
    return solid;
}

bool ReadSwitch(std::string_view name, ModelPart& part) {
    if (name == "mirror") {
        part.Mirrored = true;
    } else if (name == "back") {
        part.Moves.AndBack = true;
    } else if (name == "ribs") {
        part.Body.Coat.Finish = Grain::Ribs;
    } else if (name == "rows") {
        part.Body.Coat.Finish = Grain::Rows;
    } else if (name == "rough") {
        part.Body.Coat.Finish = Grain::Rough;
    } else {
        return false;
    }
    return true;
}

bool ReadOption(std::string_view word, ModelPart& part) {
    const size_t equals = word.find('=');
    if (equals == word.npos) return ReadSwitch(word, part);

    const std::string_view name = word.substr(0, equals);
    const std::vector<std::string_view> fields = Fields(word.substr(equals + 1), ',');
    const std::span values(fields);
    Solid& body = part.Body;
    Motion& moves = part.Moves;
    if (name == "top") return ReadLengths(values, {&body.TopSize.X, &body.TopSize.Y});
    if (name == "lean") return ReadLengths(values, {&body.Lean.X, &body.Lean.Y});
    if (name == "sides") return ReadCounts(values, {&body.Sides}) && body.Sides >= 3;
    if (name == "turn") return ReadCounts(values, {&part.Turn});
    if (name == "pitch") return ReadCounts(values, {&part.Pitch});
    if (name == "roll") return ReadCounts(values, {&part.Roll});
    if (name == "size") return ReadCounts(values, {&part.Percent});
    if (name == "show") return ReadCounts(values, {&part.Shown.First, &part.Shown.Last});
    if (name == "slide") return ReadVector(values, moves.Slide);
    if (name == "spin") return ReadCounts(values, {&moves.Spin});
    if (name == "tilt") return ReadCounts(values, {&moves.Tilt});
    if (name == "during") {
        return ReadCounts(values, {&moves.During.First, &moves.During.Last}) &&
               moves.During.First < moves.During.Last;
    }
    // Takes four values, the count and then the spacing. The test for empty comes first because
    // first(1) needs an element.
    return name == "repeat" && !values.empty() && ReadCounts(values.first(1), {&part.Copies}) &&
           ReadVector(values.subspan(1), part.Spacing);
}

}  // namespace

void ModelShelf::Read(std::string_view path) {
    std::shared_ptr<Model> model;
    for (const SourceLine& line : build_.ReadLines(path)) {
        const std::vector<std::string_view> words =
            Words(std::string_view(line.Text).substr(0, line.Text.find('#')));
        ModelPart part;
        if (words.size() == 2 && words[0] == "model") {
            // The model goes on the shelf before its parts are read, and they reach it through the
            // shared pointer. If the name is taken, the earlier model stays and this one is kept
            // off the shelf, though its lines are still checked.
            model = std::make_shared<Model>();
            if (!models_.emplace(words[1], model).second) build_.Complain(line.Place, "the name is taken");
        } else if (model && ReadPart(words, part) && part.Used != model) {
            // The model can already be found by name, so the test above refuses a part that uses
            // its own model; it would nest without end, and the shared pointer would keep itself
            // alive.
            model->Parts.push_back(part);
        } else {
            build_.Complain(line.Place, "is no part of a model");
        }
    }
}

bool ModelShelf::ReadPart(const std::vector<std::string_view>& words, ModelPart& part) const {
    const std::span all(words);
    if (all.size() < 5 || !ReadVector(all.subspan(2, 3), part.Place)) return false;

    std::span options = all.subspan(5);
    if (all[0] == "use") {
        if (!Has(all[1])) return false;
        part.Used = models_.find(all[1])->second;
    } else {
        const NamedSolid* named = RowCalled(Solids, all[0]);
        Vector size;
        if (!named || options.size() < 3 || !ReadVector(options.first(3), size)) return false;
        // SolidOf replaces the whole body, so the paint must be read after it, and the options
        // after both, since `top` or `ribs` change what these two set.
        part.Body = SolidOf(*named, size);
        if (!ReadPaint(all[1], part.Body.Coat)) return false;
        options = options.subspan(3);
    }
    return std::ranges::all_of(options, [&part](std::string_view word) { return ReadOption(word, part); });
}

// The empty model is static, so that the reference stays good after the call.
const Model& ModelShelf::operator[](std::string_view name) const {
    static const Model nothing;
    if (Has(name)) return *models_.find(name)->second;
    build_.Complain(name, "there is no such model");
    return nothing;
}

}  // namespace datagen
