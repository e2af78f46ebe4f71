/*
 * Runs a small two-bone skeleton through the real file loading, animation and drawing path, and
 * judges it by pixels and by the log. The skeleton file is written before construction ends,
 * because the instance is checked straight after EndConstruction. One test follows a good skeleton
 * as it moves, the other feeds in broken JSON.
 */
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/transform.h"
#include "platform/render/skeleton_animation.h"
#include "render_fixture.h"

using namespace eng;

namespace {
// A 100 x 100 body on a bone that "walk" slides right by 100 over one second, with a 50 x 50
// hat above it whose picture is missing.
const char* SKELETON = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "hat", "bone": "body", "attachment": "hat"}
  ],
  "skins": {"default": {
    "body": {"body": {"image": "red", "width": 100, "height": 100}},
    "hat": {"hat": {"image": "nohat", "y": 75, "width": 50, "height": 50}}
  }},
  "animations": {"walk": {"bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 100}]}}}}
})";

using SkeletonRender = RenderFixture;
}  // namespace

TEST_F(SkeletonRender, DrawsItsPicturesWhereTheBonesAreAndAnimatesWhileEnabled) {
    Write("Skeletons/test.json", SKELETON);
    Open(540, 960);
    Engine::BeginConstruction();
    auto* go = GameObject::Create("cat");
    go->transform()->localPosition = {-1, 0, 0};
    auto* anim = go->AddComponent<SkeletonAnimation>();
    anim->skeletonFile = "Skeletons/test.json";
    anim->spriteFolder = "Sprites";
    Engine::EndConstruction();
    ASSERT_TRUE(anim->instance());

    // Taken before the first frame, so the difference counts what drawing logs.
    int errors = Log::ErrorCount();
    Frame();
    // 1 unit square centred on (-1, 0): x 126..222 at 96 px a unit.
    EXPECT_EQ(Pixel(130, 480), 0xff0000u);
    // With the centre at x = 174, 130 and 218 lie 4 px inside the edges and 230 lies 8 px outside.
    EXPECT_EQ(Pixel(218, 480), 0xff0000u);
    EXPECT_EQ(Pixel(230, 480), 0x00ff00u);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);  // the missing hat picture, once
    EXPECT_TRUE(Log::Contains("nohat"));

    anim->state()->SetAnimation(0, "walk", true);
    for (int i = 0; i < 30; ++i) Frame();  // half a second: half a unit (48 px) right
    // The body now covers x 174..270, so 130 shows background and 262 is red.
    EXPECT_EQ(Pixel(130, 480), 0x00ff00u);
    EXPECT_EQ(Pixel(262, 480), 0xff0000u);
    // Thirty more frames without the hat picture add no further error.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);

    anim->SetEnabled(false);
    // Disabling takes the instance out of registration but keeps it, so enabling can register it
    // again.
    EXPECT_FALSE(anim->instance()->registered());
    anim->SetEnabled(true);
    EXPECT_TRUE(anim->instance()->registered());
}

TEST_F(SkeletonRender, UnusableSkeletonFileIsAnErrorAndDrawsNothing) {
    // The array and object are never closed, so the text is not valid JSON.
    Write("Skeletons/bad.json", "{\"bones\": [");
    Open(540, 960);
    Engine::BeginConstruction();
    auto* anim = GameObject::Create("cat")->AddComponent<SkeletonAnimation>();
    anim->skeletonFile = "Skeletons/bad.json";
    anim->spriteFolder = "Sprites";
    Engine::EndConstruction();
    EXPECT_EQ(anim->instance(), nullptr);
    EXPECT_TRUE(Log::Contains("bad.json"));
    Frame();
    // The object sits at the origin, which is this pixel; background here means nothing was drawn
    // over it.
    EXPECT_EQ(Pixel(270, 480), 0x00ff00u);
}
