#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace eng {

// An opaque picture as a renderer can draw it with few copied pixels: each row's most common
// colour as a fill across the whole width, and only the blocks that differ from it copied over.
// A sky's gradient is then fills, its sun and clouds small copies. Drawn 1:1 it gives the
// picture's own pixels.
class FlatRows {
public:
    struct Fill {
        int y0, y1;      // rows [y0, y1) of the picture
        uint32_t argb;   // their colour
    };
    struct Part {
        int x, y, w, h;  // picture pixels
    };

    // Null when the picture is small, not opaque, or would save too little to be worth it.
    static std::unique_ptr<FlatRows> Of(const SDL_Surface* argb);

    const std::vector<Fill>& fills() const { return fills_; }
    const std::vector<Part>& parts() const { return parts_; }
    double partPixels() const;

private:
    std::vector<Fill> fills_;
    std::vector<Part> parts_;
};

}  // namespace eng
