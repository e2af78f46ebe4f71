/*
 * Checks what touching a coin, a row of coins or a gift does to the gold and the gift flag, and
 * when the object goes back to the pool. Each test spawns its object at a course distance through
 * the shared fixture, then steps the engine so the touch is handled. Results are read from the
 * data manager, the controller and the captured sound and gold events. Gold is compared with a
 * balance read beforehand, so no starting amount is assumed.
 */
#include "course_fixture.h"

#include "gameplay/course_objects/coin_object.h"
#include "platform/anim/animation_state.h"
#include "platform/render/skeleton_animation.h"

using namespace eng;

namespace {

using PickupTest = CourseTest;

TEST_F(PickupTest, CoinPaysOnEntryThenLeavesWhenTakeEnds) {
    GameObject* coin = Spawn(CourseTemplates::COIN_ID, 0);
    ASSERT_NE(coin, nullptr);
    auto* anim = coin->GetComponentInChildren<SkeletonAnimation>();
    ASSERT_NE(anim, nullptr) << "the coin skeleton ships with the game";
    EXPECT_EQ(anim->state()->CurrentAnimationName(), "idle");
    int amount = coin->GetComponent<CoinObject>()->amountCoin;
    ASSERT_GT(amount, 0);
    int before = data->Gold();

    Step();
    EXPECT_EQ(data->Gold(), before + amount);
    EXPECT_EQ(Count("sfx", "clip", SoundController::GET_GOLD), 1);
    auto gold = Trace::Events("gold");
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0]["after"], before + amount);
    // Paid first, and only then does it fly off.
    EXPECT_EQ(anim->state()->CurrentAnimationName(), "take");
    EXPECT_TRUE(coin->activeSelf());

    // The limit of 120 frames, 2.4 s at 0.02 s each, turns a "take" that never ends into a failed
    // check instead of a hang.
    int frames = 0;
    while (coin->activeSelf() && frames < 120) Step(), ++frames;
    EXPECT_FALSE(coin->activeSelf()) << "still out after " << frames << " frames";
    // More than one frame shows that the end of the animation puts the coin away, not the touch
    // itself.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(data->Gold(), before + amount) << "the touch that lasts while it flies pays nothing more";
    EXPECT_EQ(coin->transform()->parent(), SmartPool::Instance()->Container()->transform());

    // Reused from the pool, it spins again and pays again.
    GameObject* again = Spawn(CourseTemplates::COIN_ID, 0);
    // It is the same object, so the anim pointer taken at the top still belongs to it.
    EXPECT_EQ(again, coin);
    EXPECT_EQ(anim->state()->CurrentAnimationName(), "idle");
    Step();
    EXPECT_EQ(data->Gold(), before + 2 * amount);
}

TEST_F(PickupTest, CoinRowPaysPerCoin) {
    GameObject* coins[3];
    // The coins lie at 0, 2 and 4, while the cat's box reaches only 0.45 to either side of it.
    for (int i = 0; i < 3; ++i) coins[i] = Spawn(CourseTemplates::COIN_ROW_ID, 2.f * i);
    int amount = coins[0]->GetComponent<CoinObject>()->amountCoin;
    int before = data->Gold();
    Step();
    EXPECT_EQ(data->Gold(), before + amount) << "only the one under the cat";
    PutCatAt(2);
    Step();
    EXPECT_EQ(data->Gold(), before + 2 * amount);
}

TEST_F(PickupTest, GiftSetsTheFlagAndGoesAtOnceSecondChangesNothingMore) {
    EXPECT_FALSE(gc->haveGiftItem);
    GameObject* first = Spawn(CourseTemplates::GIFT_ID, 0);
    Step();
    EXPECT_TRUE(gc->haveGiftItem);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), SmartPool::Instance()->Container()->transform());
    EXPECT_EQ(Count("sfx", "clip", SoundController::CLAIM_CASE), 1);

    int gold = data->Gold();
    GameObject* second = Spawn(CourseTemplates::GIFT_ID, 0);
    // The pool hands the same gift out again, so the second touch also tests a reused object.
    EXPECT_EQ(second, first);
    Step();
    EXPECT_TRUE(gc->haveGiftItem);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(data->Gold(), gold);
}

TEST_F(PickupTest, OtherCollidersAreIgnored) {
    GameObject* stray = GameObject::Create("stray");
    stray->AddComponent<BoxCollider2D>()->size = {3, 3};
    // With the cat inactive, the stray 3 by 3 box is the only thing besides the pickups themselves
    // that overlaps them.
    cat->gameObject()->SetActive(false);
    GameObject* coin = Spawn(CourseTemplates::COIN_ID, 0);
    GameObject* gift = Spawn(CourseTemplates::GIFT_ID, 0);
    int before = data->Gold();
    Step(3);
    EXPECT_EQ(data->Gold(), before);
    EXPECT_FALSE(gc->haveGiftItem);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_TRUE(gift->activeSelf());
}

}  // namespace
