#pragma once
#include "platform/core/vector2.h"
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

// The drawing target: a resizable window whose renderer keeps the portrait game area
// letterboxed at its logical size, or a software renderer on a surface for headless runs.
// While it lives, Graphics draws into it and Screen reports its logical size.
class RenderContext {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    // nullptr with an error line when the window or renderer cannot be made.
    static std::unique_ptr<RenderContext> CreateWindow(int w = DEFAULT_WIDTH, int h = DEFAULT_HEIGHT);
    // Needs no video driver.
    static std::unique_ptr<RenderContext> CreateOffscreen(int w = DEFAULT_WIDTH, int h = DEFAULT_HEIGHT);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    void Present();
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
    explicit RenderContext(Key) {}

private:
    void Install();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    int w_ = 0, h_ = 0;
};

}  // namespace eng
