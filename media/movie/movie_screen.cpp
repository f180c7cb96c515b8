/*
 * Builds frames from codebook blocks and puts them straight onto the screen, through an own buffer
 * that is then copied there, or into the caller's buffer. Fits has to hold before a MovieScreen is
 * built, as the constructor cuts the picture out of its target without checking. On the screen,
 * Show takes over the frame's palette, sets it at a retrace and then draws. Drop only takes over
 * the palette, which waits in newPalette_ for the next Show.
 */
#include "media/movie/movie_screen.h"

#include <cstring>

#include "graphics/palette.h"
#include "graphics/surface.h"
#include "platform/machine.h"

namespace {

struct Target {
    MutableBytes Pixels;
    int Width = 0;
    int Height = 0;
};

struct Corner {
    int X = 0;
    int Y = 0;
};

// The up to 256 blocks that share a pointer's high byte.
using EntryPage = Bytes;
constexpr size_t EntryPageSize = 256 * CodebookEntrySize;

// Entry n holds CodebookEntrySize bytes of value n, so a flat block is copied just like a textured
// one. Entry 0 also stands in for entries that are missing.
constexpr auto SolidBlocks = [] {
    std::array<uint8_t, EntryPageSize> blocks{};
    for (size_t i = 0; i < blocks.size(); ++i) blocks[i] = static_cast<uint8_t>(i / CodebookEntrySize);
    return blocks;
}();

// Cuts the codebook into pages of 256 entries and leaves out an incomplete entry at its end. With
// 300 entries, page 0 holds 256, page 1 holds 44 and the later ones are empty. The page at
// SolidBlockMark is set last, so flat blocks win over whatever the codebook has there.
std::array<EntryPage, 256> PagesOf(Bytes codebook) {
    std::array<EntryPage, 256> pages;
    ByteReader entries(codebook.first(codebook.size() / CodebookEntrySize * CodebookEntrySize));
    for (EntryPage& page : pages) page = entries.Take(std::min(EntryPageSize, entries.Remaining()));
    pages[SolidBlockMark] = SolidBlocks;
    return pages;
}

bool DrawsOnScreen(const MovieConfig& config) {
    return config.VideoMode == platform::LinearMode;
}

Target TargetOf(const MovieConfig& config) {
    if (DrawsOnScreen(config)) return {platform::VideoWindow(), ScreenWidth, ScreenHeight};
    return {config.DrawBuffer, config.BufferWidth, config.BufferHeight};
}

Corner TopLeftOf(const MovieHeader& header, const MovieConfig& config) {
    const Corner spare = {config.BufferWidth - header.Width, config.BufferHeight - header.Height};
    if (config.X == MovieConfig::Automatic && config.Y == MovieConfig::Automatic)
        return {spare.X / 2, spare.Y / 2};
    // Only BottomRight counts X from the right edge, and only TopLeft counts Y from the top. With
    // 200 spare rows and a Y of 10, the picture starts at row 10 for TopLeft and at row 190
    // otherwise.
    return {config.Placement == MoviePlacement::BottomRight ? spare.X - config.X : config.X,
            config.Placement == MoviePlacement::TopLeft ? config.Y : spare.Y - config.Y};
}

// With polarity 1 the display's report is inverted, so the reported end of a retrace is its real
// start.
void AwaitRetrace(int polarity) {
    if (polarity == 0) {
        platform::AwaitRetraceStart();
    } else {
        platform::AwaitRetraceEnd();
    }
}

void SetMoviePalette(Bytes palette, bool slow) {
    if (!slow) return platform::WriteColours(0, palette);
    for (size_t colour = 0; colour < palette.size() / PrimariesPerColour; ++colour) {
        platform::WriteColours(static_cast<int>(colour),
                               palette.subspan(colour * PrimariesPerColour, PrimariesPerColour));
    }
}

}  // namespace

void DrawCodebookBlocks(Bytes codebook, Bytes pointers, MutableBytes destination, int blocksAcross,
                        int blocksDown, int pitch) {
    if (blocksAcross <= 0 || blocksDown <= 0) return;
    const size_t blocks = size_t{1} * blocksAcross * blocksDown;
    // The last row needs only the picture's width, not a full pitch: 80 x 50 blocks at a pitch of
    // 640 need 99 * 640 + 320 = 63680 bytes.
    const size_t reach =
        size_t{1} * (blocksDown * MovieBlockHeight - 1) * pitch + blocksAcross * MovieBlockWidth;
    if (pointers.size() < 2 * blocks || destination.size() < reach) return;

    // Where a block comes from is looked up by its high byte. Flat and textured blocks follow each other
    // too unpredictably for a branch.
    const std::array<EntryPage, 256> pages = PagesOf(codebook);
    // The low bytes of all blocks come first and the high bytes follow, so a block's two halves
    // lie `blocks` bytes apart.
    const uint8_t* low = pointers.data();
    const uint8_t* high = low + blocks;
    for (int row = 0; row < blocksDown; ++row) {
        uint8_t* upper = destination.data() + size_t{MovieBlockHeight} * row * pitch;
        for (int column = 0; column < blocksAcross; ++column, upper += MovieBlockWidth) {
            const EntryPage page = pages[*high++];
            const size_t offset = *low++ * CodebookEntrySize;
            // Pages hold whole entries, so an offset inside the page means that the full block is
            // there.
            const uint8_t* block = offset < page.size() ? page.data() + offset : SolidBlocks.data();
            std::memcpy(upper, block, MovieBlockWidth);
            std::memcpy(upper + pitch, block + MovieBlockWidth, MovieBlockWidth);
        }
    }
}

int DetectRetracePolarity() {
    const platform::Duration end = platform::Now() + std::chrono::milliseconds(250);
    int balance = 0;
    while (platform::Now() < end) {
        // A retrace is the shorter part of each cycle, so a normal display mostly answers no and
        // the balance falls below zero.
        balance += platform::InRetrace() ? 1 : -1;
        platform::Idle();
    }
    return balance > 0 ? 1 : 0;
}

bool MovieScreen::Fits(const MovieHeader& header, const MovieConfig& config) {
    const Target target = TargetOf(config);
    const Corner corner = TopLeftOf(header, config);
    return corner.X >= 0 && corner.Y >= 0 && corner.X + header.Width <= target.Width &&
           corner.Y + header.Height <= target.Height &&
           std::ssize(target.Pixels) >= int64_t{target.Width} * target.Height;
}

MovieScreen::MovieScreen(const MovieHeader& header, const MovieConfig& config)
    : header_(header), config_(config) {
    const Target target = TargetOf(config);
    const Corner corner = TopLeftOf(header, config);
    pitch_ = target.Width;
    picture_ = target.Pixels.subspan(size_t{1} * corner.Y * pitch_ + corner.X);
    if (DrawsOnScreen(config) && config.Drawing.Has(MovieDrawFlag::Buffered)) {
        ownBuffer_.resize(size_t{1} * header.Width * header.Height);
    }
}

Bytes MovieScreen::Show(MovieFrame& frame) {
    if (!DrawsOnScreen(config_)) {
        DrawBlocks(frame, picture_, pitch_);
        return config_.DrawBuffer;
    }

    KeepPalette(frame);
    ShowPalette();
    if (ownBuffer_.empty()) {
        DrawBlocks(frame, picture_, pitch_);
    } else {
        DrawBlocks(frame, ownBuffer_, header_.Width);
        CopyRectToScreen();
    }
    return {};
}

void MovieScreen::KeepPalette(MovieFrame& frame) {
    const Bytes palette = frame.Palette.Unpacked();
    // A frame without a palette leaves a pending one in place, and a newer palette replaces it. It
    // is copied because the frame is released afterwards.
    if (!palette.empty())
        newPalette_.assign(palette.data(), palette.data() + std::min(palette.size(), MoviePaletteSize));
}

void MovieScreen::ShowPalette() {
    if (newPalette_.empty()) return;
    AwaitRetrace(config_.RetracePolarity);
    if (!config_.Options.Has(MovieOption::KeepPalette)) {
        SetMoviePalette(newPalette_, config_.Options.Has(MovieOption::SlowPalette));
    }
    if (config_.OnPalette) config_.OnPalette(newPalette_);
    // Cleared so that later frames without a palette don't wait for a retrace.
    newPalette_.clear();
}

void MovieScreen::DrawBlocks(MovieFrame& frame, MutableBytes destination, int pitch) const {
    if (header_.BlockWidth != MovieBlockWidth || header_.BlockHeight != MovieBlockHeight) return;
    DrawCodebookBlocks(frame.Codebook ? frame.Codebook->Unpacked() : Bytes(), frame.Pointers.Unpacked(),
                       destination, header_.BlocksAcross(), header_.BlocksDown(), pitch);
}

void MovieScreen::CopyRectToScreen() const {
    for (int y = 0; y < header_.Height; ++y) {
        std::copy_n(&ownBuffer_[y * header_.Width], header_.Width, &picture_[y * pitch_]);
    }
}
