#pragma once
#include "platform/ui/graphic.h"
#include "platform/ui/ui_mesh.h"
#include <memory>

namespace eng {

class Sprite;

// A sprite (or a plain colour without one) stretched over the element's rectangle, or filled
// partly: horizontally, vertically or as a sector of a full turn.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A simple image's sprite laid this many times across and up its rectangle, as one picture:
    // a small seamless tile makes a full-window pattern without a full-window texture.
    int tilesX = 1, tilesY = 1;
    // Scrolls a simple image's sprites inside its rectangle, repeating (1 = the whole rectangle).
    Vector2 textureOffset;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    // The rectangle takes the sprite's source size.
    void SetNativeSize();

    // The triangles this image covers, in canvas space.
    UiMesh BuildMesh() const;
    void Draw(const UiDrawState& state) override;
    void Prepare(const UiDrawState& state) override;
    bool Hides(Rect area, const UiDrawState& state) const override;
    bool Paints(Rect area, const UiDrawState& state) const override;

private:
    Rect DrawnRect() const;
    Vector2 OneSprite(Rect drawn) const;  // what one whole sprite covers, for its raster's size
    void AddRadial(UiMesh& mesh, Rect r, Color c) const;
    float fillAmount_ = 1;
};

}  // namespace eng
