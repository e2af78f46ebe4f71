/*
 * Checks the course templates against everything that relies on them: the shipped level data, the
 * rays of the dog's view and the widths the level generator uses. Most of the checks read a
 * template's prototype directly, without placing anything on the street. The ray test spawns each
 * hiding spot over the cat in turn, and the test without art registers the templates again under
 * an empty asset root.
 */
#include "course_fixture.h"

#include <filesystem>
#include <set>
#include <nlohmann/json.hpp>

#include "gameplay/course_objects/coin_object.h"
#include "gameplay/course_objects/obstacle_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/animated_templates.h"
#include "data/level_generator.h"
#include "platform/physics/box_collider_2d.h"

using namespace eng;

namespace {

using TemplateTest = CourseTest;

// Where the dog's eye is in the gameplay scene, above and ahead of the cat.
constexpr Vector2 DOG_EYE{2.6f, 4.2f};

TEST_F(TemplateTest, EveryShippedMilestoneAndTheFinishHaveATemplate) {
    auto levels = nlohmann::json::parse(*Resources::LoadText("LevelData"));
    // The finish is put in by hand, so it is checked even if no level lists it.
    std::set<int> ids{CourseTemplates::FINISH_ID};
    for (const auto& level : levels)
        for (const auto& o : level["object"]) {
            // The id is the number after the first underscore: "12_403" gives 403. Without an
            // underscore, npos + 1 wraps to 0 and the whole string is parsed.
            std::string s = o;
            ids.insert(std::stoi(s.substr(s.find('_') + 1)));
        }
    // The animated objects' templates live beside the passive ones; 403 and 405 are the
    // hidden picture's milestones, which the course handles without a template.
    AnimatedTemplates::Register();
    std::set<int> have;
    for (Template* t : Resources::LoadAllTemplates("Objects"))
        if (NPC* npc = t->Prototype()->GetComponent<NPC>()) have.insert(npc->id);
    for (int id : ids)
        if (id != 403 && id != 405) {
            EXPECT_TRUE(have.count(id)) << "id " << id;
        }
    EXPECT_NE(TemplateOf(CourseTemplates::COIN_ROW_ID)->Prototype()->GetComponent<NPC>()->type, NpcType::obstacle)
        << "the row of three is not an obstacle";
}

TEST_F(TemplateTest, IdsAreUniqueAndOnlyHidingSpotsBlockTheDogsView) {
    std::set<int> seen;
    for (Template* t : data->objects) {
        SCOPED_TRACE(t->name());
        GameObject* proto = t->Prototype();
        NPC* npc = proto->GetComponent<NPC>();
        ASSERT_NE(npc, nullptr);
        EXPECT_TRUE(seen.insert(npc->id).second) << "id " << npc->id << " twice";
        bool hides = proto->GetComponent<ObstacleObject>() != nullptr;
        // For the finish the left side is false whatever its type, so it must not carry an
        // ObstacleObject.
        EXPECT_EQ(npc->type == NpcType::obstacle && npc->id != CourseTemplates::FINISH_ID, hides);
        // The mask has one bit per layer: shifting it right by the layer's number brings that
        // layer's bit to the lowest place.
        bool inView = (Layers::ViewMask() >> proto->layer) & 1u;
        EXPECT_EQ(inView, hides);
        for (Collider2D* c : proto->GetComponentsInChildren<Collider2D>(true)) {
            EXPECT_TRUE(c->isTrigger);
            // A child's collider must stay out of the view even on a hiding spot. The ray test
            // below counts on this when it expects the hit to be the spot's own object.
            if (c->gameObject() != proto) {
                EXPECT_FALSE((Layers::ViewMask() >> c->gameObject()->layer) & 1u);
            }
        }
    }
}

TEST_F(TemplateTest, EveryHidingSpotOverTheCatStopsTheRays) {
    std::vector<int> spots;
    for (Template* t : data->objects)
        if (t->Prototype()->GetComponent<ObstacleObject>()) spots.push_back(t->Prototype()->GetComponent<NPC>()->id);
    ASSERT_GE(spots.size(), 4u) << "several looks to hide under";
    Collider2D* catCollider = cat->GetComponent<Collider2D>();
    // The cat's box spans x -0.45 to 0.45 and y 0 to 0.6. These are its middle, its two upper
    // corners and a point low on its right edge.
    const Vector2 catPoints[] = {{0, 0.3f}, {-0.45f, 0.6f}, {0.45f, 0.6f}, {0.45f, 0.05f}};

    // A control first: with the street empty the ray must reach the cat, or the blocked rays below
    // would prove nothing.
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::CastRay(DOG_EYE, catPoints[0] - DOG_EYE, 20, Layers::ViewMask()).collider, catCollider);
    for (int id : spots) {
        SCOPED_TRACE(id);
        GameObject* spot = Spawn(id, 0);
        Step();
        for (Vector2 p : catPoints) {
            auto hit = Physics::CastRay(DOG_EYE, p - DOG_EYE, 20, Layers::ViewMask());
            ASSERT_NE(hit.collider, nullptr);
            EXPECT_EQ(hit.collider->gameObject(), spot);
        }
        // Taken away before the next one comes, so that each spot has to stop the rays by itself.
        SmartPool::Instance()->Despawn(spot);
    }
}

TEST_F(TemplateTest, CoinWithoutItsSkeletonStillPaysAndNothingCrashesWithoutPictures) {
    // An asset root with neither pictures nor skeletons.
    auto empty = std::filesystem::temp_directory_path() / "course_templates_no_art";
    std::filesystem::create_directories(empty);
    // The root is static and outlives the test body, so the old one is kept to be put back at the
    // end.
    std::string root = Resources::Root();
    Resources::SetRoot(empty.string());
    // Cleared before registering, so the loop meets templates built under the empty root and not
    // those of the set-up.
    Resources::ClearTemplates();
    CourseTemplates::Register();
    for (Template* t : Resources::LoadAllTemplates("Objects")) {
        SCOPED_TRACE(t->name());
        GameObject* go = t->Instantiate(gc->obstacleTrf);
        ASSERT_NE(go->GetComponent<NPC>(), nullptr);
        for (SpriteRenderer* r : go->GetComponentsInChildren<SpriteRenderer>()) EXPECT_EQ(r->sprite, nullptr);
        EXPECT_EQ(go->GetComponentInChildren<SkeletonAnimation>(), nullptr);
        // Put away before any frame runs, so none of these copies can touch the cat and change the
        // gold counted below.
        go->SetActive(false);
    }
    GameObject* coin = Resources::FindTemplate("Objects/Coin")->Instantiate(gc->obstacleTrf);
    int before = data->Gold();
    // Three frames of lasting touch must still pay one amount only.
    Step(3);
    EXPECT_EQ(data->Gold(), before + coin->GetComponent<CoinObject>()->amountCoin);
    EXPECT_TRUE(coin->activeSelf()) << "no \"take\" to end, so it waits for the despawn rule";
    Resources::SetRoot(root);
    std::filesystem::remove_all(empty);
}

// The level generator lays its walls edge to edge from the widths it knows: they are the hiding
// spots' own, or a wall would have a gap a ray slips through.
TEST_F(TemplateTest, TheGeneratorKnowsEveryHidingSpotsWidth) {
    for (const LevelGenerator::Piece& p : LevelGenerator::PIECES) {
        SCOPED_TRACE(p.id);
        // The table and IdOf must agree both ways: a piece's kind leads back to the piece's own
        // id.
        EXPECT_EQ(LevelGenerator::IdOf(p.kind), p.id);
        Template* t = TemplateOf(p.id);
        ASSERT_NE(t, nullptr);
        auto* box = t->Prototype()->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->size.x, p.width);
        // A centred box reaches half its width to each side of its distance: one 2 wide placed at
        // 10 covers 9 to 11. An offset would open a gap on one side and overlap on the other.
        EXPECT_FLOAT_EQ(box->offset.x, 0);
    }
}

}  // namespace
