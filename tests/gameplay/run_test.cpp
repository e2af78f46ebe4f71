/*
 * Plays whole runs through the harness and checks the rules of the game: start, hold to stop,
 * course spawning, being caught, winning, scenery and boot. Most tests load a small level, start
 * the run, advance frames until a condition holds, then compare controller state with the sounds,
 * music, animations and analytics captured on the way. Some call a controller method directly to
 * single out one rule. Distances rest on a street speed of 3 units a second, and tolerances are
 * given in physics steps because steps and frames don't line up.
 */
#include <cmath>
#include "app/command_line.h"
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "platform/anim/animation_event.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/rect.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite_renderer.h"
#include "run_harness.h"
#include "ui/ui_controller.h"
#include "scenes/game_setup.h"
#include "services/firebase_controller.h"

using namespace eng;

namespace {

// Only the name is filled in; the other fields keep their defaults.
AnimationEvent Event(const char* name) {
    AnimationEvent e;
    e.name = name;
    return e;
}

// 3 units a second over a 0.02 s step gives 0.06 units.
constexpr float STEP_RUN = 3 * 0.02f;  // the cat's street shift per physics step

std::vector<std::string> AnimNames() {
    std::vector<std::string> r;
    // Keeps the cat's animations only, in the order they were played, so another character's can't
    // upset the comparisons.
    for (auto& e : Trace::Events("anim"))
        if (e["object"] == "Cat") r.push_back(e["name"]);
    return r;
}

// --- Start -----------------------------------------------------------------------------------

TEST_F(RunHarness, StartSetsTheRunGoing) {
    // The object at distance 10 isn't there at the start, which lets the last check see the course
    // bring it in.
    levels = {MakeLevel(2, {"10_1"}, 30)};
    Load();
    StartRun();
    auto sfx = Trace::Events("sfx");
    ASSERT_FALSE(sfx.empty());
    EXPECT_EQ(sfx[0]["clip"], SoundController::START_GAME);
    auto music = Trace::Events("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["clip"], SoundController::GAMEPLAY);
    EXPECT_EQ(music[0]["loop"], true);
    auto analytics = Trace::Events("analytics");
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0]["event"], "level_start");
    EXPECT_EQ(analytics[0]["param"], "level");
    // This is the saved level index, still 0, and not the number 2 that the level data carries.
    EXPECT_EQ(analytics[0]["value"], "0");
    ASSERT_TRUE(Gc()->curLevelData.has_value());
    EXPECT_EQ(Gc()->curLevelData->level, 2);
    // The course is under way: its object comes once the cat nears it.
    EXPECT_TRUE(RunUntil([] { return !Gc()->objects.empty(); }));
}

TEST_F(RunHarness, StartPastTheLastLevelPlaysAGeneratedLevel) {
    beforeScene = [](DataManager& dm) { dm.playerData.level = 1; };  // one level: index 1 is past it
    Load();
    StartRun();
    EXPECT_EQ(Trace::Events("music").size(), 1u);
    ASSERT_EQ(Trace::Events("analytics").size(), 1u);
    ASSERT_TRUE(Gc()->curLevelData.has_value());
    // The single stored level also has number 2, so this alone doesn't show that a level was
    // generated. The length above 30 checked below does.
    EXPECT_EQ(Gc()->curLevelData->level, 2);
    EXPECT_FALSE(Gc()->curLevelData->EnermyData().empty()) << "a dog that scans";
    EXPECT_GT(Gc()->curLevelData->totalDistance, 30.f) << "a street to its finish";
    EXPECT_TRUE(RunUntil([] { return !Gc()->objects.empty(); }));
}

// --- The hold-to-stop control ------------------------------------------------------------------

TEST_F(RunHarness, StreetMovesOnlyWhileTheScreenIsFreeAndTheRunIsPlaying) {
    Load();
    // Half a second with a free screen, so only the missing start can be what holds the street.
    Frames(30);
    EXPECT_EQ(Distance(), 0.f) << "before the start";
    EXPECT_FALSE(Cat()->isMoving);
    StartRun();
    Frames(60);
    float ran = Distance();
    // 60 frames make one second, about 50 physics steps of 0.06, so 3 units. The tolerance of four
    // steps is 0.24.
    EXPECT_NEAR(ran, 3.f, 4 * STEP_RUN) << "about a second at 3 units/s";
    EXPECT_TRUE(Cat()->isMoving);
    Frames(30, true);
    float held = Distance();
    // Without the stop, 30 frames would add about 1.5 units; at most 0.12 is allowed here.
    EXPECT_LT(held - ran, 2 * STEP_RUN) << "a press stops it within the frame";
    Frames(30, true);
    EXPECT_FLOAT_EQ(Distance(), held);
    Frames(30);
    EXPECT_GT(Distance(), held + 1.f);
    // Caught: the run stops whatever the screen does.
    Gc()->OnEnermyDetectedPlayer();
    // Read straight after the call, with no frame between, so even one further step of the street
    // would fail the check below.
    float caught = Distance();
    Frames(30);
    EXPECT_FLOAT_EQ(Distance(), caught);
}

// The press begins before the start and lasts through it, so no fresh press ever arrives during
// the run. The cat must go by whether the screen is held, not by the moment it was touched.
TEST_F(RunHarness, HoldingThroughTheStartKeepsTheCatStill) {
    Load();
    Frames(5, true);
    StartRun();
    Frames(60, true);
    EXPECT_EQ(Distance(), 0.f);
    EXPECT_FALSE(Cat()->isMoving);
    Frame();  // lifted
    Frames(30);
    EXPECT_GT(Distance(), 1.f);
    EXPECT_EQ(AnimNames().back(), "run");
}

// Running and standing have opposite sounds: a press stops the cat, resumes the music and gives a
// 50 ms pulse, while a release pauses the music and plays the looping run sound. Captured events
// are cleared before each step so that each is judged alone.
TEST_F(RunHarness, PressAndReleaseSwapTheRunSoundForTheMusic) {
    Load();
    StartRun();
    Frames(3);
    Trace::ClearCaptured();
    Frame(true);
    EXPECT_EQ(AnimNames(), std::vector<std::string>{"stop"});
    EXPECT_EQ(Trace::Events("music_resume").size(), 1u);
    EXPECT_EQ(Values("haptic", "ms"), std::vector<std::string>{"50"});
    Trace::ClearCaptured();
    Frame(false);
    EXPECT_EQ(AnimNames(), std::vector<std::string>{"run"});
    EXPECT_EQ(Trace::Events("music_pause").size(), 1u);
    // Other audio sources may report too, so this looks for one event that matches object, clip,
    // loop and action together.
    bool runSound = false;
    for (auto& e : Trace::Events("source"))
        runSound = runSound || (e["object"] == "Cat" && e["clip"] == SoundController::PLAYER_RUN && e["loop"] == true &&
                                e["action"] == "play");
    EXPECT_TRUE(runSound);

    // A tap that began and ended between two frames: the press, then the release, in one frame.
    Trace::ClearCaptured();
    // Frame has no way to pass the third argument, which reports the tap, so its two calls are
    // made here by hand with the same time step.
    Input::BeginFrame(false, {270, 480}, true);
    Engine::Frame(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(AnimNames(), (std::vector<std::string>{"stop", "run"}));
    EXPECT_EQ(Values("haptic", "ms"), std::vector<std::string>{"50"});
    // The screen is free at the end of the frame, so the tap leaves the cat running.
    EXPECT_TRUE(Gc()->playerController->isMoving);

    // Music and vibration off: a press starts no music and gives no pulse.
    Data()->playerData.music = false;
    // These are changed in the live record after the start, so the press must read the settings at
    // that moment.
    Data()->playerData.vibrations = false;
    Trace::ClearCaptured();
    Frame(true);
    EXPECT_TRUE(Trace::Events("music_resume").empty());
    EXPECT_TRUE(Trace::Events("haptic").empty());
}

TEST_F(RunHarness, FootstepSoundFollowsTheSpeed) {
    Load();
    // The order of the rules shows in the rows: a speed below or above the start speed decides the
    // clip even while slicing, and the slice sound comes only at exactly the start speed.
    struct Case {
        float speedChange;
        bool slice;
        const char* clip;
    } cases[] = {
        {-1, false, SoundController::SLOW},     {-1, true, SoundController::SLOW},
        {+1, true, SoundController::SPEED_UP},  {0, true, SoundController::SLICE_SFX},
        {0, false, SoundController::RUN},
    };
    PlayerController* cat = Cat();
    for (const Case& c : cases) {
        cat->speedMove = cat->startSpeed + c.speedChange;
        cat->isSlice = c.slice;
        Trace::ClearCaptured();
        // The event is handed over directly with no frame between, so nothing else can alter the
        // speed or the slice flag first.
        cat->OnAnimationEvent(Event("on_ground"));
        ASSERT_EQ(Trace::Events("sfx").size(), 1u);
        EXPECT_EQ(Trace::Events("sfx")[0]["clip"], c.clip) << c.speedChange << " " << c.slice;
        EXPECT_EQ(Values("haptic", "ms"), std::vector<std::string>{"10"});
    }
    // Another event name must give neither a sound nor a pulse.
    Trace::ClearCaptured();
    cat->OnAnimationEvent(Event("blink"));
    EXPECT_TRUE(Trace::Events("sfx").empty());
    EXPECT_TRUE(Trace::Events("haptic").empty());
}

// --- Course generation -----------------------------------------------------------------------

TEST_F(RunHarness, MilestoneSpawnsSixAheadAndStandsAtWorldSix) {
    // An object at distance 10 is due when it is six ahead, so once 10 - 6 = 4 units have been
    // run.
    levels = {MakeLevel(2, {"10_1"}, 30)};
    Load();
    StartRun();
    float before = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Keeps the last distance seen while the list was still empty. Together with the distance
        // after the spawn it brackets the threshold: below 4 the frame before, at least 4 now.
        if (Gc()->objects.empty()) before = Distance();
        return !Gc()->objects.empty();
    }));
    EXPECT_LT(before, 4.f);
    EXPECT_GE(Distance(), 4.f);
    NPC* npc = Gc()->objects[0].Get();
    ASSERT_NE(npc, nullptr);
    EXPECT_FLOAT_EQ(npc->distance, 10.f);
    EXPECT_EQ(npc->transform()->parent(), Gc()->obstacleTrf);
    // World x is the object's distance less the distance run, so 10 - 4 = 6, give or take two
    // physics steps.
    EXPECT_NEAR(npc->transform()->position().x, 6.f, 2 * STEP_RUN);
    // ... and reaches the cat when the distance run is 10.
    ASSERT_TRUE(RunUntil([] { return Distance() >= 10.f; }));
    EXPECT_NEAR(npc->transform()->position().x, 0.f, 2 * STEP_RUN);
}

TEST_F(RunHarness, CourseOrderAndIdRules) {
    // The ids and distances are the whole expected list, in spawn order. The first row shows that
    // the course is sorted by distance, the second that one id 2 entry becomes three objects 2
    // units apart, and the third that an id without a template leaves no gap.
    struct Case {
        const char* what;
        std::vector<std::string> objects;
        std::vector<int> ids;
        std::vector<float> distances;
    } cases[] = {
        {"equal distances keep list order", {"10_3", "10_4", "5_1"}, {1, 3, 4}, {5, 10, 10}},
        {"a row of id 2", {"10_2"}, {2, 2, 2}, {10, 12, 14}},
        {"an unknown id is skipped", {"3_77", "8_1"}, {1}, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A length of 60 keeps the finish well beyond the distance these cases run.
        levels = {MakeLevel(2, c.objects, 60)};
        Load();
        StartRun();
        ASSERT_TRUE(RunUntil([&] { return Gc()->objects.size() >= c.ids.size(); }));
        // Three more seconds, about 9 units, so a surplus object would have time to appear and
        // spoil the exact comparison.
        Frames(60 * 3);
        EXPECT_EQ(SpawnedIds(), c.ids);
        std::vector<float> d;
        for (auto& o : Gc()->objects) d.push_back(o.Get()->distance);
        EXPECT_EQ(d, c.distances);
    }
}

// The row stands at 10, 12 and 14. Spawned one by one, the last two would come at 6 and 8 units
// run, so finding three objects just past 4 shows that the first brings in the others.
TEST_F(RunHarness, RowSpawnsTogetherWhenTheFirstIsSixAhead) {
    levels = {MakeLevel(2, {"10_2"}, 60)};
    Load();
    StartRun();
    ASSERT_TRUE(RunUntil([] { return !Gc()->objects.empty(); }));
    EXPECT_EQ(Gc()->objects.size(), 3u);
    EXPECT_LT(Distance(), 4.f + 2 * STEP_RUN);
}

TEST_F(RunHarness, UnknownIdLogsOnceAndDoesNotWait) {
    // Both entries lie less than six units from the start, so they are due at once and a single
    // frame must deal with the two of them.
    levels = {MakeLevel(2, {"3_77", "5_1"}, 60)};
    Load();
    StartRun();
    Frame();
    EXPECT_EQ(Log::CountContaining("dont exist npc id 77"), 1);
    // 5 - 6 is behind the start: the next milestone spawns at once.
    EXPECT_EQ(SpawnedIds(), std::vector<int>{1});
    // Two more seconds of running show that the skipped entry isn't tried, and logged, again.
    Frames(120);
    EXPECT_EQ(Log::CountContaining("dont exist npc id"), 1);
}

TEST_F(RunHarness, FinishMarkerStandsAtTheLevelsLength) {
    levels = {MakeLevel(2, {"1_1"}, 25)};
    Load();
    StartRun();
    Frames(3);
    // The marker shares its parent with the spawned objects, so it is picked out by id 0 among the
    // children.
    GameObject* finish = nullptr;
    for (int i = 0; i < Gc()->obstacleTrf->childCount(); ++i)
        if (auto* npc = Gc()->obstacleTrf->GetChild(i)->GetComponent<NPC>(); npc && npc->id == 0)
            finish = npc->gameObject();
    ASSERT_NE(finish, nullptr);
    // Measured within the parent, where the few frames already run don't shift the value: it is
    // the level's length exactly.
    EXPECT_FLOAT_EQ(finish->transform()->localPosition.x, 25.f);
    EXPECT_EQ(SpawnedIds(), std::vector<int>{1}) << "the marker is not a spawned course object";
}

// --- Caught and continued ----------------------------------------------------------------------

TEST_F(RunHarness, CaughtOnceThenContinuedByTheNextPress) {
    // The default level has no course objects, so the events captured below come from being
    // caught.
    Load();
    StartRun();
    Frames(30);
    Trace::ClearCaptured();
    Gc()->OnEnermyDetectedPlayer();
    Gc()->OnEnermyDetectedPlayer();  // the cone reports every ray
    EXPECT_TRUE(Gc()->hasDetected);
    EXPECT_FALSE(Gc()->isPlaying);
    // The inner quotes are there because Values returns JSON text. One entry for two calls shows
    // that the second report is ignored.
    EXPECT_EQ(Values("sfx", "clip"), std::vector<std::string>{"\"Doggo catch\""});
    ASSERT_EQ(Trace::Events("music").size(), 1u);
    EXPECT_EQ(Trace::Events("music")[0]["clip"], SoundController::BOSS_LOSE);
    EXPECT_EQ(Trace::Events("music")[0]["loop"], false);
    EXPECT_EQ(AnimNames(), std::vector<std::string>{"lose"});
    // The cat's collider is switched off once it has lost.
    EXPECT_FALSE(Cat()->coll->enabled());
    EXPECT_EQ(Values("haptic", "ms"), std::vector<std::string>{"50"});

    Frame(true);  // no continue yet: nothing
    Frame();
    EXPECT_TRUE(Gc()->hasDetected);
    GameObject* hint = UIController::Instance()->continueHint;
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeInHierarchy());
    // Continuing only arms the resume. The run is still stopped until the next press, and the hint
    // appears with the following frame.
    Gc()->OnContinue();
    EXPECT_TRUE(Gc()->isContinue);
    Frame();
    EXPECT_TRUE(hint->activeInHierarchy()) << "the standing cat waits for a press, and says so";
    Trace::ClearCaptured();
    // The same press that was ignored before now clears the caught state and sets the run playing
    // again.
    Frame(true);
    EXPECT_FALSE(Gc()->hasDetected);
    EXPECT_TRUE(Gc()->isPlaying);
    EXPECT_FALSE(hint->activeInHierarchy());
    EXPECT_TRUE(AnimNames().empty()) << "the cat keeps standing on the resuming press";
    // The flag is used up while the screen is still held, so later presses are ordinary stops
    // again.
    Frames(3, true);
    EXPECT_FALSE(Gc()->isContinue);
    float d = Distance();
    // With the screen free, half a second gives about 1.5 units, enough to show that the street
    // really moves.
    Frames(30);
    EXPECT_GT(Distance(), d + 1.f);
}

// --- The win -----------------------------------------------------------------------------------

TEST_F(RunHarness, WinOnTheFirstFrameAtTheLength) {
    // The objects are due at the start and at 3 units run, so both are in the list when the run
    // ends at 8. The second stands beyond the finish and is never reached.
    levels = {MakeLevel(2, {"1_1", "9_3"}, 8)};
    Load();
    StartRun();
    // Holds the distance at the last check before the finish flag, so the two comparisons below
    // pin the win to the first frame at or past 8.
    float last = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (!Gc()->hasFinish) last = Distance();
        return Gc()->hasFinish;
    }));
    EXPECT_LT(last, 8.f);
    EXPECT_GE(Distance(), 8.f);
    auto wins = Trace::Events("win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_GE(wins[0]["distance"].get<float>(), 8.f);
    bool levelWin = false;
    // The analytics list also holds the level's start, so the win is looked up by name and its
    // value compared with the old index, 0.
    for (auto& e : Trace::Events("analytics"))
        if (e["event"] == "level_win") levelWin = e["value"] == "0";
    EXPECT_TRUE(levelWin) << "with the level before the raise";
    EXPECT_EQ(Data()->playerData.level, 1);
    EXPECT_TRUE(Data()->canShowRatePopup);
    // The win music is compared with the last entry because the run's own music was captured
    // earlier.
    EXPECT_EQ(Trace::Events("music").back()["clip"], SoundController::WIN);
    EXPECT_FALSE(Gc()->isPlaying);

    // The live objects were told; the street stands still.
    for (auto& o : Gc()->objects) EXPECT_EQ(static_cast<CountingNpc*>(o.Get())->disabled, 1);
    float end = Distance();
    // A second and a half is more than the walk on needs, and shows that staying past the length
    // neither wins again nor raises the level twice.
    Frames(90);
    EXPECT_FLOAT_EQ(Distance(), end);
    EXPECT_EQ(Trace::Events("win").size(), 1u);
    EXPECT_EQ(Data()->playerData.level, 1);

    // The cat walks on 1.8 and celebrates.
    Vector3 cat = Cat()->transform()->position();
    EXPECT_NEAR(cat.x, 1.8f, 1e-4);
    EXPECT_EQ(AnimNames().back(), "win");
}

// The close-up after a win shows the cat and the dog whole, clear of the top bar, on any portrait
// screen, for as long as the cat celebrates (its hops included).
TEST_F(RunHarness, WinCloseUpFramesTheCatAndTheDogWhole) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{540, 960}, Size{720, 1600}, Size{1080, 2400}, Size{768, 1024}}) {
        SCOPED_TRACE(::testing::Message() << size.w << "x" << size.h);
        // Set before Load, so the scene is built for this screen size.
        Screen::SetSize(size.w, size.h);
        levels = {MakeLevel(2, {"1_1"}, 5)};
        Data()->playerData.level = 0;  // the last size's win moved it on
        Load();
        Camera* cam = Camera::main();
        // Taken before the start, as the measure against which the close-up must be smaller.
        float runSize = cam->orthographicSize;
        StartRun();
        ASSERT_TRUE(RunUntil([] { return Gc()->hasFinish; }));
        // The walk on (0.5 s) and the close-up (0.5 s).
        Frames(62);
        // The dog's animation is dereferenced in the loop below, so a missing one has to end the
        // test here.
        ASSERT_NE(Gc()->enermy->anim, nullptr);
        EXPECT_LT(cam->orthographicSize, runSize) << "a close-up";
        // Twelve samples, five frames apart, cover one second of the celebration, so a hop that
        // leaves the picture for a moment can be caught.
        for (int frame = 0; frame < 60; frame += 5) {
            // What the screen shows: a tall one more above than orthographicSize says.
            Vector3 c = cam->viewCentre();
            float halfH = cam->halfHeight(), halfW = halfH * cam->aspect();
            // The bar is taken as 8 percent of the full visible height, which is twice halfH. With
            // halfH at 5 the limit is 4.2 above the centre.
            float top = c.y + halfH - 2 * halfH * 0.08f;  // under the top bar
            for (SkeletonAnimation* who : {Cat()->anim, Gc()->enermy->anim}) {
                Rect r;
                // Fills r with the figure's extent in world units. A false result ends the test,
                // since r would then mean nothing.
                ASSERT_TRUE(who->WorldBounds(r));
                EXPECT_GE(r.x, c.x - halfW) << who->gameObject()->name << " at frame " << frame;
                EXPECT_LE(r.xMax(), c.x + halfW) << who->gameObject()->name << " at frame " << frame;
                EXPECT_GE(r.y, c.y - halfH) << who->gameObject()->name << " at frame " << frame;
                EXPECT_LE(r.yMax(), top) << who->gameObject()->name << " at frame " << frame;
            }
            Frames(5);
        }
    }
}

TEST_F(RunHarness, WinLeavesDespawnedObjectsAlone) {
    // Both objects are due at the start and the finish is at 5, so one can be switched off well
    // before the win.
    levels = {MakeLevel(2, {"1_1", "2_3"}, 5)};
    Load();
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Gc()->objects.size() == 2; }));
    auto* gone = static_cast<CountingNpc*>(Gc()->objects[0].Get());
    // Switching it off leaves its entry in the list, so the win has to look at whether an object
    // is active and not only at the list.
    gone->gameObject()->SetActive(false);
    ASSERT_TRUE(RunUntil([] { return Gc()->hasFinish; }));
    EXPECT_EQ(gone->disabled, 0);
    EXPECT_EQ(static_cast<CountingNpc*>(Gc()->objects[1].Get())->disabled, 1);
}

// --- Scenery -------------------------------------------------------------------------------------

TEST_F(RunHarness, BackgroundGoesByTensOfLevels) {
    // The index is the level's tens, wrapped by the three backgrounds: 25 gives 2, while 30 gives
    // 3, which wraps to 0. A negative level falls back to the first.
    struct Case {
        int level;
        size_t background;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {25, 2}, {30, 0}, {39, 0}, {-25, 0}};  // a broken record: no crash
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        DataManager::SpriteList bgs = {Picture("bg0", 2, 2), Picture("bg1", 2, 2), Picture("bg2", 2, 2)};
        DataManager::SpriteList roads = {Picture("road0", 4, 1), Picture("road1", 4, 1), Picture("road2", 4, 1)};
        // The hook captures this iteration's lists by reference, so it is set anew for each case
        // and Load runs it while they still exist.
        beforeScene = [&](DataManager& dm) {
            dm.playerData.level = c.level;
            dm.bgs = bgs;
            dm.streetBgs = roads;
            // The outer list goes by background and the inner one holds the pictures to choose
            // from. A single picture in each makes the expected sprite certain.
            dm.decos = {{Picture("deco0", 1, 1)}, {Picture("deco1", 1, 1)}, {Picture("deco2", 1, 1)}};
        };
        Load();
        EXPECT_EQ(Gc()->bg->sprite, bgs[c.background]);
        for (auto* road : Gc()->roads) EXPECT_EQ(road->sprite, roads[c.background]);
        for (auto* deco : Gc()->decos) EXPECT_EQ(deco->sprite, Data()->decos[c.background][0]);
    }
}

TEST_F(RunHarness, RoadTilesLeapfrogAndDecorationsStayInReach) {
    constexpr float W = 12;  // wide enough to be drawn as it is
    beforeScene = [&](DataManager& dm) {
        dm.bgs = {Picture("bg", 2, 2)};
        dm.streetBgs = {Picture("road", W, 1)};
        dm.decos = {{Picture("a", 1, 1), Picture("b", 1, 1)}};
    };
    Load();
    auto& roads = Gc()->roads;
    ASSERT_EQ(roads.size(), 2u);
    ASSERT_NE(roads[0]->sprite, nullptr);
    ASSERT_FLOAT_EQ(roads[0]->sprite->worldSize().x, W);
    // Neighbouring tiles overlap by 0.02, so the second centre is at 11.98 for a width of 12.
    EXPECT_NEAR(roads[1]->transform()->position().x, W - 0.02f, 1e-4) << "end to end from the start";
    // The decorations start a quarter tile apart from the first tile's left edge.
    for (size_t i = 0; i < Gc()->decos.size(); ++i) {
        float x = Gc()->decos[i]->transform()->position().x;
        // The first tile is centred on 0, so its left edge is at -6 and the quarters are 3 wide:
        // decoration 0 lies between -6 and -3, decoration 1 between -3 and 0.
        float left = -W * 0.5f + W * 0.25f * static_cast<float>(i);
        EXPECT_GE(x, left - 1e-4);
        EXPECT_LE(x, left + W * 0.25f + 1e-4);
        float h = Gc()->decos[i]->transform()->localPosition.y;
        EXPECT_GE(h, 0.5f);
        EXPECT_LE(h, 1.5f);
    }
    int jumps = 0;
    // Each call at speed 3 moves the street 0.06, so 2000 calls cover 120 units, about ten tile
    // lengths.
    for (int step = 0; step < 2000; ++step) {
        // The index counts jumps, and its remainder by two names the tile that jumps next. It is
        // read before the move to know which tile to watch.
        int before = Gc()->roadIndex;
        Transform* tile = roads[before % 2]->transform();
        Transform* other = roads[(before + 1) % 2]->transform();
        float wasAt = tile->position().x;
        Gc()->MoveRelativeToThePlayer(3);
        if (Gc()->roadIndex != before) {
            ++jumps;
            EXPECT_EQ(Gc()->roadIndex, before + 1);
            EXPECT_LT(wasAt, -W + 0.1f) << "it jumps only once past one tile behind";
            // The tile lands one width, less the overlap, to the right of the other, whose
            // position is read after the move because both have shifted.
            EXPECT_NEAR(tile->position().x, other->position().x + W - 0.02f, 1e-3);
        }
        // A street always under the cat.
        float a = roads[0]->transform()->position().x, b = roads[1]->transform()->position().x;
        EXPECT_TRUE(std::abs(a) <= W || std::abs(b) <= W);
        for (auto* deco : Gc()->decos) EXPECT_LT(std::abs(deco->transform()->position().x), 3 * W);
    }
    EXPECT_GE(jumps, 9);
    // Decorations have a counter of their own, which must also advance as they are moved ahead.
    EXPECT_GT(Gc()->decoIndex, 10);
}

TEST_F(RunHarness, NegativeSpeedMovesTheStreetBack) {
    Load();
    // The run isn't started, so only these calls move the street: 100 of 0.06, or 6 units forward.
    for (int i = 0; i < 100; ++i) Gc()->MoveRelativeToThePlayer(3);
    float ahead = Distance();
    // This x falls as the street goes forward, so moving back must raise it.
    float target = Gc()->startPosRoad.x;
    for (int i = 0; i < 50; ++i) Gc()->MoveRelativeToThePlayer(-2);
    EXPECT_GT(Gc()->startPosRoad.x, target);
    // 50 calls at speed -2 over 0.02 s steps come to 2 units.
    EXPECT_NEAR(Gc()->startPosRoad.x, target + 2.f, 1e-3);
    EXPECT_LT(Distance(), ahead);
}

// --- Boot and state --------------------------------------------------------------------------------

TEST_F(RunHarness, BootLoadsGameplayAndTheStateReadsTheRun) {
    // Boots through the game's own hooks instead of Load, so the command line, the loading scene
    // and the change of scene are all exercised.
    CommandLine cmd;
    cmd.level = 3;
    GameHooks hooks = GameSetup::Hooks(cmd);
    hooks.boot();
    Frame();
    // The loading bar first, then the gameplay scene takes over.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    // The change has four seconds of frames to happen; the frame after it lets the new scene run
    // once before its state is read.
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveSceneName() == "Gameplay"; }, 4 * 60));
    Frame();
    EXPECT_EQ(Data()->playerData.level, 3);
    // The services started with the scene, before any level event.
    ASSERT_TRUE(FirebaseController::HasInstance());
    EXPECT_TRUE(Log::Contains("FetchDataAsync"));
    // Sets the flag alone, without the start call, which is enough for the street to move.
    Gc()->isPlaying = true;
    Frames(30);
    auto s = hooks.state();
    EXPECT_EQ(s["record"]["level"], 3);
    EXPECT_EQ(s["isPlaying"], true);
    EXPECT_EQ(s["hasDetected"], false);
    EXPECT_EQ(s["hasFinish"], false);
    // Half a second of running makes about 1.5 units, so 0.5 leaves room for a slow first step.
    EXPECT_GT(s["distance"].get<float>(), 0.5f);
    EXPECT_TRUE(s["panels"].is_array());
}

}  // namespace
