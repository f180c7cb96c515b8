#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display.h"
#include "platform/host_keys.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/painter.h"
#include "platform/viewport.h"

namespace platform {
namespace {

// The window's first size is a multiple of its smallest.
constexpr int SmallestWidth = 320;
constexpr int SmallestHeight = 240;

// Asking the host for events is a system call or two, and the game polls far more often than this.
constexpr Duration EventInterval = std::chrono::milliseconds(4);

[[noreturn]] void StopWithoutWindow(std::string_view reason) {
    StopWithMessage("cannot open a window: " + std::string(reason));
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    // Wayland's library complains aloud when it is tried outside a session. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        StopWithoutWindow(std::string("no display was found (") + SDL_GetError() + ")");
    }

    // The picture is scaled here already, and X shows it as it is. Handed to OpenGL instead, it would
    // cost a sixth of a core and a hundred megabytes more where OpenGL is done in software. Wayland
    // has no other way, and an SDL_FRAMEBUFFER_ACCELERATION of the user's own wins over this.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// The largest that leaves room for the window's frame.
int FirstScale() {
    constexpr int FrameRoom = 48;
    constexpr int ScaleOnAnUnknownDesk = 2;
    SDL_Rect desk{};
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0) return ScaleOnAnUnknownDesk;
    return std::max(1, std::min(desk.w / SmallestWidth, (desk.h - FrameRoom) / SmallestHeight));
}

Painter::ColourTable HostColours(const SDL_PixelFormat& format) {
    Painter::ColourTable colours;
    for (size_t i = 0; i < colours.size(); ++i) {
        const uint8_t* const primaries = &DisplayColours()[i * PrimariesPerColour];
        colours[i] = SDL_MapRGB(&format, Widened(primaries[0]), Widened(primaries[1]), Widened(primaries[2]));
    }
    return colours;
}

class Window {
public:
    Window() {
        StartVideo();
        const int scale = FirstScale();
        window_ = SDL_CreateWindow("Korvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   SmallestWidth * scale, SmallestHeight * scale, SDL_WINDOW_RESIZABLE);
        if (!window_) StopWithoutWindow(SDL_GetError());
        SDL_SetWindowMinimumSize(window_, SmallestWidth, SmallestHeight);
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StopTextInput();  // or an input method would take keys for itself
    }

    ~Window() {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Refresh() {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) StopWithoutWindow(SDL_GetError());
        if (surface->format->BytesPerPixel != sizeof(uint32_t))
            StopWithoutWindow("the display lacks true colour");

        const Picture picture = ShownPicture();
        const Viewport viewport = Viewport::Fit(surface->w, surface->h, picture.Width, picture.Height);
        const bool whole = std::exchange(damaged_, false) || viewport != viewport_;
        viewport_ = viewport;
        if (whole) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            painter_.Forget();
        }
        if (whole || primaries_ != DisplayColours()) {
            primaries_ = DisplayColours();
            colours_ = HostColours(*surface->format);
        }

        const int pitch = surface->pitch / static_cast<int>(sizeof(uint32_t));
        const std::span pixels(static_cast<uint32_t*>(surface->pixels),
                               static_cast<size_t>(pitch * surface->h));
        Painter::Band band = painter_.Paint(picture, colours_, viewport, {pixels, pitch});
        if (whole) band = {0, surface->h};
        const SDL_Rect changed{0, band.Top, surface->w, band.Bottom - band.Top};
        if (changed.h > 0) SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }

    void DeliverEvents() {
        if (Now() < nextEvents_) return;
        nextEvents_ = Now() + EventInterval;
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (pointerOutside_) FollowPointerOutside();
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return RequestQuit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_KEYDOWN: return PressKey(event.key);
            case SDL_KEYUP: return ReleaseKey(event.key.keysym.scancode);
            case SDL_MOUSEMOTION: return MovePointer(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return ChangeButton(event.button);
            default: return;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: damaged_ = true; break;
            case SDL_WINDOWEVENT_ENTER: pointerOutside_ = false; break;
            case SDL_WINDOWEVENT_LEAVE: LeaveWindow(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: LoseFocus(); break;
            default: break;
        }
    }

    void PressKey(const SDL_KeyboardEvent& event) {
        const SDL_Keysym& host = event.keysym;
        const Key key = KeyFromHost(host.scancode, host.sym);
        if ((key == Key::Enter || key == Key::KeypadEnter) && (host.mod & KMOD_ALT)) {
            if (!event.repeat) ToggleFullScreen();
            return;
        }
        // The release must be of the same key, even if the layout is changed meanwhile.
        SendKey(keysDown_.try_emplace(host.scancode, key).first->second, true);
    }

    void ReleaseKey(SDL_Scancode scanCode) {
        if (const auto held = keysDown_.extract(scanCode)) SendKey(held.mapped(), false);
    }

    static void SendKey(Key key, bool down) {
        const SDL_Keymod locks = SDL_GetModState();
        DeliverKey({key, down, (locks & KMOD_CAPS) != 0, (locks & KMOD_NUM) != 0});
    }

    void ToggleFullScreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
        SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        SDL_SetWindowMouseGrab(window_, full ? SDL_TRUE : SDL_FALSE);  // keeps it off a second monitor
        damaged_ = true;
    }

    void MovePointer(int x, int y) {
        if (HasFocus() || !pointerOutside_)
            PlacePointer(viewport_.Across.PixelAt(x), viewport_.Down.PixelAt(y));
    }

    void PlacePointer(int x, int y) { SendMouse({x, y, mouse_.Left, mouse_.Right}); }

    void ChangeButton(const SDL_MouseButtonEvent& event) {
        MovePointer(event.x, event.y);
        MouseEvent mouse = mouse_;
        if (event.button == SDL_BUTTON_LEFT) mouse.Left = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_RIGHT) mouse.Right = event.state == SDL_PRESSED;
        SendMouse(mouse);
    }

    void SendMouse(const MouseEvent& mouse) {
        if (std::exchange(mouse_, mouse) != mouse) DeliverMouse(mouse);
    }

    // A pointer that leaves the window rests on the screen's edge, where it scrolls the map. Not every
    // host tells where it has gone, so it is first put on the edge that it was nearest to.
    void LeaveWindow() {
        pointerOutside_ = true;
        if (!HasFocus()) return PullPointerOffEdges();

        const int right = viewport_.Across.Pixels - 1;
        const int bottom = viewport_.Down.Pixels - 1;
        if (std::min(mouse_.X, right - mouse_.X) <= std::min(mouse_.Y, bottom - mouse_.Y)) {
            PlacePointer(mouse_.X <= right / 2 ? 0 : right, mouse_.Y);
        } else {
            PlacePointer(mouse_.X, mouse_.Y <= bottom / 2 ? 0 : bottom);
        }
    }

    void FollowPointerOutside() {
        if (!HasFocus()) return;
        SDL_Rect frame{};
        SDL_GetWindowPosition(window_, &frame.x, &frame.y);
        SDL_GetWindowSize(window_, &frame.w, &frame.h);
        SDL_Point pointer{};
        SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
        if (!SDL_PointInRect(&pointer, &frame)) MovePointer(pointer.x - frame.x, pointer.y - frame.y);
    }

    // The releases will go to another window, so they are made up here.
    void LoseFocus() {
        while (!keysDown_.empty()) ReleaseKey(keysDown_.begin()->first);
        SendMouse({mouse_.X, mouse_.Y, false, mouse_.Right});
        SendMouse({mouse_.X, mouse_.Y, false, false});
        PullPointerOffEdges();
    }

    // The map must not scroll away while the user is busy elsewhere.
    void PullPointerOffEdges() {
        static constexpr int Margin = 2;
        const auto inside = [](int pixel, const ViewportAxis& axis) {
            return std::max(Margin, std::min(pixel, axis.Pixels - 1 - Margin));
        };
        PlacePointer(inside(mouse_.X, viewport_.Across), inside(mouse_.Y, viewport_.Down));
    }

    bool HasFocus() const { return SDL_GetKeyboardFocus() == window_; }

    SDL_Window* window_ = nullptr;
    Painter painter_;
    Viewport viewport_;
    DisplayPalette primaries_{};
    Painter::ColourTable colours_{};
    bool damaged_ = true;

    Duration nextEvents_{};
    std::map<SDL_Scancode, Key> keysDown_;
    MouseEvent mouse_;
    bool pointerOutside_ = false;
};

std::unique_ptr<Window>& TheWindow() {
    return Lasting<std::unique_ptr<Window>>();
}

}  // namespace

void OpenWindow() {
    if (!IsWindowOpen()) TheWindow() = std::make_unique<Window>();
    RefreshWindow();
}

void CloseWindow() {
    TheWindow().reset();
}

bool IsWindowOpen() {
    return TheWindow() != nullptr;
}

void RefreshWindow() {
    if (IsWindowOpen()) TheWindow()->Refresh();
}

void DeliverWindowEvents() {
    if (IsWindowOpen()) TheWindow()->DeliverEvents();
}

}  // namespace platform
