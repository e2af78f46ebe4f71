#pragma once
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class FlatRows;

// A GPU texture owned here; freed with the renderer.
class Texture {
public:
    Texture(SDL_Texture* tex, int w, int h);
    ~Texture();
    Texture(const Texture&) = delete;
    SDL_Texture* sdl() const { return tex_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // The pixels (ARGB8888) for drawing turned pictures on the software renderer: a view of the
    // texture's own memory there, owned here.
    void KeepPixels(SDL_Surface* argb);
    const SDL_Surface* pixels() const { return pixels_; }
    // Every pixel fully covers what is under it, so untinted drawing can skip blending.
    bool opaque = false;
    // How to draw it 1:1 with few copied pixels, for a big opaque picture that has flat rows.
    std::unique_ptr<FlatRows> flatRows;

private:
    SDL_Texture* tex_;
    int w_, h_;
    SDL_Surface* pixels_ = nullptr;
};

}  // namespace eng
