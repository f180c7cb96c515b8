/*
 * Keeps pages of text in the buffers of an adapter held in memory. A page knows its cursor and the
 * number of its buffer, while MonoPages leads from the buffer back to the page. The two must
 * agree, so the constructor, the destructor and Show keep them in step. The free functions work on
 * the page that owns buffer 0.
 */
#include "core/mono.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <utility>

bool MonoEnabled = false;
// Constant initialization puts this and the table below in place before any constructor runs, so a
// page may itself be a global object.
constinit MonoAdapter MonoScreen;
constinit std::array<MonoPage*, MonoAdapter::BufferCount> MonoPages{};

namespace {

constexpr int Columns = MonoAdapter::Columns;
constexpr int Rows = MonoAdapter::Rows;
constexpr int ShownBuffer = 0;
constexpr uint8_t TextAttribute = 2;
constexpr MonoAdapter::Cell Blank = {' ', TextAttribute};

MonoPage& ShownPage() {
    // With no page shown, the first free buffer is the shown one.
    static std::optional<MonoPage> ownPage;
    // The page made here earlier may have been moved off buffer 0; emplace destroys it, which
    // frees its buffer, before building the new one.
    if (!MonoPages[ShownBuffer]) ownPage.emplace().Show();
    return *MonoPages[ShownBuffer];
}

}  // namespace

MonoPage::MonoPage() {
    const auto free = std::find(MonoPages.begin(), MonoPages.end(), nullptr);
    if (free == MonoPages.end()) return;
    *free = this;
    buffer_ = static_cast<int>(free - MonoPages.begin());
}

MonoPage::~MonoPage() {
    if (buffer_ != NoBuffer) MonoPages[buffer_] = nullptr;
}

void MonoPage::SetCursor(int x, int y) {
    // Wraps round at both ends: -1 becomes 79 and 80 becomes 0.
    column_ = (x % Columns + Columns) % Columns;
    row_ = (y % Rows + Rows) % Rows;
    if (buffer_ == ShownBuffer) MonoScreen.CursorCell = row_ * Columns + column_;
}

void MonoPage::Clear() {
    SetCursor(0, 0);
    if (buffer_ != NoBuffer) MonoScreen.Buffers[buffer_].fill(Blank);
}

void MonoPage::Scroll(int lines) {
    if (lines <= 0 || buffer_ == NoBuffer) return;
    MonoAdapter::Buffer& cells = MonoScreen.Buffers[buffer_];
    // With 25 lines or more there is nothing to copy, and the fill below blanks the whole page.
    const auto freed = std::copy(cells.begin() + std::min(lines, Rows) * Columns, cells.end(), cells.begin());
    std::fill(freed, cells.end(), Blank);
    row_ = std::max(row_ - 1, 0);
}

void MonoPage::Print(std::string_view text) {
    if (buffer_ == NoBuffer) return;
    const int firstColumn = column_;
    for (const char character : text) {
        if (character == '\n') {
            StartRow(0);
        } else if (character == '\r') {
            StartRow(firstColumn);
        } else {
            MonoScreen.Buffers[buffer_][row_ * Columns + column_] = {character, TextAttribute};
            // Wrapping right after the last column keeps the next cell inside the buffer.
            if (++column_ == Columns) StartRow(0);
        }
    }
    // The loop moves only the page's own position; this passes it on to the adapter.
    SetCursor(column_, row_);
}

void MonoPage::StartRow(int column) {
    column_ = column;
    // Row 25 is one past the last; Scroll makes room and brings the row back to 24.
    if (++row_ == Rows) Scroll(1);
}

void MonoPage::Show() {
    if (buffer_ == NoBuffer) return;
    if (buffer_ != ShownBuffer) {
        if (MonoPage* shown = MonoPages[ShownBuffer]) {
            std::swap(MonoScreen.Buffers[ShownBuffer], MonoScreen.Buffers[buffer_]);
            shown->buffer_ = buffer_;
        } else {
            MonoScreen.Buffers[ShownBuffer] = MonoScreen.Buffers[buffer_];
        }
        // Needs the old buffer number, so it comes before buffer_ changes. With no page shown, the
        // swap marks the old buffer free.
        std::swap(MonoPages[ShownBuffer], MonoPages[buffer_]);
        buffer_ = ShownBuffer;
    }
    SetCursor(column_, row_);
}

void MonoSetCursor(int x, int y) {
    if (MonoEnabled) ShownPage().SetCursor(x, y);
}

void MonoClear() {
    if (MonoEnabled) ShownPage().Clear();
}

int MonoPrintf(const char* format, ...) {
    if (!MonoEnabled) return 0;

    char buffer[256] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);

    // Measures what fitted, since vsnprintf returns the length of the uncut text.
    const std::string_view text = buffer;
    ShownPage().Print(text);
    return static_cast<int>(text.size());
}
