/*
 * Lists the interface's graphics once a frame, skips those hidden under a full-screen cover, and
 * draws the rest through SDL with their mask clips. BeforeRender fills items_ and firstDrawn_ and
 * sets listed_; Render uses them and clears the flag, so a Render without BeforeRender builds its
 * own list and draws it from the start. While rasters are being prepared, the same list also tells
 * the graphics to start theirs early.
 */
#include "platform/ui/ui_render_system.h"
#include "platform/core/engine.h"
#include "platform/render/graphics.h"
#include "platform/render/raster_cache.h"
#include "platform/render/world_render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_draw_list.h"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
void SetClip(const UiDrawState& s) {
    SDL_Renderer* r = Graphics::renderer();
    if (!s.clipped) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    Rect px = Canvas::CanvasToScreen(s.clip);
    // Rounded outwards so that partly covered edge pixels stay visible: 10.4 to 15.6 becomes 10 to
    // 16, width 6.
    int x0 = int(std::floor(px.x)), y0 = int(std::floor(px.y));
    SDL_Rect rect{x0, y0, std::max(0, int(std::ceil(px.xMax())) - x0), std::max(0, int(std::ceil(px.yMax())) - y0)};
    SDL_RenderSetClipRect(r, &rect);
}
}  // namespace

size_t UiRenderSystem::FirstShown(const std::vector<UiDrawItem>& items, const UiDrawItem** cover) {
    Vector2 size = Canvas::CanvasSize();
    Rect screen{0, 0, size.x, size.y};
    *cover = nullptr;
    // Searched from the top down, so the last covering item wins. Without one the result is 0 and
    // the cover stays null, which tells it apart from a cover at index 0.
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].graphic->Hides(screen, items[i].state)) {
            *cover = &items[i];
            return i;
        }
    return 0;
}

// A start's first frame: what it will rasterise starts on other threads, in drawing order,
// while the screen is cleared and the first pictures drawn.
void UiRenderSystem::Prepare(const std::vector<UiDrawItem>& items, size_t from) {
    if (!RasterCache::Preparing() || !Graphics::available()) return;
    for (size_t i = from; i < items.size(); ++i) {
        const UiDrawState& s = items[i].state;
        if (!s.clipped || (s.clip.width > 0 && s.clip.height > 0)) items[i].graphic->Prepare(s);
    }
}

// As soon as the first scene stands, before the first frame's events and updates: what they
// change is prepared again (or drawn here) as the frame is drawn.
void UiRenderSystem::PrepareDraw() {
    if (!RasterCache::Preparing() || !Graphics::available()) return;
    // A local list, so the items and flag that Render relies on stay untouched.
    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    const UiDrawItem* cover = nullptr;
    Prepare(items, FirstShown(items, &cover));
}

void UiRenderSystem::BeforeRender() {
    UiDrawList::Build(items_);
    listed_ = true;
    const UiDrawItem* cover = nullptr;
    firstDrawn_ = FirstShown(items_, &cover);
    if (cover)
        if (auto* world = Engine::FindSystemOf<WorldRenderSystem>()) {
            world->HideThisFrame();
            Vector2 size = Canvas::CanvasSize();
            if (cover->graphic->Paints({0, 0, size.x, size.y}, cover->state)) world->PaintedOverThisFrame();
        }
    Prepare(items_, firstDrawn_);
}

void UiRenderSystem::Render() {
    if (!listed_) {
        UiDrawList::Build(items_);
        firstDrawn_ = 0;
    }
    listed_ = false;
    if (!Graphics::available()) return;
    bool clipOn = false;
    for (size_t i = firstDrawn_; i < items_.size(); ++i) {
        const UiDrawItem& item = items_[i];
        // Also called for the first unclipped item after a clipped one, to lift the old clip; runs
        // of unclipped items make no call.
        if (item.state.clipped || clipOn) SetClip(item.state);
        clipOn = item.state.clipped;
        if (item.state.clipped && (item.state.clip.width <= 0 || item.state.clip.height <= 0)) continue;
        item.graphic->Draw(item.state);
    }
    // A clip left by the last item would also cut the navigation drawn next.
    if (clipOn) SDL_RenderSetClipRect(Graphics::renderer(), nullptr);
    if (auto* events = Engine::FindSystemOf<EventSystem>()) events->navigation().Draw();
}

}  // namespace eng
