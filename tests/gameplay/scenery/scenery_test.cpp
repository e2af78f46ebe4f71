/*
 * Runs whole engine frames over small hand-built scenes and reads back the public fields that the
 * scenery components write. The combiner tests compare merged vertices, the pattern test compares
 * a texture offset after twenty frames, and the particle test compares a burst's scale at several
 * screen shapes. Fields are wired before the first frame, because the merged mesh and the offset
 * are produced inside frames; the particle size is expected as soon as the object becomes active.
 */
#include "support/test_engine.h"
#include <gtest/gtest.h>

#include "gameplay/scenery/mesh_combiner.h"
#include "gameplay/scenery/pattern_moving.h"
#include "gameplay/scenery/ui_particle_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_burst.h"

using namespace eng;

namespace {
class SceneryTest : public EngineTest {
protected:
    static void Frame(double dt) { Engine::Frame(dt, dt); }
};

MeshFilter* Triangle(GameObject* go) {
    auto* m = go->AddComponent<MeshFilter>();
    m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m->uv = {{0, 0}, {1, 0}, {0, 1}};
    m->triangles = {0, 1, 2};
    return m;
}

TEST_F(SceneryTest, MergedMeshIsInWorldSpaceInListOrderAndFollowsItsParts) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->localPosition = {10, 0, 0};
    b->transform()->localPosition = {0, 5, 0};
    b->transform()->localScale = {2, 2, 1};
    auto* combiner = GameObject::Create("combined")->AddComponent<MeshCombiner>();
    combiner->meshFilter = combiner->gameObject()->AddComponent<MeshFilter>();
    combiner->meshFilters = {Triangle(b), Triangle(a)};
    Frame(1.0 / 60);
    MeshFilter* out = combiner->meshFilter;
    ASSERT_EQ(out->vertices.size(), 6u);
    EXPECT_FLOAT_EQ(out->vertices[1].x, 2);   // b first, scaled
    // Scale applies before the move: b's third corner has y 1, so it lands at 1 * 2 + 5 = 7.
    EXPECT_FLOAT_EQ(out->vertices[2].y, 7);
    EXPECT_FLOAT_EQ(out->vertices[3].x, 10);  // then a, moved
    // The second part's own indices 0, 1, 2 must be shifted by the three vertices already merged.
    EXPECT_EQ(out->triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(out->uv.size(), 6u);

    // Rebuilt from scratch each frame: no growth, and a moved part moves the merged mesh.
    a->transform()->localPosition = {20, 0, 0};
    Frame(1.0 / 60);
    ASSERT_EQ(out->vertices.size(), 6u);
    EXPECT_FLOAT_EQ(out->vertices[3].x, 20);
}

TEST_F(SceneryTest, EmptyCombinerShowsAnEmptyMesh) {
    auto* combiner = GameObject::Create("combined")->AddComponent<MeshCombiner>();
    combiner->meshFilter = combiner->gameObject()->AddComponent<MeshFilter>();
    // A leftover vertex shows that an empty list clears the mesh instead of leaving it alone.
    combiner->meshFilter->vertices = {{1, 1, 1}};
    Frame(1.0 / 60);
    EXPECT_TRUE(combiner->meshFilter->vertices.empty());
}

TEST_F(SceneryTest, PatternMovesByThePhysicsStepEveryFrameWhateverTheFrameLength) {
    GameObject* go = GameObject::Create("pattern", nullptr, true);
    auto* image = go->AddComponent<Image>();
    auto* p = go->AddComponent<PatternMoving>();
    p->bg = image;
    p->axis = {1, -0.5f};
    for (int i = 0; i < 10; ++i) Frame(1.0 / 60);
    for (int i = 0; i < 10; ++i) Frame(1.0 / 20);
    // Twenty frames at 0.02 give 0.4, halved and negated for y. Going by elapsed time would give
    // 10/60 + 10/20, about 0.67.
    EXPECT_NEAR(image->textureOffset.x, 20 * 0.02f, 1e-5);
    EXPECT_NEAR(image->textureOffset.y, -10 * 0.02f, 1e-5);
}

// In step with the interface: by the height up to 9:16, by the width on a taller phone.
TEST_F(SceneryTest, ParticlesAreSizedWithTheInterfaceOnceOnCreation) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is an eighth of the height, which counts only up to 16/9 of the width: 2400 is cut
    // to 1920, giving 240. A height of 7 would give 0.875, but the result does not go below 1.
    for (Case c : {Case{1080, 1920, 240}, Case{540, 960, 120}, Case{1080, 2400, 240}, Case{1920, 1080, 135},
                   Case{1080, 7, 1}}) {
        Screen::SetSize(c.width, c.height);
        GameObject* go = GameObject::Create("fx", nullptr, true);
        // Kept inactive until both components are on it, so the controller finds the burst when it
        // is switched on.
        go->SetActive(false);
        auto* burst = go->AddComponent<ParticleBurst>();
        go->AddComponent<UIParticleController>();
        go->SetActive(true);
        EXPECT_FLOAT_EQ(burst->scale, c.scale) << c.height;
        // Sizing again for this screen would give 120, so an unchanged scale shows that the size
        // is set once.
        Screen::SetSize(1080, 960);
        Frame(1.0 / 60);
        EXPECT_FLOAT_EQ(burst->scale, c.scale);
    }
    // Without a particle renderer there is nothing to size.
    GameObject::Create("plain")->AddComponent<UIParticleController>();
}
}  // namespace
