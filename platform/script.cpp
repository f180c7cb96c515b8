/*
 * Parses script text into small steps and delivers them over time as key and mouse events. The
 * lines of a text fill one list, which reaches the player only when the whole text has parsed. On
 * each timer tick the player takes steps off its queue until one of them sets a pause. Queue,
 * timer, locks and buttons belong to one lasting player, so a later text carries on from the state
 * the earlier one left.
 */
#include "platform/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <fstream>
#include <variant>
#include <vector>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/internal.h"

namespace platform {
namespace {

constexpr int TicksPerSecond = 60;
constexpr int TicksAfterKey = 1;
constexpr int TicksAfterMouse = 6;

enum class Button : uint8_t { None, Left, Right };

struct Wait {
    int Ticks;
};

struct KeyChange {
    Key Number;
    bool Down;
};

struct MouseChange {
    int X;
    int Y;
    Button Changed = Button::None;
    bool Down = false;
};

// Owns its path, since the step may be played long after the script's text is gone.
struct Shot {
    std::string Path;
    int Line;
};

struct Quit {};

using Step = std::variant<Wait, KeyChange, MouseChange, Shot, Quit>;

constexpr struct {
    std::string_view Name;
    Key Number;
} KeyNames[] = {
    // clang-format off
    {"shift", Key::LeftShift}, {"ctrl", Key::LeftCtrl}, {"alt", Key::LeftAlt},
    {"capslock", Key::CapsLock}, {"numlock", Key::NumLock}, {"scrolllock", Key::ScrollLock},
    {"enter", Key::Enter}, {"escape", Key::Escape}, {"space", Key::Space}, {"tab", Key::Tab},
    {"backspace", Key::Backspace}, {"insert", Key::Insert}, {"delete", Key::Delete},
    {"up", Key::Up}, {"down", Key::Down}, {"left", Key::Left}, {"right", Key::Right},
    {"home", Key::Home}, {"end", Key::End}, {"pageup", Key::PageUp}, {"pagedown", Key::PageDown},
    {"f1", Key::F1}, {"f2", Key::F2}, {"f3", Key::F3}, {"f4", Key::F4}, {"f5", Key::F5}, {"f6", Key::F6},
    {"f7", Key::F7}, {"f8", Key::F8}, {"f9", Key::F9}, {"f10", Key::F10}, {"f11", Key::F11}, {"f12", Key::F12},
    {"keypad0", Key::Keypad0}, {"keypad1", Key::Keypad1}, {"keypad2", Key::Keypad2}, {"keypad3", Key::Keypad3},
    {"keypad4", Key::Keypad4}, {"keypad5", Key::Keypad5}, {"keypad6", Key::Keypad6}, {"keypad7", Key::Keypad7},
    {"keypad8", Key::Keypad8}, {"keypad9", Key::Keypad9}, {"keypadenter", Key::KeypadEnter},
    // clang-format on
};

// Case is ignored, so "Ctrl" finds what "ctrl" does. A name outside the table must be a single
// character, looked up without shift; an empty or longer one gives None.
Key KeyNamed(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& key : KeyNames) {
        if (key.Name == name) return key.Number;
    }
    return name.size() == 1 ? KeyOfCharacter(name[0], false) : Key::None;
}

// Takes the text up to the separator off the front of `text`, and the separator too.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view front = text.substr(0, text.find_first_of(separators));
    // Without a separator the front is the whole text, and the min keeps the removal within it.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

// The carriage return lets scripts with Windows line ends parse.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // In a text of nothing but blanks both searches give npos: the min then removes everything,
    // and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// Turns one line into steps. The first thing wrong with it sticks.
class LineParser {
public:
    LineParser(std::string_view line, int number, std::vector<Step>& steps)
        : rest_(Trimmed(TakeUntil(line, "#"))), number_(number), steps_(steps) {}

    // A command takes its own words off rest_, so whatever remains is too much: "wait 5 6" fails
    // on "6". Steps may have been added by then, and the caller must discard them.
    std::optional<ScriptError> Parse() {
        if (!rest_.empty()) Command(Word());
        if (!rest_.empty()) Fail("unexpected", rest_);
        return error_;
    }

private:
    void Command(std::string_view name) {
        if (name == "wait") return Add(Wait{Number()});
        if (name == "key") return Stroke(Chord());
        if (name == "type") return Type(Rest());
        if (name == "hold" || name == "release") return Change(Chord(), name == "hold");
        if (name == "move") return Add(Place());
        if (name == "click") return Click({true, false});
        if (name == "press" || name == "lift") return Click({name == "press"});
        if (name == "drag") return Drag();
        if (name == "shot") return Add(Shot{std::string(Rest()), number_});
        if (name == "quit") return Add(Quit{});
        Fail("unknown command", name);
    }

    void Change(const std::vector<Key>& keys, bool down) {
        for (const Key key : keys) Add(KeyChange{key, down});
    }

    // Releases run backwards: ctrl+1 gives ctrl down, 1 down, 1 up, ctrl up.
    void Stroke(const std::vector<Key>& keys) {
        Change(keys, true);
        Change({keys.rbegin(), keys.rend()}, false);
    }

    void Type(std::string_view text) {
        for (const char character : text) {
            // Shift is used only when no bare key gives the character, and is pressed and released
            // anew each time.
            if (const Key plain = KeyOfCharacter(character, false); plain != Key::None) {
                Stroke({plain});
            } else if (const Key shifted = KeyOfCharacter(character, true); shifted != Key::None) {
                Stroke({Key::LeftShift, shifted});
            } else {
                Fail("cannot type", text);
            }
        }
    }

    // The move is a step of its own, so the pointer rests at the place for six ticks before the
    // button changes. A full click is three changes, or 18 ticks.
    void Click(std::initializer_list<bool> downs) {
        const MouseChange place = Place();
        const Button button = WhichButton();
        Add(place);
        for (const bool down : downs) Add(MouseChange{place.X, place.Y, button, down});
    }

    void Drag() {
        const MouseChange from = Place();
        const MouseChange to = Place();
        Add(from);
        Add(MouseChange{from.X, from.Y, Button::Left, true});
        // The stop halfway lets the game see motion with the button held: from 20 30 to 120 90 it
        // is 70 60. Coordinates are never negative, so the subtraction cannot overflow.
        Add(MouseChange{from.X + (to.X - from.X) / 2, from.Y + (to.Y - from.Y) / 2});
        Add(to);
        Add(MouseChange{to.X, to.Y, Button::Left, false});
    }

    std::vector<Key> Chord() {
        const std::string_view chord = Word();
        std::string_view names = chord;
        std::vector<Key> keys;
        // Runs at least once, so a missing chord fails as an unknown key. The plus that ends
        // "ctrl+" leaves no names behind it and would go unnoticed, hence the look at the chord
        // itself.
        do {
            keys.push_back(KeyNamed(std::string(TakeUntil(names, "+"))));
            if (keys.back() == Key::None || chord.ends_with('+')) Fail("unknown key", chord);
        } while (!names.empty());
        return keys;
    }

    // Changed stays None, so the result can be added as a plain move.
    MouseChange Place() {
        const int x = Number();
        return {x, Number()};
    }

    Button WhichButton() {
        const std::string_view name = Word();
        if (!name.empty() && name != "left" && name != "right") Fail("unknown button", name);
        return name == "right" ? Button::Right : Button::Left;
    }

    // The whole word must be a number that fits an int: "12x", "-5" and an empty word fail. The 0
    // returned then only lets parsing go on, as error_ is set.
    int Number() {
        const std::string_view word = Word();
        const char* const end = word.data() + word.size();
        int number = 0;
        const auto result = std::from_chars(word.data(), end, number);
        if (result.ec == std::errc() && result.ptr == end && number >= 0) return number;
        Fail("expected a number, not", word);
        return 0;
    }

    // Keeps rest_ free of blanks at both ends, so the next word starts at its front however many
    // blanks lay between.
    std::string_view Word() {
        const std::string_view word = TakeUntil(rest_, Blanks);
        rest_ = Trimmed(rest_);
        return word;
    }

    std::string_view Rest() {
        if (rest_.empty()) Fail("expected a text, not", rest_);
        return TakeUntil(rest_, "");
    }

    void Add(Step step) { steps_.push_back(std::move(step)); }

    void Fail(std::string_view what, std::string_view word) {
        if (!error_) error_ = ScriptError{number_, std::string(what) + " \"" + std::string(word) + "\""};
    }

    std::string_view rest_;
    int number_;
    std::vector<Step>& steps_;
    std::optional<ScriptError> error_;
};

class Player {
public:
    // If a script is playing, the running timer reaches the new steps by itself. Its callback
    // holds this player's address, so the player must stay in place while it runs.
    void Append(const std::vector<Step>& steps) {
        steps_.insert(steps_.end(), steps.begin(), steps.end());
        if (!IsPlaying()) timer_ = StartTimer(TicksPerSecond, [this] { Tick(); });
    }

    bool IsPlaying() const { return timer_ != TimerId::None; }

    void Stop() {
        StopTimer(timer_);
        timer_ = TimerId::None;
    }

private:
    void Tick() {
        if (pause_ > 0) --pause_;
        while (pause_ == 0 && !steps_.empty()) {
            // Taken off the queue before it is played, because Quit clears the queue.
            const Step step = std::move(steps_.front());
            steps_.pop_front();
            std::visit([this](const auto& each) { Play(each); }, step);
        }
        // Without a pause the loop ends only on an empty queue. The script thus counts as playing
        // until the last step's pause has run out.
        if (pause_ == 0) Stop();
    }

    void Play(const Wait& wait) { pause_ = wait.Ticks; }

    // key_ outlives the step, so every event carries the current locks. A lock turns over on the
    // press, not on the release.
    void Play(const KeyChange& change) {
        key_.Number = change.Number;
        key_.Down = change.Down;
        if (change.Down && change.Number == Key::CapsLock) key_.CapsLock = !key_.CapsLock;
        if (change.Down && change.Number == Key::NumLock) key_.NumLock = !key_.NumLock;
        DeliverKey(key_);
        pause_ = TicksAfterKey;
    }

    // A button that is not named keeps its state, so a move between press and lift is a drag.
    void Play(const MouseChange& change) {
        mouse_.X = change.X;
        mouse_.Y = change.Y;
        if (change.Changed == Button::Left) mouse_.Left = change.Down;
        if (change.Changed == Button::Right) mouse_.Right = change.Down;
        DeliverMouse(mouse_);
        pause_ = TicksAfterMouse;
    }

    void Play(const Shot& shot) {
        const std::vector<uint8_t> picture = ShownPictureAsPpm();
        std::ofstream file(shot.Path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(picture.data()),
                   static_cast<std::streamsize>(picture.size()));
        // Closing flushes the file, so a write that fails only then is still noticed below.
        file.close();
        if (!file)
            StopWithMessage("script line " + std::to_string(shot.Line) + ": cannot write " + shot.Path);
    }

    void Play(const Quit&) {
        steps_.clear();
        RequestQuit();
    }

    std::deque<Step> steps_;
    TimerId timer_ = TimerId::None;
    int pause_ = 0;
    KeyEvent key_;
    MouseEvent mouse_;
};

}  // namespace

std::optional<ScriptError> AppendScript(std::string_view text) {
    std::vector<Step> steps;
    for (int number = 1; !text.empty(); ++number) {
        if (auto error = LineParser(TakeUntil(text, "\n"), number, steps).Parse()) return error;
    }
    Lasting<Player>().Append(steps);
    return std::nullopt;
}

bool IsScriptPlaying() {
    return Lasting<Player>().IsPlaying();
}

void DropScript() {
    // The timer must stop first: the new state overwrites its id, and nothing could stop it
    // afterwards.
    Lasting<Player>().Stop();
    Lasting<Player>() = {};
}

}  // namespace platform
