#include "tests/program/random_user.h"

#include <algorithm>

#include "core/text.h"
#include "graphics/geometry.h"

namespace {

// What each script command costs on the headless clock.
constexpr int TicksAfterKey = 1;
constexpr int TicksAfterMouse = 6;

struct Area {
    int Weight;
    Rect Place;
};

constexpr Area Areas[] = {
    {.Weight = 4, .Place = {0, 0, 320, 200}},    // anywhere
    {.Weight = 2, .Place = {240, 8, 80, 192}},   // the side bar
    {.Weight = 1, .Place = {0, 0, 320, 10}},     // the tabs above the map
    {.Weight = 3, .Place = {48, 24, 224, 152}},  // the middle, where dialogs and menus open
};

// "letter", "digit", "function" and "keypad" stand for any key of the group. Enter, Escape and Space lead
// on through menus, dialogs and films, so they come often; Up less than Down, since Up and Enter leave
// the main menu by its last button.
struct KeyRow {
    int Weight;
    const char* Name;
};

// clang-format off
constexpr KeyRow Keys[] = {
    {.Weight = 12, .Name = "enter"},
    {.Weight = 8, .Name = "escape"},
    {.Weight = 5, .Name = "space"},
    {.Weight = 26, .Name = "letter"},
    {.Weight = 10, .Name = "digit"},
    {.Weight = 12, .Name = "function"},
    {.Weight = 3, .Name = "keypad"},
    {.Weight = 2, .Name = "up"},
    {.Weight = 3, .Name = "down"},
    {.Weight = 2, .Name = "left"},
    {.Weight = 2, .Name = "right"},
    {.Weight = 2, .Name = "tab"},
    {.Weight = 2, .Name = "backspace"},
    {.Weight = 1, .Name = "delete"},
    {.Weight = 1, .Name = "insert"},
    {.Weight = 1, .Name = "home"},
    {.Weight = 1, .Name = "end"},
    {.Weight = 1, .Name = "pageup"},
    {.Weight = 1, .Name = "pagedown"},
    {.Weight = 1, .Name = "capslock"},
    {.Weight = 1, .Name = "numlock"},
};
// clang-format on

constexpr int LetterCount = 26;
constexpr int DigitCount = 10;
constexpr int FunctionKeyCount = 12;

// In percent, each drawn on its own.
struct ModifierRow {
    int Percent;
    const char* Name;
};

constexpr ModifierRow Modifiers[] = {
    {.Percent = 15, .Name = "ctrl"},
    {.Percent = 8, .Name = "shift"},
    {.Percent = 6, .Name = "alt"},
};

constexpr const char* HeldModifiers[] = {"ctrl", "shift", "alt"};

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;
constexpr int LongestTyping = 12;

// Anything printable but '#', which would start a comment.
constexpr char FirstTyped = ' ';
constexpr char LastTyped = '~';
constexpr char Comment = '#';

}  // namespace

RandomUser::Stretch RandomUser::Play(int ticks) {
    stretch_ = {};
    while (stretch_.Ticks < ticks) Act();
    return std::move(stretch_);
}

void RandomUser::Act() {
    struct ActionRow {
        int Weight;
        void (RandomUser::*Do)();
    };
    // clang-format off
    static constexpr ActionRow Actions[] = {
        {.Weight = 30, .Do = &RandomUser::Press},
        {.Weight = 8, .Do = &RandomUser::DoubleClick},
        {.Weight = 5, .Do = &RandomUser::HeldClick},
        {.Weight = 7, .Do = &RandomUser::Drag},
        {.Weight = 6, .Do = &RandomUser::Move},
        {.Weight = 28, .Do = &RandomUser::Stroke},
        {.Weight = 4, .Do = &RandomUser::Type},
        {.Weight = 12, .Do = &RandomUser::Wait},
    };
    // clang-format on
    (this->*Pick<ActionRow>(Actions).Do)();
}

// Mostly a plain click, then a right click, and now and then a button held down for a while, as on a
// scroll arrow, and let go there or elsewhere.
void RandomUser::Press() {
    const int kind = Roll(10);
    if (kind < 7) return Click("");
    if (kind < 9) return Click(" right");
    const char* const button = Roll(3) ? "" : " right";
    const std::string from = Point();
    Add("press " + from + button, 2 * TicksAfterMouse);
    Wait();
    const std::string to = Roll(2) ? from : Point();
    Add("lift " + to + button, 2 * TicksAfterMouse);
}

void RandomUser::Click(const char* button) {
    Add("click " + Point() + button, 3 * TicksAfterMouse);
}

void RandomUser::DoubleClick() {
    const std::string line = "click " + Point();
    Add(line, 3 * TicksAfterMouse);
    Add(line, 3 * TicksAfterMouse);
}

// With Ctrl, Shift or Alt held, as for adding to a selection or forcing an order.
void RandomUser::HeldClick() {
    const std::string modifier = HeldModifiers[Roll(std::size(HeldModifiers))];
    Add("hold " + modifier, TicksAfterKey);
    Roll(2) ? Click(Roll(4) ? "" : " right") : Drag();
    Add("release " + modifier, TicksAfterKey);
}

void RandomUser::Drag() {
    const std::string from = Point();
    const std::string to = Point();
    Add("drag " + from + " " + to, 5 * TicksAfterMouse);
}

// Half the moves go to an edge of the screen, which scrolls the map, and rest there a while.
void RandomUser::Move() {
    if (Roll(2)) {
        Add("move " + Point(), TicksAfterMouse);
        return;
    }
    const bool sideways = Roll(2);
    const int x = sideways ? (Roll(2) ? ScreenWidth - 1 : 0) : Roll(ScreenWidth);
    const int y = sideways ? Roll(ScreenHeight) : (Roll(2) ? ScreenHeight - 1 : 0);
    Add(Formatted("move %d %d", x, y), TicksAfterMouse);
    Wait();
}

void RandomUser::Stroke() {
    const std::string chord = Chord();
    const int keys = 1 + static_cast<int>(std::ranges::count(chord, '+'));
    Add("key " + chord, 2 * keys * TicksAfterKey);
}

void RandomUser::Type() {
    std::string text(1, static_cast<char>(Between(FirstTyped + 1, LastTyped)));
    for (int more = Roll(LongestTyping); more > 0; --more) {
        text += static_cast<char>(Between(FirstTyped, LastTyped));
    }
    for (char& character : text) {
        if (character == Comment) character = '-';
    }
    // A shifted character takes Shift down and up around it.
    Add("type " + text, static_cast<int>(text.size()) * 4 * TicksAfterKey);
}

// Mostly a pause between two actions; now and then long enough for a battle to go on or a film to end.
void RandomUser::Wait() {
    const int kind = Roll(20);
    const int ticks = kind < 14 ? Between(1, 30) : kind < 19 ? Between(30, 300) : Between(600, 3600);
    Add(Formatted("wait %d", ticks), ticks);
}

std::string RandomUser::Point() {
    const Rect area = Pick<Area>(Areas).Place;
    const int x = area.X + Roll(area.Width);
    const int y = area.Y + Roll(area.Height);
    return Formatted("%d %d", x, y);
}

std::string RandomUser::Chord() {
    std::string chord;
    for (const ModifierRow& modifier : Modifiers) {
        if (Roll(100) < modifier.Percent) {
            chord += modifier.Name;
            chord += '+';
        }
    }
    const std::string name = Pick<KeyRow>(Keys).Name;
    if (name == "letter") return chord + static_cast<char>('a' + Roll(LetterCount));
    if (name == "digit") return chord + static_cast<char>('0' + Roll(DigitCount));
    if (name == "function") return chord + Formatted("f%d", 1 + Roll(FunctionKeyCount));
    if (name == "keypad") {
        const int digit = Roll(DigitCount + 1);
        return chord + (digit == DigitCount ? "keypadenter" : Formatted("keypad%d", digit));
    }
    return chord + name;
}

void RandomUser::Add(const std::string& line, int ticks) {
    stretch_.Lines += line;
    stretch_.Lines += '\n';
    stretch_.Ticks += ticks;
}
