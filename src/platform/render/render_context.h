#pragma once
#include "platform/core/vector2.h"
#include <climits>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

class PagePrefault;

// Accelerated: what SDL gives first. Auto: the same, except where that is itself software (Mesa's
// llvmpipe or softpipe), where SDL's own software renderer draws the same frame for less.
enum class RendererChoice { Accelerated, Software, Auto };

struct WindowOptions {
    int x = INT_MIN, y = INT_MIN;  // INT_MIN: centred
    bool fullscreen = false;
    RendererChoice renderer = RendererChoice::Accelerated;
    std::string iconSvg;  // the window's icon, SVG text; empty: none
    int aspectW = 0, aspectH = 0;  // the game's shape; 0: the window's w : h
    // The tallest shape the game area takes (a phone's screen); 0: only the game's shape.
    int tallestW = 0, tallestH = 0;
};

// The drawing target: a resizable window whose renderer draws the portrait game area at the
// window's own pixels (sharp at any size and density), filling it when its shape lies between
// the game's aspect and the tallest allowed, letterboxed otherwise; or a software renderer on a
// surface for headless runs.
// While it lives, Graphics draws into it and Screen reports its logical size.
class RenderContext {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    // nullptr with an error line when the window or renderer cannot be made.
    // A window of w x h (in the display's units); the game keeps w : h and draws at the drawable's pixels.
    static std::unique_ptr<RenderContext> CreateWindow(int w = DEFAULT_WIDTH, int h = DEFAULT_HEIGHT,
                                                       const WindowOptions& options = {});
    // Needs no video driver.
    static std::unique_ptr<RenderContext> CreateOffscreen(int w = DEFAULT_WIDTH, int h = DEFAULT_HEIGHT);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    void Present();
    // A software renderer draws into the window's surface: its memory is mapped in on other
    // threads from now on, instead of page by page by the first clear. Called once the first
    // frame's own threads are started, which would otherwise wait for it to make theirs.
    void PrefaultSurface();
    // Fullscreen on the window's display (the desktop's mode), or back to the window.
    void SetFullscreen(bool on);
    bool fullscreen() const;
    // After the window changed size: the game area follows the drawable's pixels.
    void FitToWindow();
    // A window position (pixels) in logical screen pixels, e.g. for touch points.
    Vector2 WindowToScreen(Vector2 windowPixels) const;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool offscreen() const { return surface_ != nullptr; }
    int width() const { return w_; }
    int height() const { return h_; }

    struct Key {
    private:
        friend class RenderContext;
        Key() = default;
    };
    explicit RenderContext(Key);

private:
    void Install();
    bool MakeRenderer(RendererChoice choice);
    void CoverIfUnanswered();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    int w_ = 0, h_ = 0;
    int aspectW_ = DEFAULT_WIDTH, aspectH_ = DEFAULT_HEIGHT;
    int tallestW_ = 0, tallestH_ = 0;
    struct { int x = 0, y = 0, w = 0, h = 0; } windowed_;  // where the window was before fullscreen
    bool coveredItself_ = false;  // fullscreen with no window manager to size the window
    std::string iconSvg_;  // the window's icon, until the first frame is shown
    std::unique_ptr<PagePrefault> prefault_;  // the software window surface's memory, mapped in meanwhile
};

}  // namespace eng
