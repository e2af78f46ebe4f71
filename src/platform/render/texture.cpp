#include "platform/render/texture.h"
#include <SDL2/SDL.h>

Texture::Texture(SDL_Texture* tex, int w, int h) : tex_(tex), w_(w), h_(h) {}

Texture::~Texture() {
    if (tex_) SDL_DestroyTexture(tex_);
}
