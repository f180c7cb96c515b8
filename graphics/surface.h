// What the game draws on. A canvas holds 8-bit pixels, a view is a window into one, and a screen view
// stands for the display, which is reached through PageDrawTable alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/bytes.h"
#include "core/memory.h"
#include "graphics/geometry.h"

inline constexpr int ScreenWidth = 320;
inline constexpr int ScreenHeight = 200;

// The colour that every transparent way of drawing leaves out.
inline constexpr uint8_t TransparentColour = 0;

// A remap table gives a colour for each colour. Drawing takes a shorter one for no table at all.
inline constexpr size_t RemapTableSize = 256;

constexpr bool IsRemapTable(Bytes table) {
    return table.size() >= RemapTableSize;
}

// Like a span, a view does not own its pixels, and a const view can be drawn into.
class MemoryView {
public:
    MemoryView(const MemoryView& parent, int x, int y, int width, int height) {
        Attach(parent, x, y, width, height);
    }
    MemoryView(const MemoryView& parent, const Rect& area)
        : MemoryView(parent, area.X, area.Y, area.Width, area.Height) {}

    // The corner is moved into the parent; then the size is cut to what is left of the parent.
    void Attach(const MemoryView& parent, int x, int y, int width, int height);

    uint8_t* Address() const { return reach_.data(); }
    int Width() const { return area_.Width; }
    int Height() const { return area_.Height; }
    int XAdd() const { return pitch_ - area_.Width; }
    int Pitch() const { return pitch_; }

    // Where the view lies in its parent.
    int X() const { return area_.X; }
    int Y() const { return area_.Y; }

    // The view in its own coordinates.
    Rect Bounds() const { return {0, 0, area_.Width, area_.Height}; }

    // Unchecked: for code that has clipped already.
    uint8_t* At(int x, int y) const { return Address() + ptrdiff_t{y} * pitch_ + x; }

    // All of the canvas's memory from the view's first pixel on.
    MutableBytes Reach() const { return reach_; }

protected:
    // Covers the memory; rows that it has no room for are left out.
    MemoryView(MutableBytes memory, int width, int height);

private:
    MutableBytes reach_;
    Rect area_;
    int pitch_ = 0;
};

// Memory that is either borrowed or, when none is given, its own and cleared. It is empty when
// there is none to be had, and a canvas over it has no rows.
class MemoryBlock {
public:
    explicit MemoryBlock(size_t size, MutableBytes borrowed = {});
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;

    MutableBytes Data() const { return data_; }
    size_t Size() const { return data_.size(); }

private:
    HeapBlock owned_;
    MutableBytes data_;
};

class MemoryCanvas : public MemoryBlock, public MemoryView {
public:
    MemoryCanvas(int width, int height, MutableBytes memory = {});
    MemoryCanvas(size_t size, int width, int height, MutableBytes memory = {});
};

// The display, taken as one long run of rows however it is banked.
class ScreenView {
public:
    constexpr int Width() const { return width_; }
    constexpr int Height() const { return height_; }
    constexpr Rect Bounds() const { return {0, 0, width_, height_}; }

    // How far into the display a pixel lies.
    constexpr size_t OffsetOf(int x, int y) const { return static_cast<size_t>(y * width_ + x); }

protected:
    constexpr ScreenView(int width, int height) : width_(width), height_(height) {}

private:
    int width_;
    int height_;
};

class ScreenCanvas : public ScreenView {
public:
    constexpr ScreenCanvas(int width, int height) : ScreenView(width, height) {}
};

inline constexpr ScreenCanvas ScreenPage(ScreenWidth, ScreenHeight);

// Video memory itself: what is drawn here shows at once.
extern MemoryCanvas VideoPage;

// Where a frame is composed. It has a row more than the screen, for the distortion effect to read.
extern MemoryCanvas BackPage;

// Where the game's drawing goes at the moment; null until a page is first selected.
extern MemoryView* DrawPage;

// Both give the former page, to be put back afterwards.
MemoryView* SetDrawView(MemoryView* view);
inline MemoryView* SetDrawPage(MemoryView* page) {
    return SetDrawView(page);
}

// Makes a view the draw page until the end of the scope.
class DrawingOn {
public:
    explicit DrawingOn(MemoryView& view) : former_(SetDrawView(&view)) {}
    DrawingOn(const DrawingOn&) = delete;
    DrawingOn& operator=(const DrawingOn&) = delete;
    ~DrawingOn() { SetDrawView(former_); }

private:
    MemoryView* former_;
};
