// Reads the figures' text sources. data/figures/people.txt explains the lines.
#include <algorithm>
#include <optional>

#include "tools/datagen/figures/figure.h"
#include "tools/datagen/source_text.h"

namespace datagen {
namespace {

using WordList = std::span<const std::string_view>;

// The joint's name, three coordinates and the radius.
constexpr size_t WordsOfEnd = 5;

const std::map<std::string_view, Joint> JointNames = {
    {"body", Joint::Body}, {"head", Joint::Head},   {"jaw", Joint::Jaw},   {"tail", Joint::Tail},
    {"hand", Joint::Hand}, {"elbow", Joint::Elbow}, {"foot", Joint::Foot}, {"knee", Joint::Knee},
    {"gun", Joint::Gun},   {"flash", Joint::Flash},
};

// No name may hold a digit, since AddLimb takes the first digit for the start of the step.
const std::map<std::string_view, Ramp> RampNames = {
    {"house", HouseColours}, {"grey", Greys},     {"brown", Browns},    {"sand", Sands},   {"olive", Olives},
    {"skin", Skins},         {"blue", Blues},     {"steel", Steels},    {"brick", Bricks}, {"leaf", Leaves},
    {"flame", Flames},       {"orange", Oranges}, {"violet", Crystals},
};

// Needs at least five words and ignores any after them, which lets AddLimb pass the whole rest of
// a line for the first end.
std::optional<LimbEnd> ParseEnd(WordList words) {
    const auto joint = JointNames.find(words[0]);
    const auto x = WholeNumber(words[1]);
    const auto y = WholeNumber(words[2]);
    const auto z = WholeNumber(words[3]);
    const auto radius = WholeNumber(words[4]);
    // A radius that is no number counts as 0 and is turned away together with those that are not
    // positive.
    if (joint == JointNames.end() || !x || !y || !z || radius.value_or(0) <= 0) return std::nullopt;
    return LimbEnd{joint->second, {*x, *y, *z}, *radius};
}

// Reads in one of two states. Under a part heading lines are only stored; under a figure heading
// they are obeyed at once. Since a part is not interpreted until a figure uses it, it takes on
// that figure's paints, and a bad line in it is reported at its own place with each use.
class FigureReader {
public:
    explicit FigureReader(Build& build) : build_(build) {}

    void Read(const SourceLine& line) {
        const std::vector<std::string_view> words = Words(line.Text);
        // A heading is looked for first, so that it ends a part instead of being stored in it.
        if (words.size() == 2 && (words[0] == "figure" || words[0] == "part")) {
            Begin(words[1], words[0] == "figure");
        } else if (!part_.empty()) {
            parts_[part_].push_back(line);
        } else if (figure_ == nullptr || !Obey(words)) {
            build_.Complain(line.Place, "is no line of a figure");
        }
    }

    // Leaves the reader without its figures, so this is the last call to it.
    FigureSet TakeFigures() { return std::move(figures_); }

private:
    void Begin(std::string_view name, bool isFigure) {
        part_ = isFigure ? "" : name;
        // A map's elements stay where they are as others are added, so the pointer remains good. A
        // second heading with the same name adds to the same figure.
        figure_ = isFigure ? &figures_[std::string(name)] : nullptr;
        // Paints hold only until the next heading.
        paints_.clear();
    }

    bool Obey(WordList words) {
        const WordList rest = words.subspan(1);
        if (words[0] == "use") return std::ranges::all_of(rest, [this](auto name) { return Use(name); });
        if (words[0] == "paint") return NamePaints(rest);
        // The mirrored limb has its X negated, which also makes it follow the other hand or foot,
        // as the skeleton tells the sides apart by that sign.
        if (words[0] == "pair") return AddLimb(rest, 1) && AddLimb(rest, -1);
        if (words[0] == "caption" && rest.size() == 2) {
            figure_->Caption = build_.InLanguage(rest[0], rest[1]);
            return true;
        }
        return AddLimb(words, 1);
    }

    // The part is taken out while it is read, so that it cannot use itself.
    bool Use(std::string_view name) {
        auto part = parts_.extract(std::string(name));
        if (part.empty()) return false;
        // No part heading is open while a figure is read, so Read obeys these lines instead of
        // storing them again. They may use further parts in turn.
        for (const SourceLine& line : part.mapped()) Read(line);
        // Put back so that later figures, or a later line of this one, can use it again.
        parts_.insert(std::move(part));
        return true;
    }

    bool NamePaints(WordList words) {
        for (const std::string_view word : words) {
            const std::vector<std::string_view> fields = Fields(word, '=');
            if (fields.size() != 2) return false;
            // A later paint of the same name replaces the earlier one, but limbs already added
            // keep their colours. So paints belong before the parts that need them.
            paints_[std::string(fields[0])] = fields[1];
        }
        return true;
    }

    bool AddLimb(WordList words, int side) {
        // A colour with one end or with two. With one end, both parses below read the same five
        // words, and the limb becomes a ball.
        if (words.size() != WordsOfEnd + 1 && words.size() != 2 * WordsOfEnd + 1) return false;
        auto from = ParseEnd(words.subspan(1));
        auto to = ParseEnd(words.last(WordsOfEnd));

        const auto named = paints_.find(std::string(words[0]));
        // A word that is not a paint is taken as a ramp and step itself. A paint's value is not
        // looked up as a paint again.
        const std::string_view paint = named == paints_.end() ? words[0] : named->second;
        // "olive6" splits into the ramp "olive" and step 6. Without a digit the search gives npos,
        // which is cut to the length because substr throws beyond the end.
        const size_t digits = std::min(paint.find_first_of("0123456789"), paint.size());
        const auto ramp = RampNames.find(paint.substr(0, digits));
        const auto step = WholeNumber(paint.substr(digits));
        // Nothing is added until all of the line is known to be good. Both halves of a pair pass
        // or fail alike, so no half pair is left behind.
        if (!from || !to || ramp == RampNames.end() || !step) return false;

        from->Place.X *= side;
        to->Place.X *= side;
        figure_->Limbs.push_back({*from, *to, ramp->second, *step});
        return true;
    }

    Build& build_;
    FigureSet figures_;
    std::map<std::string, std::vector<SourceLine>> parts_;
    std::map<std::string, std::string> paints_;
    Figure* figure_ = nullptr;
    std::string part_;
};

}  // namespace

// The source is read in a single pass, so a part must stand above the figures that use it.
FigureSet LoadFigures(Build& build, std::string_view path) {
    FigureReader reader(build);
    for (const SourceLine& line : build.ReadLines(path)) reader.Read(line);
    return reader.TakeFigures();
}

}  // namespace datagen
