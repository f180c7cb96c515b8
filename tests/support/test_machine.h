// A fresh headless machine for the length of one test.
#pragma once

#include <string_view>

#include "platform/machine.h"

// Make it the first member of a fixture: it drops every timer and input handler, both when it is made
// and when it goes. A test that waits for a whole hour of virtual time is taken to hang, and aborted.
class TestMachine {
public:
    explicit TestMachine(platform::ClockKind clock = platform::ClockKind::Virtual);
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    // Queues script commands, which are played while the code under test waits. Their end is no quit.
    void Feed(std::string_view script);

    // Feeds the commands and idles until they have all been played.
    void Play(std::string_view script);

    // Idles for so many sixtieths of a second.
    void RunTicks(int ticks);

    bool QuitWasAsked() const { return quitWasAsked_; }

private:
    bool quitWasAsked_ = false;
};
