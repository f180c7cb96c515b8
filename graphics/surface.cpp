/*
 * Sets up views and canvases over pixel memory and keeps the current draw page. A canvas gets its
 * memory first and then lays a view over it; a view attached to a parent shares the parent's
 * memory and pitch.
 */
#include "graphics/surface.h"

#include <utility>

#include "platform/display.h"

namespace {

size_t PixelCount(int width, int height) {
    return static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
}

}  // namespace

MemoryCanvas VideoPage(ScreenWidth, ScreenHeight, platform::VideoWindow());
MemoryCanvas BackPage(ScreenWidth, ScreenHeight + 1);
MemoryView* DrawPage = nullptr;

MemoryView::MemoryView(MutableBytes memory, int width, int height) : reach_(memory) {
    if (width <= 0 || height <= 0) return;
    // Only whole rows count: 1000 bytes at a width of 320 give 3.
    const size_t rows = std::min<size_t>(height, memory.size() / width);
    area_ = {0, 0, width, static_cast<int>(rows)};
    pitch_ = width;
}

void MemoryView::Attach(const MemoryView& parent, int x, int y, int width, int height) {
    // std::clamp needs a range that is not reversed, and an empty parent would give it 0 to -1.
    if (parent.Bounds().IsEmpty()) {
        *this = MemoryView({}, 0, 0);
        return;
    }
    x = std::clamp(x, 0, parent.Width() - 1);
    y = std::clamp(y, 0, parent.Height() - 1);
    area_ = {x, y, std::min(width, parent.Width() - x), std::min(height, parent.Height() - y)};
    reach_ = parent.reach_.subspan(static_cast<size_t>(y * parent.pitch_ + x));
    pitch_ = parent.pitch_;
}

MemoryBlock::MemoryBlock(size_t size, MutableBytes borrowed)
    : owned_(borrowed.empty() ? HeapBlock(size, Alloc::Zero) : HeapBlock()),
      data_(borrowed.empty() ? owned_.Data() : borrowed.first(std::min(size, borrowed.size()))) {}

MemoryCanvas::MemoryCanvas(int width, int height, MutableBytes memory)
    : MemoryCanvas(PixelCount(width, height), width, height, memory) {}

// MemoryBlock is the first base, so Data() is ready when the view is built.
MemoryCanvas::MemoryCanvas(size_t size, int width, int height, MutableBytes memory)
    : MemoryBlock(size, memory), MemoryView(Data(), width, height) {}

MemoryView* SetDrawView(MemoryView* view) {
    return std::exchange(DrawPage, view);
}
