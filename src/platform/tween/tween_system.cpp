/*
 * Steps the tweens once per frame and sweeps out the dead ones afterwards. Killing only sets a
 * flag on the tween; the sweep in AfterUpdate is what frees it, so kills are allowed from inside a
 * tween's own callbacks. Lookups and counts skip flagged tweens, which may still be in the lists.
 */
#include "platform/tween/tween_system.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include <algorithm>

namespace eng {

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// The returned pointer survives growth of either list, because the vectors move the unique_ptr and
// not the tween. It ends when a later sweep removes the tween.
Tween* TweenSystem::Add(std::unique_ptr<Tween> t) {
    Tween* raw = t.get();
    (advancing_ ? added_ : tweens_).push_back(std::move(t));
    return raw;
}

void TweenSystem::AfterUpdate() {
    const double game = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    advancing_ = true;
    // By index: completion actions may add tweens (to added_) or kill others (flagged).
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        // A finished tween is flagged rather than erased here, which keeps the index and the
        // reference t valid.
        if (t.Advance(t.realTime() ? real : game)) t.Kill();
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed(); });
    // Joining after the loop means a tween started by a callback gets none of the current frame's
    // time. One killed while still in added_ moves over too and goes in the next sweep.
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

namespace {
// Counts only tweens that were still live, so killing the same key twice returns 0 the second
// time.
template <class Pred> int KillWhere(std::vector<std::unique_ptr<Tween>>& list, Pred pred) {
    int n = 0;
    for (auto& t : list)
        if (!t->killed() && pred(*t)) {
            t->Kill();
            ++n;
        }
    return n;
}
}  // namespace

int TweenSystem::KillByKey(const void* key) {
    // Tweens started without a target share the null key, so matching it would stop unrelated
    // ones.
    if (!key) return 0;
    auto match = [key](const Tween& t) { return t.key() == key; };
    return KillWhere(tweens_, match) + KillWhere(added_, match);
}

int TweenSystem::KillByObject(ObjectHandle obj) {
    // Generation 0 marks a tween without a target; those can be stopped only by id.
    if (obj.generation == 0) return 0;
    auto match = [obj](const Tween& t) { return t.target() == obj; };
    return KillWhere(tweens_, match) + KillWhere(added_, match);
}

bool TweenSystem::KillById(uint64_t id) {
    auto match = [id](const Tween& t) { return t.id() == id; };
    return KillWhere(tweens_, match) + KillWhere(added_, match) > 0;
}

bool TweenSystem::IsRunning(uint64_t id) const {
    auto live = [id](const std::unique_ptr<Tween>& t) { return t->id() == id && !t->killed(); };
    return std::any_of(tweens_.begin(), tweens_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

int TweenSystem::Count() const {
    auto live = [](const std::unique_ptr<Tween>& t) { return !t->killed(); };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                            std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace eng
