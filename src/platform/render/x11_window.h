#pragma once

struct SDL_Window;

namespace eng {

// A window as the X server itself has it. SDL keeps a size of its own, which it sets to the
// display's on a fullscreen request whether or not anything (a window manager) carries it out.
class X11Window {
public:
    // False off X11 (Wayland, the browser, headless).
    static bool Size(SDL_Window* window, int& width, int& height);
    // Moves and sizes the window on the X server and waits until the server has done it.
    static bool Place(SDL_Window* window, int x, int y, int width, int height);
};

}  // namespace eng
