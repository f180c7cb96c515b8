// What the dialogs that set up a game have in common, over the network and over a serial link.
#pragma once

#include <optional>
#include <string>

#include "netplay/session/players.h"
#include "shell/ui/dialog.h"
#include "shell/ui/list_box.h"

// The ids of the controls here and in OptionControls. A dialog's own start at Own.
struct SetupId {
    enum : int {
        FirstSide = 100,
        SecondSide,
        Message,
        Scenarios,
        Credits,
        UnitCount,
        BuildLevel,
        Bases,
        ResourceGrowth,
        Crates,
        ComputerPlayers,
        Own,
    };
};

inline constexpr int SetupControlHeight = 9;
inline constexpr int HighestOfferedBuildLevel = 7;

// A dialog over the title picture, which it leaves bare when it goes.
class SetupDialog : public Dialog {
public:
    SetupDialog(const Rect& box, Text title);
    ~SetupDialog();

    KeyCode NextKey() { return Pass().value_or(KeyCode{}); }
};

std::string_view SideName(HouseId side);
std::string_view OnOrOff(bool on);
std::string BuildLevelText();

// The label ends at `labelEnd`, and the value follows it.
void PrintSetting(Text label, std::string_view value, int labelEnd, int y, uint8_t colour = DialogTextColour);
void PrintSetting(std::string_view label, std::string_view value, int labelEnd, int y,
                  uint8_t colour = DialogTextColour);

// Tells the player when it is not this machine's.
bool AcceptVersion(uint32_t version);

// Sets MultiplayerSide.
class SideButtons {
public:
    SideButtons(int firstX, int secondX, int y);

    void AddTo(Dialog& dialog) { dialog.Add(first_, second_); }

    // True when the key was one of the buttons.
    bool Handle(KeyCode key);

private:
    void ShowChoice();

    CaptionButton first_;
    CaptionButton second_;
};

// The row of player colours, in which MultiplayerColour is the sunken one.
struct ColourSwatches {
    void Draw() const;
    std::optional<int> Clicked(KeyCode key) const;

    Point Place;
};

// The last few things said, and the line on which the player types.
class SetupChat {
public:
    SetupChat(Dialog& dialog, const Rect& box, Point buttonPlace, Text prefix);

    void Clear();
    void Draw() const;
    void Show(std::string_view name, std::string_view text, PlayerId speaker);

    static bool IsTyping();

    // Escape belongs to the line while one is being typed.
    static bool IsCancelKey(KeyCode key) { return IsPressOf(key, Key::Escape) && !IsTyping(); }

    // To be called on every pass. Gives the line when the key has completed it.
    std::optional<std::string> Handle(KeyCode key);

    CaptionButton Button;

private:
    Dialog& dialog_;
    Rect box_;
    Text prefix_;
};

class PlayerListBox : public TintedListBox {
public:
    PlayerListBox(int id, const Rect& area);

    void AddPlayer(const Player& player);
    void SetPlayer(int index, const Player& player);
};
