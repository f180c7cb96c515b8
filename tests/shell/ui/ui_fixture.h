// A screen, a keyboard and a mouse for the controls, with fonts in which every character is a block.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "shell/ui/control.h"
#include "tests/support/served_files.h"
#include "tests/support/test_machine.h"

// What the dialogs find when they ask the rest of the shell.
struct ShellBehindDialogs {
    bool Multiplayer = false;
    int FramesUntilGameOver = 1'000'000;
    int Polls = 0;
    int Frames = 0;
    int Repaints = 0;
};

inline ShellBehindDialogs Shell;

// In TextStyle::Plain a character advances by 5 and a line by 8. A glyph's top row holds the pixel values 1,
// 2, 3, 9 and 15 from the left, and a blank draws nothing. Shapes are 8 x 6, filled with 100 + their frame.
class UiTest : public testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    static uint8_t Pixel(int x, int y);
    static ByteBuffer Screen();

    // Plays the script to its end while serving the chain, and gives the codes that came out.
    std::vector<KeyCode> Serve(UiControl& head, std::string_view script);

    // The same, for the button codes alone.
    std::vector<int> IdsFrom(UiControl& head, std::string_view script);

    TestMachine machine_;
    ServedFiles files_;

private:
    ByteBuffer font_;
    ByteBuffer otherFont_;
    ByteBuffer language_;
};

using Ids = std::vector<int>;
