#include "gameplay/run_harness.h"

#include "foundation/smart_pool.h"
#include "gameplay/enermy.h"
#include "platform/anim/animation_state.h"
#include "platform/core/camera.h"
#include "platform/core/rect.h"
#include "platform/core/template.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/animated_templates.h"

using namespace eng;

namespace {

// In the gameplay scene, with the real dog and cat: a hanging crate and its rope are drawn behind
// the dog; the crate comes in front only once its fall has taken it clear of the dog, and before
// it reaches the cat it is to cover. Both kinds of hanging crate, and again after the pool.
TEST_F(RunHarness, HangingCratesHangBehindTheDogAndFallInFrontOfTheCat) {
    AnimatedTemplates::Register();
    Load();
    SkeletonAnimation* dog = Gc()->enermy->anim;
    SkeletonAnimation* cat = Cat()->anim;
    Rect dogArea, catArea;
    ASSERT_TRUE(dog->WorldBounds(dogArea));
    ASSERT_TRUE(cat->WorldBounds(catArea));
    Camera* cam = Camera::main();
    float viewTop = cam->transform()->position().y + cam->orthographicSize;
    for (const char* kind : {"SwitchDrop", "DropBin"}) {
        SCOPED_TRACE(kind);
        Template* t = Resources::FindTemplate(std::string("Objects/") + kind);
        ASSERT_NE(t, nullptr);
        for (int use = 0; use < 2; ++use) {
            GameObject* go = SmartPool::Instance()->Spawn(t, Gc()->obstacleTrf);
            go->GetComponent<NPC>()->InitData(3);
            Frame();
            auto* crate = go->GetComponentInChildren<SkeletonAnimation>(true);
            ASSERT_NE(crate, nullptr);
            Transform* ropeObj = go->transform()->Find("rope");
            ASSERT_NE(ropeObj, nullptr);
            auto* rope = ropeObj->gameObject()->GetComponent<SpriteRenderer>();
            ASSERT_NE(rope->sprite, nullptr);
            EXPECT_LT(crate->sortingOrder, dog->sortingOrder);
            EXPECT_LT(rope->sortingOrder, dog->sortingOrder);
            EXPECT_GT(ropeObj->position().y + rope->sprite->worldSize().y, viewTop) << "it hangs from above the view";

            crate->state()->SetAnimation(0, "active", false);  // as the switch and the drop do
            bool inFront = false;
            for (int f = 0; f < 30 && !inFront; ++f) {
                Frame();
                inFront = crate->sortingOrder > cat->sortingOrder;
                if (!inFront) continue;
                // The frame it comes in front: clear of the dog's feet, not yet over the cat.
                Rect r;
                ASSERT_TRUE(crate->WorldBounds(r));
                float boxTop = r.y + r.height * (155.f / 300.f);  // the crate is the picture's lower part
                EXPECT_LE(boxTop, dogArea.y);
                EXPECT_GE(r.y, catArea.yMax() - 0.5f) << "hardly over the cat yet";
            }
            EXPECT_TRUE(inFront);
            EXPECT_LT(rope->sortingOrder, dog->sortingOrder) << "the rope stays up, behind the dog";
            SmartPool::Instance()->Despawn(go);
            Frame();
        }
    }
}

}  // namespace
