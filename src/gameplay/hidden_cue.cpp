#include "gameplay/hidden_cue.h"
#include <algorithm>
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/run_view.h"
#include "gameplay/player_controller.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;

void HiddenCue::LateUpdate() {
    if (!mark) return;
    bool hidden = Hidden();
    if (mark->enabled() != hidden) mark->SetEnabled(hidden);
}

bool HiddenCue::Hidden() {
    PlayerController* cat = run ? run->Cat() : nullptr;
    FieldOfView* cone = run && !run->Cones().empty() ? run->Cones().front() : nullptr;
    if (!cat || !dog || !cone || !cat->coll || !run->Playing() || run->Detected() || cat->IsMoving() || !dog->Watching()) {
        watchId_ = -1;
        return false;
    }
    const std::vector<FieldOfView::Pose>& poses = dog->PosesAhead();
    // The street scrolls under the cat, so the course's place says where the cat stands.
    Vector3 at = run->Course() ? run->Course()->position() : Vector3{};
    if (dog->WatchId() != watchId_ || !(at == catAt_) || reaches_.size() != poses.size()) {
        watchId_ = dog->WatchId();
        catAt_ = at;
        reaches_.assign(poses.size(), -1);
        unknown_ = poses.size();
        next_ = 0;
    }
    // The cone's own rays, a few of its places each frame; every answer is asked again in turn,
    // so what moves on the street (a car, a falling crate) is seen within a few frames.
    const size_t share = (poses.size() + ANSWER_FRAMES - 1) / ANSWER_FRAMES;
    const size_t ask = std::min<size_t>(std::max<size_t>(POSES_A_FRAME, share), poses.size());
    for (size_t i = 0; i < ask; ++i, next_ = (next_ + 1) % poses.size()) {
        char r = cone->Reaches(poses[next_], *cat->coll) ? 1 : 0;
        if (reaches_[next_] < 0) --unknown_;
        reaches_[next_] = r;
    }
    return unknown_ == 0 && std::none_of(reaches_.begin(), reaches_.end(), [](char r) { return r == 1; });
}
