// The floor for bench/startup.py: a bare SDL2 program that opens a window as the game does (the
// same size on the same display), presents one cleared frame, writes the monotonic clock to
// TIPTOE_FIRST_FRAME_FILE as the game does, then keeps presenting cleared frames for the given
// seconds (so its peak memory is a running window's).
// startup_floor SECONDS
#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 0.2;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    // The game's first window: 540:960 at nine tenths of the display's usable height.
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = int(std::floor(usable.h * 0.9)), w = int(std::lround(h * 540.0 / 960.0));
    if (w > usable.w) {
        w = usable.w;
        h = int(std::lround(w * 960.0 / 540.0));
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software = driver && SDL_strcasecmp(driver, "software") == 0;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!r) return 1;
    Uint64 start = SDL_GetTicks64();
    bool first = true;
    do {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 40, 40, 60, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (first) {
            first = false;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const char* path = std::getenv("TIPTOE_FIRST_FRAME_FILE");
            if (path && *path)
                if (FILE* f = std::fopen(path, "w")) {
                    std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fclose(f);
                }
        }
        SDL_Delay(16);
    } while (SDL_GetTicks64() - start < Uint64(seconds * 1000));
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
