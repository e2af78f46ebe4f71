#include "gameplay/caught_view.h"
#include "gameplay/run_view.h"
#include "gameplay/run_interface.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_filter.h"

using namespace eng;

void CaughtView::Start() {
    RunInterface::onShowFailPopup.Add([this] { Hide(); }, gameObject()->handle());
}

void CaughtView::Update() {
    // A continue's press lets the cat run again: what saw it is no news any more.
    if (!run_ || !run_->Detected()) Hide();
}

void CaughtView::Show(const MeshFilter& fan, Vector3 origin, Vector2 strike, const RunView* run) {
    run_ = run;
    if (cone) {
        cone->vertices = fan.vertices;
        cone->uv = fan.uv;
        cone->triangles = fan.triangles;
    }
    if (ray) {
        // A flat band from the eye to where the ray met the cat.
        Vector2 from{origin.x, origin.y};
        Vector2 along = strike - from;
        float length = along.Magnitude();
        Vector2 side = length > 0 ? Vector2{-along.y, along.x} * (RAY_WIDTH * 0.5f / length) : Vector2{};
        ray->vertices = {{from.x - side.x, from.y - side.y, 0},
                         {from.x + side.x, from.y + side.y, 0},
                         {strike.x + side.x, strike.y + side.y, 0},
                         {strike.x - side.x, strike.y - side.y, 0}};
        ray->uv.assign(4, Vector2{});
        ray->triangles = {0, 1, 2, 0, 2, 3};
    }
    gameObject()->SetActive(true);
}

void CaughtView::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}
