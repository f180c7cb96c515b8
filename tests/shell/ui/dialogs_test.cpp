/*
 * Runs modal boxes, a hand-built dialog and the message list against scripted input. A box has its
 * own input loop, so Answer() feeds the script beforehand and checks afterwards that the box used
 * it up. The global Shell counts network polls, game frames and repaints made during the wait, and
 * can end the game behind a box after a chosen number of frames. The message tests need no loop:
 * they post lines, let ticks pass and hand keys over one by one.
 */
#include "core/text.h"
#include "core/ticks.h"
#include "graphics/drawing.h"
#include "graphics/keyboard.h"
#include "shell/ui/dialog.h"
#include "shell/ui/message_box.h"
#include "shell/ui/message_list.h"
#include "shell/ui/text_edit.h"
#include "tests/shell/ui/ui_fixture.h"

namespace {

struct Dialogs : UiTest {
    // The answer must come with the script's last command, and no sooner.
    template <class Box> int Answer(const std::string& script, Box box) {
        // The script must be fed first, because box() does not return before it has an answer. A
        // mouse release may be left over afterwards, but another key means that the box closed too
        // early. The queue is then emptied so that the next case starts without leftovers.
        machine_.Feed(script);
        const int answer = box();
        machine_.Play("");
        EXPECT_FALSE(PeekKey() && PeekKey() != LeftRelease && PeekKey() != RightRelease) << script;
        FlushKeys();
        return answer;
    }
};

// With 20 characters the box is (90, 66), 140 x 68, and its buttons stand at y 119.
constexpr std::string_view Question = "A question of %s %n?";

TEST_F(Dialogs, AMessageBoxAnswersToKeysAndClicks) {
    // The third button stands between the other two: x 160 hits it when there are three and falls
    // into a gap when there are two. Arrow keys wrap around, so with two buttons two steps right
    // lead back to 0, and with three one step left leads to 2.
    const struct {
        int Buttons;
        const char* Script;
        int Answer;
    } cases[] = {
        {1, "key right\nkey enter", 0},
        {1, "key escape", 1},
        {1, "click 105 120\nclick 146 120", 0},
        {2, "key right\nkey enter", 1},
        {2, "key right\nkey right\nkey enter", 0},
        {2, "click 160 120\nclick 5 5\nclick 191 120", 1},
        {3, "key left\nkey enter", 2},
        {3, "click 160 120", 2},
        {3, "click 100 128", 0},
    };
    for (const auto& test : cases) {
        const auto box = [&] {
            // For one button a third caption is still passed, with the second one empty, and it
            // must not produce a button.
            return ShowMessageBox(Text::None, Question, "A", test.Buttons > 1 ? "B" : "",
                                  test.Buttons != 2 ? "C" : "");
        };
        EXPECT_EQ(Answer(test.Script, box), test.Answer) << test.Script;
    }
    // The box stays on the screen after it is answered, with its frame inside x 90 and nothing
    // drawn to the left of it.
    EXPECT_EQ(Pixel(91, 67), DialogEdgeColour);
    EXPECT_EQ(Pixel(89, 67), 0);
    EXPECT_GT(Shell.Polls, 0);
}

TEST_F(Dialogs, ABoxWithoutButtonsShowsForASecondAndDropsKeys) {
    machine_.Feed("key enter");
    const uint32_t start = SystemTicks();
    EXPECT_EQ(ShowMessageBox(Text::None, Question, ""), 0);
    // With no caption there is nothing to choose, so the box ends by itself after 60 ticks. The
    // Enter that was waiting neither shortens this nor remains for the caller.
    EXPECT_EQ(SystemTicks() - start, 60u);
    EXPECT_FALSE(PeekKey());
    // Without the row of buttons the box is lower, so its top edge is found 15 pixels further down
    // than in the test above.
    EXPECT_EQ(Pixel(91, 82), DialogEdgeColour);
}

TEST_F(Dialogs, EvenAnOversizedBoxPutsTheBackgroundBack) {
    // The colour 77 makes a background that was put back differ from one that was merely cleared.
    ClearView(VideoPage, 77);
    const ByteBuffer before = Screen();
    // One text is too long for a line and the other has too many lines, so both ways of outgrowing
    // the screen are tried.
    for (const std::string& text : {std::string(2000, 'x'), std::string(2000, '\r')}) {
        machine_.Feed("key enter");
        ShowMessageBoxTexts(Text::Objective, text, Text::Ok, Text::None, Text::None, Background::Restored);
        EXPECT_EQ(Screen(), before);
    }
}

TEST_F(Dialogs, AConfirmationSaysNoUnlessYesIsChosen) {
    const struct {
        const char* Script;
        bool Answer;
    } cases[] = {
        {"key enter", false},          {"key escape", false},
        {"key left\nkey enter", true}, {"click 160 90\nclick 91 120", true},
        {"click 5 5", false},          {"click 91 120 right", false},
    };
    for (const auto& [script, answer] : cases) {
        EXPECT_EQ(Answer(script, [] { return TwoButtonDialog(Question); }), answer) << script;
    }
    EXPECT_EQ(Shell.Frames, 0);

    // No script is fed here: the end of the game at the fifth frame is what closes the box, and it
    // counts as a no.
    Shell = {.Multiplayer = true, .FramesUntilGameOver = 5};
    EXPECT_FALSE(TwoButtonDialog(Question));
    EXPECT_EQ(Shell.Frames, 5);
}

TEST_F(Dialogs, TheGameRunsOnBehindTheQuestionOfResigning) {
    EXPECT_TRUE(Answer("key enter", ShowYesNoBox));
    EXPECT_FALSE(Answer("click 170 115", ShowYesNoBox));
    // The two boxes before have already run some frames, so the end is set relative to the count
    // so far. Repaints is not reset either and comes to 3 for three boxes.
    Shell.FramesUntilGameOver = Shell.Frames + 3;
    EXPECT_FALSE(ShowYesNoBox());
    EXPECT_EQ(Shell.Repaints, 3);
}

TEST_F(Dialogs, ADialogKeepsItsFirstFocusAndRedrawsAfterAnother) {
    std::string name;
    TextEditControl field(1, name, 11, TextStyle::Dialog, {30, 40, 100, 9});
    Dialog dialog({20, 20, 200, 100}, Text::SaveGame);
    int backgrounds = 0;
    dialog.DrawBackground = [&] { ++backgrounds, ClearView(VideoPage, 77); };
    dialog.Add(field);
    // The focus is given before the first pass, and the script types without a click, so the name
    // arrives only if that pass keeps the focus.
    dialog.Focus(field);

    machine_.Feed("type Ada\nkey enter");
    while (dialog.Pass() != ButtonCode(1)) dialog.RequestRedraw();
    EXPECT_EQ(name, "Ada");
    // One more pass draws the state after Enter, which the picture is then compared with.
    dialog.Pass();
    const ByteBuffer before = Screen();

    ShowMessageBox(Text::None, Question, "");
    dialog.Pass();
    EXPECT_EQ(Screen(), before);
    // The redraws asked for in the loop leave the background alone. It is drawn when the dialog
    // first appears and again after the message box has taken its place.
    EXPECT_EQ(backgrounds, 2);

    dialog.RemoveControls();
    dialog.Pass();
    EXPECT_EQ(Pixel(30, 40), BlackColour);
}

struct Messages : UiTest {
    // Lines start at (0, 8), 10 pixels apart, and three fit. The limit of 5 for typed text leaves
    // room for four characters.
    Messages() { list.Init(0, 8, 3, 5, 10); }

    const StaticText* Post(std::string_view text, int ticks = MessageList::Forever, uint8_t colour = 5) {
        return list.AddMessage(text, colour, TextStyle::Chat, ticks);
    }

    // The list clears a key that it takes, even one it has no use for, and this is checked for
    // each key. A mouse release is left as it is, so it cannot be sent through here.
    EditResult Press(KeyCode key) {
        const EditResult result = list.HandleEditKey(key);
        EXPECT_FALSE(key);
        return result;
    }

    MessageList list;
};

TEST_F(Messages, EqualLinesShowOnceAndNewOnesPushOutTheOldest) {
    const StaticText* const first = Post("one");
    EXPECT_EQ(Post("one"), first);
    // The same text in another colour is a new line. With "two" and the long one there are four,
    // and the first "one" in colour 5 drops out.
    Post("one", MessageList::Forever, 7);
    Post("two", MessageList::Forever, 8);
    EXPECT_EQ(Post(std::string(100, 'x'))->GetText().size(), 57u);
    EXPECT_EQ(list.CountLines(), 3);

    list.SetTabWidth(12);
    list.Draw();
    // The width of 12 has room for two characters of the long line, at x 0 and 5, and nothing is
    // drawn at x 10.
    EXPECT_EQ((ByteBuffer{Pixel(0, 8), Pixel(0, 18), Pixel(5, 28), Pixel(10, 28)}), (ByteBuffer{7, 8, 5, 0}));

    list.Init(0, 0, 0, 5, 10);
    // A line limit of 0 lets ten lines in. The eleventh is refused with a null pointer and pushes
    // nothing out.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Post(Formatted("%d", i)) != nullptr, i < 10);
}

TEST_F(Messages, LinesExpireAndTheRestMoveUp) {
    Post("brief", 180);
    const StaticText* const lasting = Post("lasting");
    machine_.RunTicks(179);
    EXPECT_FALSE(list.RemoveExpired());
    machine_.RunTicks(3);
    EXPECT_TRUE(list.RemoveExpired());
    // The remaining line moves up from y 18 to the place of the one that expired.
    EXPECT_EQ(lasting->Area.Y, 8);
}

TEST_F(Messages, TheEditLineOutlivesOthersAndHoldsWhatIsTyped) {
    const StaticText* const line = list.BeginEdit(5, TextStyle::Chat, "To:");
    EXPECT_EQ(list.BeginEdit(5, TextStyle::Chat, "Again:"), nullptr);
    for (const char* text : {"a", "b", "c"}) Post(text);
    // Three more lines overfill the list, yet the edit line keeps its place at the top.
    EXPECT_EQ(line->Area.Y, 8);

    EXPECT_EQ(Press(Key::Backspace), EditResult::Unused);
    EXPECT_EQ(Press(Key::F1), EditResult::Unused);
    for (const Key key : {Key::A, Key::B, Key::C, Key::D}) EXPECT_EQ(Press(key), EditResult::Added);
    EXPECT_EQ(Press(Key::E), EditResult::Unused);
    EXPECT_EQ(Press(Key::Backspace), EditResult::Removed);
    KeyCode click = LeftRelease;
    list.HandleEditKey(click);
    EXPECT_EQ(click, LeftRelease);

    EXPECT_EQ(Press(Key::Enter), EditResult::Entered);
    // Enter ends the typing but leaves the text to be read. It is gone once RemoveExpired() has
    // removed the line, so a caller must fetch it before that.
    EXPECT_EQ(list.GetEditText(), "abc");
    machine_.RunTicks(3);
    EXPECT_TRUE(list.RemoveExpired());
    EXPECT_FALSE(list.GetEditText());
}

TEST_F(Messages, ALongPrefixLeavesLessRoomToType) {
    // Prefix and typed text share the limit of 57 characters, so 56 leave room for one.
    list.BeginEdit(5, TextStyle::Chat, std::string(56, 'x'));
    EXPECT_EQ(Press(Key::A), EditResult::Added);
    EXPECT_EQ(Press(Key::B), EditResult::Unused);
}

}  // namespace
