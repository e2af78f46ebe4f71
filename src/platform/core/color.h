/*
 * Holds a colour as four floats, opaque white by default, with component-wise multiplication for
 * tinting and constexpr construction throughout.
 */
#pragma once

namespace eng {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA written as a string-free literal.
    static constexpr Color Hex(unsigned rgb, float a = 1) {
        // Each byte is divided by 255, so 0xFF8000 becomes about (1, 0.502, 0); alpha comes from
        // `a`.
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
    }
};

}  // namespace eng
