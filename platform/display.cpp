/*
 * Keeps a video card in ordinary memory. EnterMode sizes and clears that memory for standard and
 * banked modes alike; the game then draws into WindowBytes, and its pixels reach the Memory of
 * Display only through WriteWindowBack, when the window moves or a picture is taken. So code that
 * reads Memory must write the window back first. The beam has no state of its own: its place in
 * the frame is worked out from Now().
 */
#include "platform/display.h"

#include <algorithm>
#include <string>

#include "platform/internal.h"
#include "platform/window.h"

namespace platform {
namespace {

struct ModeSize {
    int Mode;
    int Width;
    int Height;

    size_t Pixels() const { return static_cast<size_t>(Width * Height); }
};

constexpr ModeSize LinearSize{LinearMode, 320, 200};
constexpr ModeSize BankedSizes[] = {
    {0x100, 640, 400}, {0x101, 640, 480}, {0x103, 800, 600}, {0x105, 1024, 768}, {0x107, 1280, 1024},
};

constexpr size_t Kilobyte = 1024;
constexpr size_t PixelsPerStartUnit = 4;
constexpr uint8_t PrimaryMask = 0x3F;

// Each frame ends with its retrace, which takes a tenth of it.
constexpr int RetracesPerSecond = 70;
constexpr int FrameTimeOverRetraceTime = 10;
constexpr Duration FrameTime = Duration(std::chrono::seconds(1)) / RetracesPerSecond;
constexpr Duration RetraceTime = FrameTime / FrameTimeOverRetraceTime;

// The window is a copy of its stretch of the memory, written back when it moves. So its address never
// changes, and a write past its end is an error that shows, not a pixel that happens to be right.
alignas(64) std::array<uint8_t, VideoWindowSize> WindowBytes;

struct Display {
    Adapter Hardware;
    ModeSize Size{TextMode, 0, 0};
    std::vector<uint8_t> Memory = std::vector<uint8_t>(VideoWindowSize);
    size_t WindowOffset = 0;
    size_t PictureOffset = 0;
    DisplayPalette Colours{};
};

// The part of the memory behind the window; short or empty when the window lies beyond the end.
std::span<uint8_t> MemoryBehindWindow() {
    Display& display = Lasting<Display>();
    // The offset is capped before subspan, which must not start past the end. In mode 0x100, of
    // 256000 bytes, a window at 196608 has 59392 bytes behind it.
    const auto rest =
        std::span(display.Memory).subspan(std::min(display.WindowOffset, display.Memory.size()));
    return rest.first(std::min(rest.size(), VideoWindowSize));
}

void WriteWindowBack() {
    const std::span<uint8_t> memory = MemoryBehindWindow();
    std::copy_n(WindowBytes.begin(), memory.size(), memory.begin());
}

void EnterMode(const ModeSize& size) {
    Display& display = Lasting<Display>();
    display.Size = size;
    // At least a window's worth even in text mode, so that ShownPicture never divides by a size of
    // zero.
    display.Memory.assign(std::max(size.Pixels(), VideoWindowSize), 0);
    display.WindowOffset = 0;
    display.PictureOffset = 0;
    display.Colours.fill(0);
    // Otherwise the next write back would carry the old picture into the new mode.
    WindowBytes.fill(0);

    if (size.Pixels() == 0) {
        CloseWindow();
    } else if (!IsHeadless()) {
        OpenWindow();
    }
}

const ModeSize* FindBankedSize(int mode) {
    if (!FittedAdapter().HasBankedModes) return nullptr;
    for (const ModeSize& size : BankedSizes) {
        if (size.Mode == mode) return &size;
    }
    return nullptr;
}

}  // namespace

std::span<uint8_t, VideoWindowSize> VideoWindow() {
    return WindowBytes;
}

void SetStandardMode(int mode) {
    EnterMode(mode == LinearMode ? LinearSize : ModeSize{mode, 0, 0});
}

int DisplayMode() {
    return Lasting<Display>().Size.Mode;
}

std::optional<BankedMode> DescribeBankedMode(int mode) {
    const ModeSize* size = FindBankedSize(mode);
    if (!size) return std::nullopt;
    // Height alone decides here, while SetBankedMode goes by memory, so a mode described as
    // supported can still be refused.
    return BankedMode{.Supported = size->Height <= FittedAdapter().TallestMode,
                      .GranularityKb = FittedAdapter().GranularityKb,
                      .Width = size->Width,
                      .Height = size->Height};
}

bool SetBankedMode(int mode) {
    const ModeSize* size = FindBankedSize(mode);
    // A refusal leaves the current mode and its picture as they were.
    if (!size || size->Pixels() > FittedAdapter().MemorySize) return false;
    EnterMode(*size);
    return true;
}

void MoveVideoWindow(int position) {
    Display& display = Lasting<Display>();
    // Must come before the offset changes, as the old offset says where these bytes belong.
    WriteWindowBack();
    display.WindowOffset = static_cast<size_t>(position) * display.Hardware.GranularityKb * Kilobyte;
    const std::span<uint8_t> memory = MemoryBehindWindow();
    // Whatever part of the window lies beyond the end of the memory reads as zeros.
    std::fill(std::copy(memory.begin(), memory.end(), WindowBytes.begin()), WindowBytes.end(), 0);
}

void FitAdapter(const Adapter& adapter) {
    Lasting<Display>().Hardware = adapter;
}

const Adapter& FittedAdapter() {
    return Lasting<Display>().Hardware;
}

void WriteColours(int first, std::span<const uint8_t> primaries) {
    auto& colours = Lasting<Display>().Colours;
    size_t index = static_cast<size_t>(first) * PrimariesPerColour;
    // Colours wrap round: two of them from 255 on fill bytes 765 to 767, then 0 to 2.
    for (const uint8_t primary : primaries) colours[index++ % colours.size()] = primary & PrimaryMask;
}

const DisplayPalette& DisplayColours() {
    return Lasting<Display>().Colours;
}

void SetPictureStart(int start) {
    Lasting<Display>().PictureOffset = static_cast<size_t>(start) * PixelsPerStartUnit;
}

int64_t RetraceCount() {
    return Now() / FrameTime;
}

bool InRetrace() {
    return Now() % FrameTime >= FrameTime - RetraceTime;
}

void AwaitRetraceStart() {
    // Adding RetraceTime puts the starts of retraces on multiples of FrameTime. With a frame of
    // 100 and a retrace of 10, time 50 gives 90, while 95, already in a retrace, gives 190, the
    // start of the next one.
    IdleUntil(((Now() + RetraceTime) / FrameTime + 1) * FrameTime - RetraceTime);
}

void AwaitRetraceEnd() {
    // Outside a retrace this waits for the rest of the frame, the coming retrace included.
    IdleUntil((RetraceCount() + 1) * FrameTime);
}

Picture ShownPicture() {
    const Display& display = Lasting<Display>();
    WriteWindowBack();

    // Past the end of the memory the beam goes on at its beginning.
    const std::vector<uint8_t>& memory = display.Memory;
    Picture picture{display.Size.Width, display.Size.Height, std::vector<uint8_t>(memory.size())};
    const auto start = memory.begin() + static_cast<ptrdiff_t>(display.PictureOffset % memory.size());
    std::rotate_copy(memory.begin(), start, memory.end(), picture.Pixels.begin());
    // Cut only after the rotation, since the picture may reach into the spare bytes: in
    // LinearMode, offset 320 shows bytes 320 to 64319.
    picture.Pixels.resize(display.Size.Pixels());
    return picture;
}

std::vector<uint8_t> ShownPictureAsPpm() {
    const Picture picture = ShownPicture();
    const std::string header = "P6\n" + std::to_string(picture.Width) + " " + std::to_string(picture.Height) +
                               "\n" + std::to_string(UINT8_MAX) + "\n";
    const auto& colours = DisplayColours();
    std::vector<uint8_t> file(header.begin(), header.end());
    for (const uint8_t pixel : picture.Pixels) {
        for (size_t primary = 0; primary < PrimariesPerColour; ++primary)
            file.push_back(Widened(colours[pixel * PrimariesPerColour + primary]));
    }
    return file;
}

void RestartDisplay() {
    FitAdapter({});
    SetStandardMode(TextMode);
}

}  // namespace platform
