#include "course_fixture.h"

using namespace eng;

namespace {

using DespawnTest = CourseTest;

TEST_F(DespawnTest, OnlyObjectsMoreThanFifteenBehindGo) {
    struct Case {
        float distance;  // the cat stands at 0
        bool stays;
    };
    const Case cases[] = {{-15.f, true}, {-15.05f, false}, {-40.f, false}, {0.f, true}, {100.f, true}};
    std::vector<GameObject*> objs;
    for (const Case& c : cases) objs.push_back(Spawn(CourseTemplates::BOX_ID, c.distance));
    Step();
    for (size_t i = 0; i < objs.size(); ++i) {
        SCOPED_TRACE(cases[i].distance);
        EXPECT_EQ(objs[i]->activeSelf(), cases[i].stays);
        Transform* home = cases[i].stays ? gc->obstacleTrf : SmartPool::Instance()->Container()->transform();
        EXPECT_EQ(objs[i]->transform()->parent(), home);
    }
    // The street runs on: the one exactly 15 behind is a little more the next frame.
    PutCatAt(0.1f);
    Step();
    EXPECT_FALSE(objs[0]->activeSelf());
    EXPECT_TRUE(objs[4]->activeSelf());
}

TEST_F(DespawnTest, OneNotFromAPoolIsOnlyPutAway) {
    GameObject* finish = TemplateOf(CourseTemplates::FINISH_ID)->Instantiate(gc->obstacleTrf);
    NPC* npc = finish->GetComponent<NPC>();
    npc->run = gc;  // as the course places it
    npc->InitData(-20);
    Step();
    EXPECT_FALSE(finish->activeSelf());
    EXPECT_EQ(finish->transform()->parent(), gc->obstacleTrf);
}

}  // namespace
