/*
 * Places a course object at its distance and gives it back to SmartPool once the cat is far enough
 * ahead.
 */
#include "gameplay/course_objects/npc.h"
#include <cmath>
#include "data/milestone.h"
#include "foundation/smart_pool.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"

using namespace eng;

void NPC::InitData(const Milestone& milestone) { InitData(milestone.distance); }

void NPC::InitData(float d) {
    distance = d;
    transform()->localPosition.x = d;
}

void NPC::Update() {
    PlayerController* cat = run ? run->Cat() : nullptr;
    // Without a run or a cat there is nothing to measure against, so the object stays.
    if (!cat) return;
    // World positions: with the cat at 20, an object at 4 is 16 behind and goes, while one at 5 or
    // at 40 stays.
    float x = transform()->position().x;
    float catX = cat->transform()->position().x;
    // Only behind: an object far ahead is still to come.
    if (std::fabs(x - catX) > DESPAWN_DISTANCE && x < catX) Despawn();
}

void NPC::Despawn() { SmartPool::Instance()->Despawn(gameObject()); }

bool NPC::IsPlayer(const Collider2D* other) {
    return other && other->gameObject()->GetComponent<PlayerController>() != nullptr;
}
