#pragma once
#include "platform/core/color.h"
#include "platform/core/rect.h"
#include "platform/core/vector2.h"
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace eng {

class Texture;
class Sprite;

// Screen-space drawing over SDL's renderer, shared by the world renderer and the interface.
// Pixels from the top-left of the logical screen (the letterboxed game area).
struct Vertex2D {
    Vector2 position;
    Color color;
    Vector2 uv;
};

class Graphics {
public:
    // The backend hands over its renderer (a window's, or a software one when headless).
    static void Attach(SDL_Renderer* r, SDL_Window* w);
    static void Detach();
    static SDL_Renderer* renderer();
    static bool available() { return renderer() != nullptr; }
    static bool SoftwareRenderer();

    static void Clear(Color c);
    // Only what lies outside the game area (the bars), black: for a frame whose game area is
    // painted over whole with solid colour. Nothing when the game area is the whole target.
    static void ClearBars();
    static void DrawGeometry(const Texture* tex, const Vertex2D* verts, int count, const int* indices, int indexCount);
    // A sprite stretched over a screen rectangle (uv 0..1 within the sprite), optionally flipped.
    static void DrawSprite(const Sprite* s, Rect screen, Color tint, bool flipX = false, bool flipY = false);
    // Part of a sprite (uv rectangle 0..1, v running down the picture; a flip mirrors that part)
    // over a screen rectangle, edges on the nearest pixel boundaries; the white sprite is a fill.
    static void DrawSpritePart(const Sprite* s, Rect uv, Rect screen, Color tint, bool flipX = false,
                               bool flipY = false);
    // Starts on other threads the raster DrawSpritePart would draw with (a start's first frame).
    static void PrepareSpritePart(const Sprite* s, Rect uv, Rect screen, Color tint);
    // The same, turned by `degreesClockwise` on screen about `center` (pixels from the rect's top-left).
    static void DrawSpriteRotated(const Sprite* s, Rect screen, Vector2 center, float degreesClockwise, Color tint,
                                  bool flipX = false, bool flipY = false);
    // A sprite mapped onto a parallelogram: screen corners bottom-left, bottom-right, top-right,
    // top-left of the picture (the fourth is implied by the other three).
    static void DrawSpriteQuad(const Sprite* s, const Vector2 corners[4], Color tint);
    static void FillRect(Rect screen, Color c);
    // Solid triangles (three indices each into `points`), every covered pixel blended once.
    static void FillTriangles(const Vector2* points, int count, const int* indices, int indexCount, Color c);
    // Text drawn with the game's font; size in pixels; align 0 left, 1 centre, 2 right;
    // valign 0 top, 1 middle, 2 bottom. Lines break at '\n'.
    static void DrawText(const std::string& text, Rect screen, float sizePx, Color c, int align = 1, int valign = 1);
    static Vector2 MeasureText(const std::string& text, float sizePx);
    // Starts on other threads the lines DrawText would draw (a start's first frame).
    static void PrepareText(const std::string& text, float sizePx);

    // The whole frame as PNG; false with an error line when it cannot be written.
    static bool SavePng(const std::string& path);
    // Size of the logical screen in pixels (Screen's size while attached).
    static Vector2 LogicalSize();

    // Pixels written by texture copies since the last reset (what a frame costs a software
    // renderer); the benchmarks print it in screens.
    static double CopiedPixels();
    static void ResetCopiedPixels();
    static void CountCopy(float x, float y, float w, float h);  // for the drawers that copy on their own
};

}  // namespace eng
