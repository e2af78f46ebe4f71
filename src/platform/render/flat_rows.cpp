#include "platform/render/flat_rows.h"
#include <SDL2/SDL.h>
#include <algorithm>

namespace eng {

namespace {
constexpr int BLOCK = 16;                // pixels a side of the blocks tested against their rows
constexpr int MIN_PIXELS = 256 * 256;    // a smaller picture copies fast enough whole
constexpr double MAX_PART_SHARE = 0.6;   // copying more than this of it in parts gains too little
}  // namespace

double FlatRows::partPixels() const {
    double n = 0;
    for (const Part& p : parts_) n += double(p.w) * p.h;
    return n;
}

std::unique_ptr<FlatRows> FlatRows::Of(const SDL_Surface* s) {
    if (!s || !s->pixels || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w * s->h < MIN_PIXELS) return nullptr;
    const int W = s->w, H = s->h;
    auto row = [s](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
    };
    // Each row's majority colour, voted on by every eighth pixel: a wrong pick only means more of
    // the row is copied, never a wrong pixel. Only a solid colour may stand in for pixels.
    std::vector<uint32_t> colour(static_cast<size_t>(H));
    std::vector<char> flat(static_cast<size_t>(H));
    for (int y = 0; y < H; ++y) {
        const uint32_t* p = row(y);
        uint32_t c = p[0];
        int votes = 0;
        for (int x = 0; x < W; x += 8) {
            if (votes == 0) c = p[x];
            votes += p[x] == c ? 1 : -1;
        }
        colour[size_t(y)] = c;
        flat[size_t(y)] = (c >> 24) == 0xFF;
    }

    auto out = std::make_unique<FlatRows>();
    for (int y = 0; y < H;) {
        int end = y + 1;
        if (flat[size_t(y)]) {
            while (end < H && flat[size_t(end)] && colour[size_t(end)] == colour[size_t(y)]) ++end;
            out->fills_.push_back({y, end, colour[size_t(y)]});
        }
        y = end;
    }

    // Blocks with any pixel off its row's fill are copied; side by side ones as one part, and a
    // part exactly under one from the block row above makes it taller.
    const int columns = (W + BLOCK - 1) / BLOCK;
    std::vector<char> detail(static_cast<size_t>(columns));
    std::vector<size_t> open, next;  // parts ending at the current block row's top
    for (int y0 = 0; y0 < H; y0 += BLOCK) {
        const int y1 = std::min(H, y0 + BLOCK);
        std::fill(detail.begin(), detail.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const uint32_t* p = row(y);
            const uint32_t c = colour[size_t(y)];
            const bool solid = flat[size_t(y)];
            for (int b = 0; b < columns; ++b) {
                if (detail[size_t(b)]) continue;
                if (!solid) {
                    detail[size_t(b)] = 1;
                    continue;
                }
                // No early exit, so the compiler can compare a block in a few wide steps.
                uint32_t differ = 0;
                const uint32_t* q = p + b * BLOCK;
                if ((b + 1) * BLOCK <= W)
                    for (int x = 0; x < BLOCK; ++x) differ |= q[x] ^ c;
                else
                    for (int x = 0; x < W - b * BLOCK; ++x) differ |= q[x] ^ c;
                detail[size_t(b)] = differ != 0;
            }
        }
        next.clear();
        for (int b = 0; b < columns;) {
            if (!detail[size_t(b)]) {
                ++b;
                continue;
            }
            int e = b;
            while (e < columns && detail[size_t(e)]) ++e;
            const int x = b * BLOCK, w = std::min(W, e * BLOCK) - x;
            auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                const Part& q = out->parts_[i];
                return q.x == x && q.w == w;
            });
            if (above != open.end()) {
                out->parts_[*above].h = y1 - out->parts_[*above].y;
                next.push_back(*above);
            } else {
                out->parts_.push_back({x, y0, w, y1 - y0});
                next.push_back(out->parts_.size() - 1);
            }
            b = e;
        }
        open.swap(next);
    }
    if (out->partPixels() > MAX_PART_SHARE * double(W) * H) return nullptr;
    return out;
}

}  // namespace eng
