// The monochrome debug screen: up to 16 pages of text, of which one is shown. Nothing happens while
// it is switched off.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

extern bool MonoEnabled;

// These act on the page that is shown, making one when there is none.
void MonoSetCursor(int x, int y);
void MonoClear();
// Prints at most 255 characters, and returns how many.
[[gnu::format(printf, 1, 2)]] int MonoPrintf(const char* format, ...);

// The second display adapter, where a debugger can read the text. It shows buffer 0.
struct MonoAdapter {
    static constexpr int Columns = 80;
    static constexpr int Rows = 25;
    static constexpr int BufferCount = 16;

    struct Cell {
        char Character = 0;
        uint8_t Attribute = 0;
    };
    using Buffer = std::array<Cell, Columns * Rows>;

    std::array<Buffer, BufferCount> Buffers{};
    int CursorCell = 0;
};

extern MonoAdapter MonoScreen;

class MonoPage {
public:
    // Takes the first free buffer. A page that finds none ignores all that it is told.
    MonoPage();
    MonoPage(const MonoPage&) = delete;
    MonoPage& operator=(const MonoPage&) = delete;
    ~MonoPage();

    void SetCursor(int x, int y);
    void Clear();
    void Scroll(int lines);

    // A carriage return starts a new row under the first character of this text.
    void Print(std::string_view text);
    void Show();

private:
    static constexpr int NoBuffer = -1;

    void StartRow(int column);

    int column_ = 0;
    int row_ = 0;
    int buffer_ = NoBuffer;
};

// By buffer number; null where the buffer is free.
extern std::array<MonoPage*, MonoAdapter::BufferCount> MonoPages;
