#include "platform/render/texture.h"
#include "platform/render/flat_rows.h"
#include <SDL2/SDL.h>

namespace eng {

Texture::Texture(SDL_Texture* tex, int w, int h) : tex_(tex), w_(w), h_(h) {}

Texture::~Texture() {
    if (pixels_) SDL_FreeSurface(pixels_);  // before the texture whose memory it may show
    if (tex_) SDL_DestroyTexture(tex_);
}

void Texture::KeepPixels(SDL_Surface* argb) {
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = argb;
}

}  // namespace eng
