/*
 * Runs the dog in the gameplay scene and checks its schedule of scan entries: when a warning
 * triggers, how its animations, signs and sounds are timed, how the cone grows or sweeps, and what
 * a catch or a win does to it. Most tests start a level through Run, place the street with
 * SetDistance and step frames until an animation appears. Step logs each animation given to the
 * dog with its time and distance, and the checks compare those entries. Captured events are
 * cleared before each logged frame, so tests that need other events drive the frames themselves.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include "data/item_type.h"
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/run_harness.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/region_attachment.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skin.h"
#include "platform/anim/track_entry.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/skeleton_animation.h"
#include "ui/panels/fail_popup.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {
// The helpers below turn seconds into frames at the same 60 per second, so the two must stay in
// step.
constexpr double FRAME = 1.0 / 60;
constexpr double SLACK = 2 * FRAME;  // a wait ends on the frame after its time is up

// One animation given to the dog, with the game time and course distance read just after the frame
// that gave it.
struct AnimCall {
    std::string name;
    double t;
    float distance;
};
}  // namespace

// The dog in the real gameplay scene. The cat stands still (speed 0) and the street is moved by
// hand, so every trigger distance is exact.
class DogTest : public RunHarness {
protected:
    // Grows over the whole test. A test that loads more than one run clears it in between, or
    // First would return a time from the earlier run.
    std::vector<AnimCall> calls;

    // Loads a single level, 500 long and without objects, holding the given scan entries, and
    // starts the run. By default the cat's collider is off, so the dog's rays cannot find it and a
    // scan lasts to its end.
    void Run(std::vector<std::string> scans, bool catVisible = false) {
        Level l = MakeLevel(2, {}, 500);
        l.enermyDataString = std::move(scans);
        levels = {l};
        Load();
        // Set before the run starts, so that not even one frame of running shifts the distance.
        Cat()->speedMove = 0;
        Cat()->SetActiveCollider(catVisible);
        StartRun();
    }

    static Enermy* Dog() { return Gc()->enermy; }
    static FieldOfView* Cone() { return Gc()->fovs.at(0); }

    // The controller keeps the street's place in startPosRoad as well as in the transform, so both
    // get the same x. Distance 12 is x -12: the street moves back, the cat stays.
    static void SetDistance(float d) {
        Gc()->startPosRoad.x = -d;
        Vector3 p = Gc()->obstacleTrf->position();
        Gc()->obstacleTrf->SetPosition({-d, p.y, p.z});
    }

    // Steps frames, noting every animation the dog is given.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Cleared before the frame, so the events read after it are that frame's alone and
            // none is logged twice.
            Trace::ClearCaptured();
            Frame();
            for (auto& e : Trace::Events("anim"))
                if (e["object"] == "Enermy") calls.push_back({e["name"], Time::time(), Distance()});
        }
    }
    // Rounded, not cut off, so that a product falling just under a whole number does not lose a
    // frame: 0.4 s is 24 frames.
    void StepSeconds(double s) { Step(static_cast<int>(std::lround(s * 60))); }
    // The condition is tested before each step, so one that already holds costs no frame. The
    // default limit is 1800 frames, 30 s of play; when it runs out the result is false.
    bool StepUntil(const std::function<bool()>& done, int max = 60 * 30) {
        for (int i = 0; i < max && !done(); ++i) Step();
        return done();
    }

    std::vector<AnimCall> Named(const std::string& name) const {
        std::vector<AnimCall> r;
        for (const AnimCall& c : calls)
            if (c.name == name) r.push_back(c);
        return r;
    }
    bool Has(const std::string& name) const { return !Named(name).empty(); }
    // Throws when the animation was never given, so tests wait for it with StepUntil or check Has
    // before asking for its time.
    double First(const std::string& name) const { return Named(name).at(0).t; }
};

TEST_F(DogTest, AnEntryWhoseTriggerIsBehindTheCatIsSkipped) {
    Run({"12_2_0", "8_2_0", "20_2_0"});
    SetDistance(11.9f);
    Step(30);
    EXPECT_FALSE(Has("start_1"));
    // Reaching the trigger distance exactly is enough; 11.9 was not.
    SetDistance(12);
    Step(3);
    ASSERT_EQ(Named("start_1").size(), 1u);
    EXPECT_FLOAT_EQ(Named("start_1")[0].distance, 12);
    // Past 8 while the first entry turns: the second never plays, the third waits for 20.
    StepSeconds(3);
    EXPECT_EQ(Named("start_1").size(), 1u);
    // One turn back matches the one start: the entry at 8 left no trace of any kind.
    EXPECT_EQ(Named("hide_2").size(), 1u);
    SetDistance(20);
    Step(3);
    ASSERT_EQ(Named("start_1").size(), 2u);
    EXPECT_FLOAT_EQ(Named("start_1")[1].distance, 20);
}

TEST_F(DogTest, WarningTimesBeforeTheScan) {
    // Triggers at 5, scans 3 s after the warning begins, and scans for 2 s. The turn, "start_3",
    // comes one second before the scan, so 3 - 1 = 2 s after "start_1".
    Run({"5_3_2"});
    SetDistance(5);
    ASSERT_TRUE(StepUntil([&] { return Has("scan"); }));
    double start1 = First("start_1");
    // "start_2" follows when "start_1" has played out, so the expected wait is read from the
    // skeleton's data and a changed clip does not break the test.
    EXPECT_NEAR(First("start_2") - start1, Dog()->anim->skeleton()->data().FindAnimation("start_1")->duration, SLACK);
    EXPECT_NEAR(First("start_3") - start1, 2, SLACK);
    EXPECT_NEAR(First("scan") - First("start_3"), 1, SLACK);
    EXPECT_TRUE(Dog()->isScanning);
    EXPECT_TRUE(Dog()->rightEye->gameObject()->activeSelf());

    // Two seconds of scan, then back: the second eye goes with "scan".
    ASSERT_TRUE(StepUntil([&] { return Has("not_found"); }));
    EXPECT_NEAR(First("not_found") - First("scan"), 2, 0.05);
    EXPECT_FALSE(Dog()->rightEye->gameObject()->activeSelf());
    EXPECT_FALSE(Gc()->CheckEnermyScan());
}

TEST_F(DogTest, ScanSoundFollowsTurnByThreeQuartersOfASecond) {
    Run({"5_2_2"});
    SetDistance(5);
    // Negative means not heard yet. With a warning of 2 s the turn comes at 1 s and the sound is
    // due at 1.75 s, well inside the loop's 4 s.
    double soundAt = -1;
    for (int i = 0; i < 60 * 4 && soundAt < 0; ++i) {
        Trace::ClearCaptured();
        Frame();
        // The animations are logged here as Step does it, because this loop also needs the sound
        // events of the same frame.
        for (auto& e : Trace::Events("anim"))
            if (e["object"] == "Enermy") calls.push_back({e["name"], Time::time(), Distance()});
        for (auto& e : Trace::Events("source"))
            if (e["object"] == "Enermy" && e["clip"] == SoundController::SCAN && e["action"] == "play") soundAt = Time::time();
    }
    ASSERT_GE(soundAt, 0);
    EXPECT_NEAR(soundAt - First("start_3"), 0.75, SLACK);
}

TEST_F(DogTest, ModeZeroTurnsAndTurnsBackWithoutScanning) {
    Run({"5_2_0", "9_2_0"});
    // A marker value: finding 0.5 further down proves that the cone really was set up again,
    // though no frame showed it switched on.
    Cone()->viewDistance = 7;
    SetDistance(5);
    StepUntil([&] { return Has("hide_2"); });
    ASSERT_TRUE(Has("start_3"));
    // Times are taken once per frame, so exact equality means both animations were given within
    // the same frame.
    EXPECT_DOUBLE_EQ(First("hide_2"), First("start_3"));
    // The cone was placed at the eye and switched on and off again in the same step.
    EXPECT_FALSE(Gc()->CheckEnermyScan());
    Vector3 eye = Dog()->leftEye->position();
    EXPECT_FLOAT_EQ(Cone()->origin.x, eye.x);
    EXPECT_FLOAT_EQ(Cone()->origin.y, eye.y);
    EXPECT_FLOAT_EQ(Cone()->viewDistance, 0.5f);
    Trace::ClearCaptured();
    bool scanSound = false;
    // 90 frames are 1.5 s, twice the delay of the scan sound. The events pile up over the loop,
    // which does no harm as the flag can only go up.
    for (int i = 0; i < 90; ++i) {
        Frame();
        for (auto& e : Trace::Events("source")) scanSound |= e["clip"] == SoundController::SCAN;
    }
    EXPECT_FALSE(scanSound);
    EXPECT_FALSE(Dog()->isScanning);
    // Straight on to the next entry.
    SetDistance(9);
    Step(3);
    EXPECT_EQ(Named("start_1").size(), 2u);
}

// The cone grows 0.2 per counted physics step; a frozen dog counts none, and only a time scale of
// exactly 1 thaws it.
TEST_F(DogTest, TimedScanGrowsPerCountedStepAndStopsWhileFrozen) {
    struct Case {
        const char* name;
        bool freeze;
    };
    float plainLength = 0;
    double plainScan = 0;
    for (Case c : {Case{"plain", false}, Case{"frozen for a second", true}}) {
        SCOPED_TRACE(c.name);
        if (c.freeze) {
            // The second case gets a fresh scene, so that both scans start from the same state and
            // their lengths can be compared.
            TearDown();
            SetUp();
            calls.clear();
        }
        Run({"5_2_1"});
        SetDistance(5);
        ASSERT_TRUE(StepUntil([&] { return Has("scan"); }));
        // Stops 0.4 s into a scan of 1 s, so there is growth left for the freeze to hold back.
        StepSeconds(0.4);
        if (c.freeze) {
            Dog()->SetTimeScaleAnim(0);
            // Two frames pass before the length is noted, so that the freeze has taken hold.
            Step(2);
            float held = Cone()->viewDistance;
            StepSeconds(0.5);
            EXPECT_FLOAT_EQ(Cone()->viewDistance, held);
            // Half speed must hold the cone just as a full stop does.
            Dog()->SetTimeScaleAnim(0.5f);
            StepSeconds(0.5);
            EXPECT_FLOAT_EQ(Cone()->viewDistance, held);
            Dog()->SetTimeScaleAnim(1);
        }
        ASSERT_TRUE(StepUntil([&] { return Has("not_found"); }));
        float length = Cone()->viewDistance;
        double scan = First("not_found") - First("scan");
        // The cone starts at 0.5 and gains 0.2 a step. One second holds 1 / 0.02 = 50 steps, so a
        // plain scan ends near 0.5 + 50 * 0.2 = 10.5.
        float steps = (length - 0.5f) / 0.2f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3) << "grows in whole steps of 0.2";
        if (!c.freeze) {
            EXPECT_NEAR(steps, 50, 1);  // one second of 0.02 s steps
            EXPECT_NEAR(scan, 1, 0.05);
            plainLength = length;
            plainScan = scan;
        } else {
            // The freeze of two half seconds may only delay the scan: the same length is reached,
            // about one second later. The two extra frames, 0.033 s, fit in the tolerance of 0.05.
            EXPECT_FLOAT_EQ(length, plainLength);
            EXPECT_NEAR(scan, plainScan + 1, 0.05);
        }
        EXPECT_FALSE(Gc()->CheckEnermyScan());
        EXPECT_FALSE(Dog()->isScanning);
        Step(60);
        EXPECT_TRUE(Has("hide")) << "after not_found";
    }
}

// The sweep at its pace (the fifth number; the dog's own when absent or out of range): the
// swing and the pause take 1/pace as long, and the hidden mark's forecast holds every place the
// cone takes.
TEST_F(DogTest, SweepSwingsPausesAndSwingsBackAtItsPace) {
    // The pace is the one the dog should really use: a rejected number, here 0, -2 or 9, leaves it
    // at 1.
    struct Case {
        const char* scan;
        float pace;
        bool rejected;
    } cases[] = {
        {"5_2_-1", 1, false},         {"5_2_-1_0_2", 2, false},  {"5_2_-1_1_0.5", 0.5f, false},
        {"5_2_-1_0_0", 1, true},      {"5_2_-1_0_-2", 1, true},  {"5_2_-1_0_9", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scan);
        calls.clear();
        // The history is emptied for each case, so the count below shows that a bad pace is
        // reported exactly once and a good one not at all.
        Log::ClearHistory();
        Run({c.scan});
        SetDistance(5);
        ASSERT_TRUE(StepUntil([&] { return Has("scan"); }));
        EXPECT_EQ(Log::CountContaining("asks for a sweep pace"), c.rejected ? 1 : 0);
        EXPECT_NEAR(First("scan") - First("start_3"), 1, SLACK);
        // The set-up: the cone opens from the first corner over one second, whatever the pace.
        EXPECT_FLOAT_EQ(Cone()->startingAngle, -110);
        EXPECT_EQ(Cone()->origin, Dog()->sweep().minOriginPos);
        // The cone's picture is turned 65 degrees from its starting angle: -110 + 65 = -45. The
        // same relation is checked again after the swing back.
        EXPECT_NEAR(Cone()->triangle->rotation(), -45, 1e-4);
        EXPECT_FLOAT_EQ(Dog()->rightEye->localPosition.x, -0.4f);
        ASSERT_TRUE(StepUntil([&] { return Dog()->scanLoop; }));
        double sweepStart = Time::time();
        // While it opens the cone gains 0.5 a step for 50 steps, to 25.5. One step more or less is
        // allowed.
        EXPECT_NEAR(Cone()->viewDistance, 0.5f + 0.5f * 50, 0.5f + 1e-3);
        EXPECT_TRUE(Dog()->isScanning);
        const std::vector<FieldOfView::Pose> ahead = Dog()->PosesAhead();
        // A swing covers 90 degrees at pace degrees a step, so pace 1 gives 2 * 91 + 1 = 183
        // places, pace 2 gives 93 and pace 0.5 gives 363.
        EXPECT_NEAR(static_cast<double>(ahead.size()), 2 * (90 / c.pace + 1) + 1, 3) << "the places of a swing out and back";

        // Follow the angle: it climbs to -20 in 1.8 s, rests for 2 s, then comes back.
        double reachedTop = -1, leftTop = -1, backAtBottom = -1;
        float top = -1000;
        Vector3 originAtTop;
        float firstPoseAtTop = 0;
        int unforeseen = 0;
        // Swing, pause and swing back take 1.8 + 2 + 1.8 = 5.6 s at pace 1. The limit of 10 s,
        // scaled in the same way, ends the loop if the cone gets stuck.
        while (Time::time() - sweepStart < 10 / c.pace && backAtBottom < 0) {
            float before = Cone()->startingAngle;
            Step();
            float a = Cone()->startingAngle;
            // Half a degree short of -20 already counts, so a small rounding error cannot hide the
            // arrival.
            if (reachedTop < 0 && a >= -20.5f) {
                reachedTop = Time::time();
                top = a;
            } else if (reachedTop >= 0 && leftTop < 0 && a < before) {
                // The first frame in which the angle falls ends the pause. The origin and the arch
                // are read at once, while they still show the start of the way back.
                leftTop = Time::time();
                originAtTop = Cone()->origin;
                firstPoseAtTop = Dog()->sweep().originPoses[0].x;
            } else if (leftTop >= 0 && a <= -109.5f) {
                backAtBottom = Time::time();
            }
            EXPECT_TRUE(Gc()->CheckEnermyScan());
            FieldOfView::Pose here = Cone()->CurrentPose();
            // The tolerance of 0.05 degrees is far below the smallest step, 0.5 degrees at pace
            // 0.5, so a place cannot pass by matching its neighbour.
            bool foreseen = std::any_of(ahead.begin(), ahead.end(), [&](const FieldOfView::Pose& p) {
                return std::abs(p.startingAngle - here.startingAngle) < 0.05f &&
                       (p.origin - here.origin).Magnitude() < 0.01f;
            });
            unforeseen += !foreseen;
        }
        ASSERT_GE(backAtBottom, 0);
        EXPECT_EQ(unforeseen, 0) << "places of the cone the mark was not told of";
        // The swing back ends, and the arch flips back.
        ASSERT_TRUE(StepUntil([&] { return Dog()->sweep().scanCooldown; }));
        // The angle is taken on the first frame past the threshold, so it may be up to one step,
        // pace degrees, away from the end.
        EXPECT_NEAR(top, -20, c.pace + 0.01);
        // 90 steps of 0.02 s make 1.8 s at pace 1; pace 2 needs half of that, pace 0.5 twice as
        // much.
        EXPECT_NEAR(reachedTop - sweepStart, 1.8 / c.pace, 0.05);
        EXPECT_NEAR(leftTop - reachedTop, 2 / c.pace, 0.1);
        EXPECT_NEAR(backAtBottom - leftTop, 1.8 / c.pace, 0.05);
        EXPECT_NEAR(Cone()->triangle->rotation(), Cone()->startingAngle + 65, 1e-3);
        // The way back runs the mirrored arch from the other corner.
        EXPECT_NEAR(originAtTop.x, Dog()->sweep().maxOriginPos.x, 1e-4);
        // The arch is mirrored by the sign of x: 1.685 on the way out, -1.685 on the way back.
        EXPECT_FLOAT_EQ(firstPoseAtTop, -1.685f);
        EXPECT_FLOAT_EQ(Dog()->sweep().originPoses[0].x, 1.685f) << "flipped back after the second sweep";
        EXPECT_NEAR(Dog()->rightEye->localPosition.x, -0.4f, 0.05f);
    }
}

TEST_F(DogTest, AfterASweepCatchTheRestartedScheduleTriggersThatFarOn) {
    // After the catch at 9 the schedule starts over from its first entry, with the caught distance
    // added to the trigger: 9 + 5 = 14.
    Run({"5_2_-1", "7_2_0"});
    SetDistance(5);
    ASSERT_TRUE(StepUntil([&] { return Dog()->scanLoop; }));
    // Moved on during the sweep, so the catch happens at 9 and not at the trigger distance.
    SetDistance(9);
    Cat()->SetActiveCollider(true);  // in sight of the sweep at once
    ASSERT_TRUE(StepUntil([&] { return Gc()->hasDetected; }));
    Step(3);
    EXPECT_FLOAT_EQ(Dog()->distanceDetected, 9);
    EXPECT_FALSE(Dog()->isScanning);
    EXPECT_FALSE(Gc()->CheckEnermyScan());

    // Without this the "start_1" from before the catch would satisfy the checks below.
    calls.clear();
    Gc()->OnContinue();
    SetDistance(13.9f);
    Step(30);
    EXPECT_FALSE(Has("start_1"));
    SetDistance(14);
    Step(3);
    ASSERT_TRUE(Has("start_1"));
    EXPECT_FLOAT_EQ(Named("start_1")[0].distance, 14);
}

TEST_F(DogTest, LevelLoseComesOneRealSecondAfterFound) {
    // This time the cat's collider is on from the start, so the scan finds it.
    Run({"5_2_3"}, true);
    SetDistance(5);
    ASSERT_TRUE(StepUntil([&] { return Has("found"); }));
    EXPECT_FALSE(Cat()->coll->enabled());
    AnimationState* state = Dog()->anim->state();
    // The second is counted from the end of the "found" animation, so the test waits for that
    // first. The track may be empty, hence the null check.
    ASSERT_TRUE(StepUntil([&] { return state->GetCurrent(0) && state->GetCurrent(0)->IsComplete(); }));
    FailPopup* popup = UIController::Instance()->failPopup;
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShowing());
    // Game time stands still from here: the wait is in real time.
    Time::SetTimeScale(0);
    // With game time stopped, the frames themselves are the clock: one real second is about 60 of
    // them, and 300 is the limit.
    int frames = 0;
    Trace::ClearCaptured();
    while (Trace::Events("analytics").empty() && frames < 300) {
        Frame();
        ++frames;
    }
    // Put back before the assertions, since a failed ASSERT returns at once and would leave time
    // stopped.
    Time::SetTimeScale(1);
    auto events = Trace::Events("analytics");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "level_lose");
    EXPECT_EQ(events[0]["value"], std::to_string(Data()->playerData.level));
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_TRUE(popup->IsShowing());
    // The catch switched the collider off; by the time the popup shows it is on again.
    EXPECT_TRUE(Cat()->coll->enabled());
}

TEST_F(DogTest, AnEntryWithFewerThanThreeNumbersIsSkippedWithAWarning) {
    // The first entry lacks its third number. The warning names it by its index, counted from 0,
    // and the schedule must still go on to the second.
    Run({"5_2", "8_2_0"});
    SetDistance(6);
    Step(30);
    EXPECT_FALSE(Has("start_1"));
    EXPECT_TRUE(Log::Contains("scan entry 0 of level 2"));
    SetDistance(8);
    Step(3);
    ASSERT_EQ(Named("start_1").size(), 1u);
    EXPECT_FLOAT_EQ(Named("start_1")[0].distance, 8);
}

TEST_F(DogTest, SkinAndAccessoryAreWornTogetherAndStored) {
    levels = {MakeLevel(2, {}, 500)};
    Load();
    Skeleton* skeleton = Dog()->anim->skeleton();
    const SkeletonData& data = skeleton->data();
    // Names the picture worn in a slot, or gives an empty string when the skin has no such
    // attachment, which is how a missing accessory shows below.
    auto imageOf = [&](const char* slot, const char* attachment) -> std::string {
        const RegionAttachment* a = skeleton->skin()->GetAttachment(data.FindSlotIndex(slot), attachment);
        return a ? a->image : "";
    };
    PlayerData& record = Data()->playerData;

    // Putting on an accessory leaves the head as it was, and the skin shown is made of both.
    Dog()->CreateEnermySkin("acc_1", ItemType::EnermyAcc);
    EXPECT_EQ(record.ENERMY_HEAD, "boss_1");
    EXPECT_EQ(record.ENERMY_ACC, "acc_1");
    EXPECT_EQ(imageOf("hat", "hat_back"), "hat_back_acc_1");
    EXPECT_EQ(imageOf("body", "body_back"), "body_back_boss_1");
    EXPECT_EQ(Dog()->anim->state()->CurrentAnimationName(), "main");

    // The pictures are those of "boss_3", without the "icon_" in front, and the accessory chosen
    // before stays on.
    Dog()->CreateEnermySkin("icon_boss_3", ItemType::EnermySkin);
    EXPECT_EQ(record.ENERMY_HEAD, "icon_boss_3");  // stored as given
    EXPECT_EQ(imageOf("body", "body_back"), "body_back_boss_3");
    EXPECT_EQ(imageOf("hat", "hat_back"), "hat_back_acc_1");

    // SetSkin only changes what is shown: it drops the accessory and leaves the stored head alone.
    Dog()->SetSkin("boss_2");
    EXPECT_EQ(imageOf("body", "body_back"), "body_back_boss_2");
    EXPECT_EQ(imageOf("hat", "hat_back"), "");
    EXPECT_EQ(record.ENERMY_HEAD, "icon_boss_3");
}

TEST_F(DogTest, AWarningRunningAtTheWinNeverScansTheCatOnTheWinPanel) {
    // The finish is 2 units past the trigger at 8, while the warning lasts 2 s. At the cat's 3
    // units a second the win comes after about 0.7 s, long before the scan is due.
    Level l = MakeLevel(2, {}, 10);
    l.enermyDataString = {"8_2_3"};
    levels = {l};
    Load();
    StartRun();
    ASSERT_TRUE(StepUntil([&] { return Has("start_1"); }));
    ASSERT_TRUE(StepUntil([&] { return Gc()->hasFinish; })) << "the cat crosses the finish during the warning";
    Trace::ClearCaptured();
    bool coneSeen = false;
    // 8 s cover the 2 s of warning and the 3 s of scan that would have followed. The cone is
    // looked at in every frame, as one that came and went would be missed at the end.
    for (int i = 0; i < 8 * 60; ++i) {
        Frame();
        coneSeen = coneSeen || Cone()->gameObject()->activeSelf();
    }
    EXPECT_FALSE(coneSeen);
    EXPECT_FALSE(Gc()->hasDetected);
    EXPECT_FALSE(UIController::Instance()->failPopup->IsShowing());
    EXPECT_TRUE(Trace::Events("caught").empty());
    for (auto& e : Trace::Events("analytics")) EXPECT_NE(e["event"], "level_lose");
}

TEST_F(DogTest, AWinJustAfterTheTurnHearsNothingOfTheDog) {
    // The turn comes 1 s after the trigger at 8, with the cat at 11; the finish half a unit on,
    // inside the scan sound's 0.75 s.
    Level l = MakeLevel(2, {}, 11.5f);
    l.enermyDataString = {"8_2_3"};
    levels = {l};
    Load();
    StartRun();
    ASSERT_TRUE(StepUntil([&] { return Has("start_3"); }));
    ASSERT_FALSE(Gc()->hasFinish);
    // The limit of 30 frames, 0.5 s, guarantees that the win falls before the sound's 0.75 s are
    // over.
    ASSERT_TRUE(StepUntil([&] { return Gc()->hasFinish; }, 30)) << "the win comes before the scan sound";
    Trace::ClearCaptured();
    Frames(3 * 60);
    for (auto& e : Trace::Events("source"))
        if (e["object"] == "Enermy") {
            // Only "play" is ruled out, so the dog's source may still report other actions, such
            // as a stop.
            EXPECT_NE(e["action"], "play") << e.dump();
        }
    for (auto& e : Trace::Events("sfx")) EXPECT_NE(e["clip"], SoundController::SCAN);
    EXPECT_FALSE(Dog()->warningSign->gameObject()->activeSelf());
}

TEST_F(DogTest, ARunWarningHasItsOwnSignAndSoundAndTheFirstLevelWithOneTeachesIt) {
    struct Case {
        const char* scan;
        bool run;
    };
    for (const Case& c : {Case{"5_3_-1_1", true}, Case{"5_3_-1", false}, Case{"5_3_2_0", false}}) {
        SCOPED_TRACE(c.scan);
        calls.clear();
        // A stop level first: the run lesson belongs to the first level that asks to run.
        Level first = MakeLevel(1, {}, 500);
        first.enermyDataString = {"5_3_2"};
        Level here = MakeLevel(2, {}, 500);
        here.enermyDataString = {c.scan};
        levels = {first, here};
        // Levels are counted from 0 here, so 1 picks the second one, which holds the entry under
        // test.
        beforeScene = [](DataManager& dm) { dm.playerData.level = 1; };
        Load();
        Cat()->speedMove = 0;
        Cat()->SetActiveCollider(false);
        StartRun();
        SetDistance(5);
        int runSfx = 0;
        // The signs and the hint are up for only part of the warning, so each flag remembers
        // whether its object was ever seen. The last one needs both signs in the same frame.
        bool runSignUp = false, stopSignUp = false, hintUp = false, bothUp = false;
        // 4 s: the 3 s of warning and one more, by which time the hint has to be gone.
        for (int i = 0; i < 4 * 60; ++i) {
            Trace::ClearCaptured();
            Frame();
            for (auto& e : Trace::Events("sfx")) runSfx += e["clip"] == SoundController::RUN_WARNING;
            bool run = Dog()->runSign->gameObject()->activeSelf(), stop = Dog()->warningSign->gameObject()->activeSelf();
            runSignUp = runSignUp || run;
            stopSignUp = stopSignUp || stop;
            bothUp = bothUp || (run && stop);
            hintUp = hintUp || UIController::Instance()->runHint->activeSelf();
        }
        EXPECT_FALSE(bothUp);
        EXPECT_EQ(runSignUp, c.run);
        EXPECT_EQ(stopSignUp, !c.run);
        // Counted, not just noticed, so a sound repeated during the warning fails too.
        EXPECT_EQ(runSfx, c.run ? 1 : 0);
        EXPECT_EQ(hintUp, c.run);
        EXPECT_FALSE(UIController::Instance()->runHint->activeSelf()) << "gone by the time the sweep is out";
    }
}
