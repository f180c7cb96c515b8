/*
 * Draws and handles the shared parts of the setup dialogs: side buttons, colour swatches, chat and
 * player list. Those that take a key tell by their return value what it meant to them, so a dialog
 * can offer it to one after another. The chosen side and colour live in globals; a side button
 * writes its choice there itself, while a clicked swatch is merely reported to the caller. Chat
 * lines live in the global ScreenMessages, so two SetupChat objects would share them.
 */
#include "netplay/dialogs/setup_controls.h"

#include "graphics/drawing.h"
#include "graphics/keyboard.h"
#include "netplay/session/chat.h"
#include "netplay/session/global_packet.h"
#include "shell/screens/pictures.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/message_box.h"
#include "shell/ui/message_list.h"
#include "simulation/scenario/scenario.h"
#include "world/kinds/house_kind.h"

namespace {

constexpr int SideButtonWidth = 30;
constexpr int SwatchWidth = 10;

// One of the brighter shades in which the player's units will be painted.
uint8_t SwatchColour(int playerColour) {
    constexpr int Shade = 3;
    // The colour number is cast straight to a HouseScheme, so the two must keep the same order.
    return HouseRemapTable(static_cast<HouseScheme>(playerColour))[FirstHouseColour + Shade];
}

std::string LineFor(const Player& player) {
    // The tab sends the side's name to the column that PlayerListBox sets as its tab stop.
    return player.Name + '\t' + std::string(SideName(SideOf(player.Id)));
}

}  // namespace

SetupDialog::SetupDialog(const Rect& box, Text title) : Dialog(box, title) {
    DrawBackground = DrawTitleBackground;
}

SetupDialog::~SetupDialog() {
    // The guard lasts to the end of the destructor, so the cursor stays hidden while the picture
    // is repainted.
    const CursorHidden cursor;
    DrawTitleBackground();
}

std::string_view SideName(HouseId side) {
    return TextFor(side == HouseId::GoodGuy ? Text::FirstSideShort : Text::SecondSideShort);
}

std::string_view OnOrOff(bool on) {
    return TextFor(on ? Text::On : Text::Off);
}

std::string BuildLevelText() {
    // Level 7 still shows as "7"; from 8 on it is "**".
    return ScenarioBuildLevel > HighestOfferedBuildLevel ? "**" : std::to_string(ScenarioBuildLevel);
}

void PrintSetting(Text label, std::string_view value, int labelEnd, int y, uint8_t colour) {
    PrintSetting(TextFor(label), value, labelEnd, y, colour);
}

void PrintSetting(std::string_view label, std::string_view value, int labelEnd, int y, uint8_t colour) {
    constexpr int Gap = 3;
    PrintLabel(label, labelEnd, y, TextStyle::DialogRight);
    PrintStyledText(value, labelEnd + Gap, y, colour, 0, TextStyle::Dialog);
}

bool AcceptVersion(uint32_t version) {
    if (version == ProtocolVersion()) return true;
    // Nothing but an equal version is accepted. A higher number from the other machine means that
    // this one is older.
    ShowNotice(version > ProtocolVersion() ? Text::OwnVersionOlder : Text::OtherVersionOlder);
    return false;
}

SideButtons::SideButtons(int firstX, int secondX, int y)
    : first_(SetupId::FirstSide, Text::FirstSideShort, TextStyle::DialogCentred, firstX, y, SideButtonWidth,
             SetupControlHeight),
      second_(SetupId::SecondSide, Text::SecondSideShort, TextStyle::DialogCentred, secondX, y,
              SideButtonWidth, SetupControlHeight) {
    ShowChoice();
}

bool SideButtons::Handle(KeyCode key) {
    const int id = ButtonId(key);
    if (id != SetupId::FirstSide && id != SetupId::SecondSide) return false;
    MultiplayerSide = id == SetupId::FirstSide ? HouseId::GoodGuy : HouseId::BadGuy;
    ShowChoice();
    return true;
}

void SideButtons::ShowChoice() {
    // Both are set on each call, so that choosing one side releases the other button.
    first_.SetOn(MultiplayerSide == HouseId::GoodGuy);
    second_.SetOn(MultiplayerSide == HouseId::BadGuy);
}

void ColourSwatches::Draw() const {
    for (int colour = 0; colour < PlayerColourCount; ++colour) {
        const Rect box = {Place.X + colour * SwatchWidth, Place.Y, SwatchWidth, SetupControlHeight};
        FillBox(*DrawPage, box, SwatchColour(colour));
        DrawStyledBox(box, colour == MultiplayerColour ? BoxStyle::Sunken : BoxStyle::Raised,
                      BoxFill::Hollow);
    }
}

std::optional<int> ColourSwatches::Clicked(KeyCode key) const {
    // The row's left and top edges are left out.
    const Rect row = {Place.X + 1, Place.Y + 1, PlayerColourCount * SwatchWidth - 1, SetupControlHeight - 1};
    if (!IsPressOf(key, Key::LeftButton) || !row.Contains(MouseClickX, MouseClickY)) return std::nullopt;
    // With boxes 10 wide, a click 25 to the right of Place.X gives colour 2.
    return (MouseClickX - Place.X) / SwatchWidth;
}

// Keeps a reference to the dialog, which must therefore outlive the chat.
SetupChat::SetupChat(Dialog& dialog, const Rect& box, Point buttonPlace, Text prefix)
    : Button(SetupId::Message, Text::SendMessage, TextStyle::DialogCentred, buttonPlace.X, buttonPlace.Y),
      dialog_(dialog),
      box_(box),
      prefix_(prefix) {
    Clear();
}

void SetupChat::Clear() {
    constexpr int Margin = 2;
    constexpr int Lines = 4;
    constexpr int LineHeight = 7;
    // The four lines start 2, 9, 16 and 23 below the top of the box. Their length is tied to the
    // message size of a GlobalPacket.
    ScreenMessages.Init(box_.X + Margin, box_.Y + Margin, Lines, GlobalPacket::MessageSize, LineHeight);
}

void SetupChat::Draw() const {
    DrawStyledBox(box_, BoxStyle::Dialog);
    ScreenMessages.Draw();
}

void SetupChat::Show(std::string_view name, std::string_view text, PlayerId speaker) {
    AddChatMessage(name, text, ColourOf(speaker), SetupMessageTicks);
    dialog_.RequestRedraw();
}

bool SetupChat::IsTyping() {
    return ScreenMessages.IsEditing();
}

std::optional<std::string> SetupChat::Handle(KeyCode key) {
    // Comes before the returns below, so that old lines go even on a pass without a key.
    if (ScreenMessages.RemoveExpired()) dialog_.RequestRedraw();

    const bool byButton = ButtonId(key) == SetupId::Message;
    if (!IsTyping()) {
        if (byButton || IsPressOf(key, Key::M) || IsPressOf(key, Key::F4)) {
            // Takes the focus from another control before the chat line starts to use the keys.
            if (FocusControl) FocusControl->ClearFocus();
            ScreenMessages.BeginEdit(PlayerTextColours[MultiplayerColour], TextStyle::Chat, TextFor(prefix_));
            dialog_.RequestRedraw();
        }
        // The key that opened the line ends here, so the M is not typed into it.
        return std::nullopt;
    }

    // A click on the button completes the line as Enter does. This must come before the next test,
    // which turns away the ids of controls and would drop the click.
    if (byButton) key = Key::Enter;
    if (ButtonId(key) != NoId) return std::nullopt;
    const EditResult result = ScreenMessages.HandleEditKey(key);
    if (result != EditResult::Unused) dialog_.RequestRedraw();
    // An empty result means the line is not finished, not that the key went unused.
    return result == EditResult::Entered ? ScreenMessages.GetEditText() : std::nullopt;
}

PlayerListBox::PlayerListBox(int id, const Rect& area) : TintedListBox(id, area, TextStyle::Dialog) {
    constexpr int SideColumn = 77;
    SetTabStops({SideColumn});
}

void PlayerListBox::AddPlayer(const Player& player) {
    AddColouredItem(LineFor(player), PlayerTextColours[ColourOf(player.Id)]);
}

// Sets text and colour together, as a player may have changed either. The index must be that of an
// existing row.
void PlayerListBox::SetPlayer(int index, const Player& player) {
    SetItem(index, LineFor(player));
    SetItemColour(index, PlayerTextColours[ColourOf(player.Id)]);
}
