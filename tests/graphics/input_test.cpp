/*
 * Checks how key and mouse events become codes in the keyboard queue, and how the cursor is drawn
 * over the screen. The tests feed events through a TestScreen, as a script, or directly to the
 * platform layer, then take codes from the queue or count pixels in the shown picture. Flags,
 * locks, held keys and the pointer's position last from one step to the next, so the order of
 * steps within a test matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "platform/input.h"
#include "tests/support/test_screen.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Keys : public testing::Test {
protected:
    static std::vector<int> TakeAll() {
        std::vector<int> codes;
        while (PeekKey()) codes.push_back(TakeKey().Bits());
        return codes;
    }

    TestScreen screen_;
};

// A modifier queues its own code and then adds a bit to later ones: 0x100 for Shift, 0x200 for
// Ctrl, 0x400 for Alt. Caps Lock sets the Shift bit for letters but not for digits, and Shift
// cancels it, so shift+a becomes plain 0x1F. Ctrl+Alt+Delete queues the modifiers but not Delete.
TEST_F(Keys, BecomeCodesWithTheirModifiers) {
    const struct {
        const char* script;
        std::vector<int> codes;
    } cases[] = {
        {"key escape", {110}},
        {"key shift+a", {44, 0x11F}},
        {"key ctrl+alt+f1", {58, 0x23C, 0x670}},
        {"key up\nkey keypadenter", {96, 43}},
        {"key ctrl+alt+delete", {58, 0x23C}},
        {"key capslock\nkey a\nkey 1\nkey shift+a\nkey capslock", {30, 0x11F, 2, 44, 0x1F, 30}},
        {"key numlock\nkey up\nkey a\nkey numlock", {90, 0x160, 0x1F, 90}},
        {"hold x\nhold x\nrelease x", {47, 47}},
    };
    // The cases share one screen, so scripts that turn a lock on must turn it off again at their
    // end.
    for (const auto& [script, codes] : cases) {
        screen_.Play(script);
        EXPECT_EQ(TakeAll(), codes) << script;
    }
}

TEST_F(Keys, FlagsChooseWhatIsQueued) {
    ClearKeyboardFlags(KeyboardFlag::Repeat);
    SetKeyboardFlags({KeyboardFlag::Releases, KeyboardFlag::NoMerge});
    screen_.Play("hold up\nhold up\nrelease up");
    EXPECT_THAT(TakeAll(), ElementsAre(83, 0x853));

    SetKeyboardFlags(KeyboardFlag::KeypadMouse);
    // Keypad 9 queues nothing but moves the pointer one right and one up from the centre, (160,
    // 100). Keypad 0 then clicks there.
    screen_.Play("key keypad9\nkey keypad0");
    EXPECT_THAT(TakeAll(), ElementsAre(0x41, 0x841));
    EXPECT_EQ(std::pair(MouseClickX, MouseClickY), std::pair(161, 99));
}

TEST_F(Keys, PauseGivesNoCodeButCtrlBreakDoes) {
    platform::DeliverKey({Key::Pause});
    platform::DeliverKey({Key::Unknown});
    EXPECT_THAT(TakeAll(), IsEmpty());
    platform::DeliverKey({Key::RightCtrl});
    platform::DeliverKey({Key::Pause});
    EXPECT_THAT(TakeAll(), ElementsAre(58, 0x200));
    EXPECT_TRUE(KeyHeld(Key::RightCtrl));
    EXPECT_TRUE(BreakWasPressed());
}

// Shift and 124 letters fill 125 places. Two are left, as B and the acknowledgement prove, but a
// click also has to carry its position and does not fit, so it is refused whole. Held keys are
// tracked apart from the queue, so the release still counts when it is full.
TEST_F(Keys, AFullRingLosesEventsWholeButNoKeySticks) {
    screen_.Play("hold shift");
    for (int i = 0; i < 124; ++i) PostKeyCode(Key::A);
    EXPECT_FALSE(PostKeyCode(LeftPress));
    EXPECT_TRUE(PostKeyCode(Key::B));
    EXPECT_TRUE(PostKeyCode(Key::Acknowledge));
    EXPECT_FALSE(PostKeyCode(Key::C));
    screen_.Play("release shift");
    EXPECT_FALSE(KeyHeld(Key::LeftShift));
    EXPECT_EQ(TakeAll().size(), 127u);
}

TEST_F(Keys, ClicksCarryWhereTheyHappened) {
    screen_.Feed("click 12 34\nmove 999 999");
    EXPECT_EQ(TakeKey(), LeftPress);
    EXPECT_TRUE(KeyHeld(Key::LeftButton));
    // Until now the button was still down; playing an empty script brings the events still
    // waiting. The click keeps its own position although the pointer has since moved, stopped at
    // (319, 199).
    screen_.Play("");
    EXPECT_EQ(TakeKey(), LeftRelease);
    EXPECT_EQ(std::pair(MouseClickX, MouseClickY), std::pair(12, 34));
    EXPECT_EQ(std::pair(MouseX(), MouseY()), std::pair(319, 199));

    platform::DeliverMouse({1, 1, true, true});
    EXPECT_THAT(TakeAll(), ElementsAre(0x41));
}

TEST_F(Keys, CharacterReadersSkipCodesWithoutOne) {
    PostKeyCode(RightRelease);
    screen_.Play("key f11\ntype Ok");
    EXPECT_EQ(PeekAsciiKey(), 'O');
    EXPECT_EQ(TakeAsciiKey(), 'O');
    EXPECT_EQ(TakeAsciiKey(), 'k');
    EXPECT_EQ(PeekAsciiKey(), 0);

    screen_.Play("key numlock\nkey up");
    EXPECT_EQ(TakeAsciiKey(), '8');
}

TEST_F(Keys, AWaitingPressIsTakenFromAmongTheOthers) {
    screen_.Play("type a\nclick 12 34\nkey escape\nkey escape\ntype b");
    // Takes one Escape per call from the middle of the queue. The click in front must keep its
    // position, which is checked below.
    EXPECT_TRUE(TakeWaitingPress(Key::Escape));
    EXPECT_TRUE(TakeWaitingPress(Key::Escape));
    EXPECT_FALSE(TakeWaitingPress(Key::Escape));

    EXPECT_EQ(TakeKey(), Key::A);
    EXPECT_EQ(TakeKey(), LeftPress);
    EXPECT_EQ(TakeKey(), LeftRelease);
    EXPECT_EQ(std::pair(MouseClickX, MouseClickY), std::pair(12, 34));
    EXPECT_EQ(TakeKey(), Key::B);
    EXPECT_FALSE(PeekKey());
}

TEST_F(Keys, TranslateToCharacters) {
    const std::pair<uint16_t, int> cases[] = {
        {1, '`'},      {0x10D, '+'},  {15, 8},       {29, '\\'},  {0x129, '"'}, {42, 0},
        {43, 13},      {0x230, 3},    {0x202, '1'},  {55, '/'},   {62, 0xBE},   {65, 0xC6},
        {96, 0xB8},    {80, 0xB9},    {104, 0xAD},   {100, '*'},  {110, 0x1B},  {112, 0xC5},
        {0x179, 0xA3}, {0x370, 0xA2}, {0x670, 0x98}, {122, 0xFA}, {0x81F, 0},   {0x801F, 0},
    };
    for (const auto& [code, character] : cases)
        EXPECT_EQ(KeyCodeToAscii(KeyCode::FromBits(code)), character) << code;
}

// An unpacked shape of one colour, whose first pixel is transparent.
ByteBuffer Block(uint8_t width, uint8_t height, uint8_t colour) {
    // The size is w * h + 1 because the transparent pixel takes two bytes, 0 and 1, and the others
    // one each. It is stored in a single byte here, so w * h must stay below 255.
    ByteBuffer shape{2, 0, height, width, 0, height, 0, 0, static_cast<uint8_t>(width * height + 1), 0, 0, 1};
    shape.insert(shape.end(), width * height - 1, colour);
    return shape;
}

class Cursor : public testing::Test {
protected:
    Cursor() {
        SetCursorShape(1, 1, shape_);
        ShowCursor();
    }

    static long Count(uint8_t colour) {
        const platform::Picture picture = platform::ShownPicture();
        return std::count(picture.Pixels.begin(), picture.Pixels.end(), colour);
    }

    TestScreen screen_;
    const ByteBuffer shape_ = Block(4, 4, 9);
};

TEST_F(Cursor, IsClippedAtTheEdgesAndLeavesNoTrace) {
    HideCursor();
    // Painted while the cursor is hidden, so that the cursor later puts back ones.
    std::fill_n(platform::VideoWindow().begin(), 64000, 1);
    ShowCursor();
    EXPECT_EQ(platform::ShownPicture().At(159, 99), 1);
    EXPECT_EQ(platform::ShownPicture().At(162, 102), 9);
    screen_.Play("move 0 0");
    // With the hot spot at (1, 1), three rows and columns remain, without the transparent corner:
    // 9 pixels. At the far corner 2 x 2 remain, with it: 3.
    EXPECT_EQ(Count(9), 9);
    screen_.Play("move 319 199");
    EXPECT_EQ(Count(9), 3);
    HideCursor();
    EXPECT_EQ(Count(1), 64000);
}

// The fixture already shows the cursor and the extra ShowCursor is not counted, so two hides need
// two shows.
TEST_F(Cursor, HidingNestsButShowingDoesNot) {
    ShowCursor();
    HideCursor();
    HideCursor();
    ShowCursor();
    EXPECT_EQ(Count(9), 0);
    ShowCursor();
    EXPECT_EQ(Count(9), 15);
}

TEST_F(Cursor, StaysHiddenByARegionUntilTheOutermostEnd) {
    HideCursorInRegion(10, 10, 50, 50);
    HideCursorInRegion(30, 30, 90, 90);
    // Ending the inner region does not widen the area again: at x = 26 the cursor stays visible,
    // at 27 it goes. Once hidden, it stays so even far away, until the outer region ends.
    EndCursorRegion();
    screen_.Play("move 26 40");  // in the outer region only
    EXPECT_EQ(Count(9), 15);
    screen_.Play("move 27 40\nmove 200 100");
    EXPECT_EQ(Count(9), 0);
    EndCursorRegion();
    EXPECT_EQ(platform::ShownPicture().At(200, 100), 9);

    HideCursorInRegion(0, 0, 199, 99);
    EXPECT_EQ(Count(9), 0);
}

TEST_F(Cursor, KeepsItsLooksWhenGivenAShapeThatItCannotUse) {
    ByteBuffer cut = Block(5, 5, 7);
    cut.pop_back();
    const ByteBuffer tooWide = Block(33, 1, 7);
    const ByteBuffer good = Block(2, 2, 7);
    // The call returns the shape in use before it, at the address of shape_ itself, so the cursor
    // works on the caller's bytes and they must outlive its use.
    EXPECT_EQ(SetCursorShape(0, 0, cut).data(), shape_.data());
    SetCursorShape(0, 0, tooWide);
    EXPECT_EQ(Count(9), 15);
    SetCursorShape(0, 0, good);
    EXPECT_EQ(Count(9), 0);
    EXPECT_EQ(Count(7), 3);
}

TEST_F(Cursor, CrossesBanksAndPutsTheBankBack) {
    ASSERT_TRUE(SwitchDisplayMode(0x101));
    EXPECT_EQ(platform::ShownPicture().At(320, 240), 9);
    // Bank 4 is neither the one the cursor leaves nor one it enters, so finding it selected
    // afterwards shows that it was restored.
    VesaBankSelect(4 * BankSize);
    screen_.Play("move 256 102");  // the first pixel of the second bank
    EXPECT_EQ(CurrentBank, 4);
    EXPECT_EQ(platform::ShownPicture().At(255, 102), 9);
    EXPECT_EQ(platform::ShownPicture().At(256, 102), 9);
    EXPECT_EQ(Count(9), 15);
}

}  // namespace
