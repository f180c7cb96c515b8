/*
 * Sets up a screen, timer, keyboard and mouse for the interface tests and feeds scripted input to
 * a chain of controls. The free functions at the top are those that dialogs call on the game, and
 * here they mostly count their calls in the global Shell. Fonts, pictures and texts are generated
 * with simple contents, so that expected pixels can be worked out by hand.
 */
#include "tests/shell/ui/ui_fixture.h"

#include "core/ticks.h"
#include "graphics/drawing.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "graphics/video_mode.h"
#include "platform/script.h"
#include "shell/ui/needs.h"
#include "shell/ui/styled_text.h"
#include "tools/formats/font_writer.h"
#include "tools/formats/language_text_writer.h"
#include "tools/formats/shape_set_writer.h"

void PollNetwork() {
    ++Shell.Polls;
}

bool RunGameFrameBehindBox() {
    // A box waits by calling this again and again, so the script and the clock have to move on
    // here. True ends the wait.
    platform::Idle();
    return ++Shell.Frames >= Shell.FramesUntilGameOver;
}

bool GameRunsBehindDialogs() {
    return Shell.Multiplayer;
}

void RepaintMapScreen() {
    ++Shell.Repaints;
}

namespace {

ByteBuffer BlockFont() {
    constexpr int Width = 7;
    formats::FontSource font{.Height = 9};
    ByteBuffer pixels = {1, 2, 3, 9, 15};
    // Resizing adds zeros, so of the 9 rows just the top one has coloured pixels.
    pixels.resize(Width * font.Height);
    for (uint8_t character = '!'; character <= '~'; ++character) font.Glyphs[character] = {Width, pixels};
    font.Glyphs[' '] = {Width, {}};
    return formats::WriteFont(font);
}

ByteBuffer BlockShapes(int frames) {
    formats::ShapeSetSource set{.Width = 8, .Height = 6};
    // Each frame is a solid block of 48 pixels in colour 100 + frame, so one pixel tells which
    // frame was drawn.
    for (int frame = 0; frame < frames; ++frame) set.Frames.emplace_back(8 * 6, 100 + frame);
    return formats::WriteShapeSet(set);
}

ByteBuffer Language() {
    std::vector<std::string> texts(800, "Text");
    texts[ToInt(Text::None)] = "";
    return formats::WriteLanguageText(texts);
}

}  // namespace

// otherFont_ copies font_, so font_ has to be declared before it in the class.
UiTest::UiTest() : font_(BlockFont()), otherFont_(font_), language_(Language()) {
    for (const char* name : {"BTN-UP.SHP", "BTN-DN.SHP", "BTN-PLUS.SHP", "BTN-MINS.SHP"}) {
        files_.Add(name, BlockShapes(3));
    }
    files_.Add("OPTIONS.SHP", BlockShapes(18));
    Fonts = {otherFont_, otherFont_, otherFont_, otherFont_, otherFont_, font_};
    LanguageText = language_;
    Shell = {};

    TimerStartup(TicksPerSecond, false);
    // Ticks start from 0 in each test, whatever ran before.
    SystemTimer.Set(0);
    SwitchDisplayMode(GameDisplayMode);
    KeyboardStartup();
    MouseStartup(32, 24);
    SetDrawPage(&VideoPage);
    ClearView(VideoPage);
    SelectTextStyle(TextStyle::Plain);
}

// Shuts down in the reverse order of the startup. The display modes are forgotten last.
UiTest::~UiTest() {
    MouseShutdown();
    KeyboardShutdown();
    TimerShutdown();
    ForgetDisplayModes();
}

uint8_t UiTest::Pixel(int x, int y) {
    return ReadPixel(VideoPage, x, y);
}

ByteBuffer UiTest::Screen() {
    // Returns a copy, which later drawing does not change.
    return {VideoPage.Data().begin(), VideoPage.Data().end()};
}

std::vector<KeyCode> UiTest::Serve(UiControl& head, std::string_view script) {
    std::vector<KeyCode> codes;
    machine_.Feed(script);
    // Runs at least once, so an empty script still gets a pass. Idle() lets the script go on
    // before Input() looks at the keys, and the loop ends when the script is over and no key is
    // waiting.
    do {
        platform::Idle();
        if (const KeyCode code = head.Input()) codes.push_back(code);
    } while (platform::IsScriptPlaying() || PeekKey());
    // A last pass draws what the final input changed. Its code is dropped.
    head.Input();
    return codes;
}

std::vector<int> UiTest::IdsFrom(UiControl& head, std::string_view script) {
    std::vector<int> ids;
    for (const KeyCode code : Serve(head, script)) {
        // Plain keys and mouse releases carry no id and are left out.
        if (ButtonId(code) != NoId) ids.push_back(ButtonId(code));
    }
    return ids;
}
