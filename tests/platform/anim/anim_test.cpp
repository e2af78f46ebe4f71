/*
 * Drives the skeleton animation runtime with a small JSON skeleton embedded as text. An animation
 * state advances its tracks and notifies listeners; an instance joins such a state to a skeleton,
 * whose bones, slots and drawables are read back after each step. Tests about notifications can
 * use a bare state, while those about poses advance an instance directly or register it so that
 * engine frames advance it. The loading test writes good and broken files and looks for the faulty
 * place in the log, whose history is cleared before each test.
 */
#include "support/test_engine.h"
#include "platform/anim/animation_event.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/drawable.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/anim/skin.h"
#include "platform/anim/track_entry.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace eng;

namespace {
// root > body > arm. "wave" plays once; "run" loops every 0.5 s with two footfalls; "blink"
// swaps the hat and tints the body.
const char* FIXTURE = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 1, "y": 10},
    {"name": "arm", "parent": "body", "x": 5, "length": 8}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "hat", "bone": "body", "attachment": "hat"},
    {"name": "arm", "bone": "arm", "color": "ff000080", "attachment": "arm"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"image": "body_plain", "width": 10, "height": 20}},
      "arm": {"arm": {"image": "arm", "x": 4, "width": 8, "height": 2}}
    },
    "red": {"body": {"body": {"image": "body_red", "width": 10, "height": 20}}},
    "cap": {"hat": {"hat": {"image": "cap", "y": 12, "width": 6, "height": 3}}},
    "boss": {
      "body": {"body": {"image": "body_boss", "width": 12, "height": 22}},
      "hat": {"hat": {"image": "crown", "y": 12, "width": 6, "height": 4}}
    }
  },
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
      "events": [
        {"time": 0.5, "name": "b", "int": 3, "float": 1.5, "string": "x"},
        {"time": 0.25, "name": "a"},
        {"time": 1, "name": "end"}
      ]
    },
    "run": {
      "bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 0.25, "x": 4}, {"time": 0.5, "x": 0}]}},
      "events": [{"time": 0.125, "name": "on_ground"}, {"time": 0.375, "name": "on_ground"}]
    },
    "blink": {
      "bones": {"body": {"scale": [{"time": 0, "x": 2, "y": 2, "curve": "stepped"}, {"time": 1, "x": 1, "y": 1}]}},
      "slots": {
        "hat": {"attachment": [{"time": 0, "name": null}, {"time": 0.5, "name": "hat"}]},
        "body": {"color": [{"time": 0, "color": "ffffff"}, {"time": 1, "color": "00000000"}]}
      }
    }
  }
})";

// A failed parse is reported with the last log line, and the null pointer is still returned:
// GoogleTest's ASSERT macros need a void function, so EXPECT is used here.
std::shared_ptr<const SkeletonData> Data() {
    auto d = SkeletonData::Parse(FIXTURE, "fixture.json");
    EXPECT_TRUE(d) << Log::LastLine();
    return d;
}

// Lists pictures in drawing order. A slot with nothing to show leaves no entry, so a hidden hat
// appears as a shorter list.
std::vector<std::string> Images(const Skeleton& s) {
    std::vector<std::string> out;
    for (auto& d : s.Drawables()) out.push_back(d.image);
    return out;
}

// Everything the listeners heard, in order: "event:name", "complete:anim".
struct Recorder {
    // Both kinds of notification go into one list, so that their order relative to each other can
    // be checked.
    std::vector<std::string> heard;
    // Full copies, kept for checking the values that an event carries besides its name.
    std::vector<AnimationEvent> events;
    // The listeners hold this recorder's address, so it must stay in place and alive for as long
    // as the state is updated.
    void Attach(AnimationState& st) {
        st.AddCompleteListener([this](const TrackEntry& e) { heard.push_back("complete:" + e.AnimationName()); });
        st.AddEventListener([this](const TrackEntry&, const AnimationEvent& ev) {
            heard.push_back("event:" + ev.name);
            events.push_back(ev);
        });
    }
    int Count(const std::string& s) const { return static_cast<int>(std::count(heard.begin(), heard.end(), s)); }
};

struct Anim : ::testing::Test {
    void SetUp() override {
        Log::SetQuiet(true);
        // Tests count matching log lines, so messages from an earlier test must not be left in the
        // history.
        Log::ClearHistory();
    }
    // Loaded data is cached by path; clearing it keeps one test's files from answering another
    // test's load.
    void TearDown() override { SkeletonData::ClearCache(); }
};

void Near(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}
}  // namespace

TEST_F(Anim, NonLoopingRunCompletesOnceAndRestsOnItsLastFrame) {
    SkeletonInstance inst(Data());
    Recorder rec;
    rec.Attach(inst.state());
    inst.state().SetAnimation(0, "wave", false);
    // Two seconds, twice the animation's length, so a second completion or a repeated end event
    // would have time to show.
    for (int i = 0; i < 120; ++i) inst.Advance(1.f / 60);

    EXPECT_EQ(rec.Count("complete:wave"), 1);
    EXPECT_EQ(rec.Count("event:end"), 1);
    EXPECT_EQ(inst.state().CurrentAnimationName(), "wave");
    EXPECT_TRUE(inst.state().GetCurrent(0)->IsComplete());
    EXPECT_FLOAT_EQ(inst.skeleton().FindBone("arm")->rotation, 90);

    // The arm turned a quarter about its bone at (6, 10): its picture now stands upright.
    auto draws = inst.skeleton().Drawables();
    ASSERT_EQ(draws.size(), 2u);  // the hat has no picture in the default skin
    EXPECT_EQ(draws[1].image, "arm");
    Near(draws[1].corners[0], {7, 10});  // the picture's (0, -1) from its bone, turned
    // The opposite corner (8, 1) turns to (-1, 8), which from the bone at (6, 10) gives (5, 18).
    Near(draws[1].corners[2], {5, 18});
    EXPECT_EQ(draws[1].color, (Color{1, 0, 0, 128 / 255.f}));
    // The 10 by 20 picture is centred on the body bone at (1, 10), so its lowest corner is (1 - 5,
    // 10 - 10).
    Near(draws[0].corners[0], {-4, 0});
}

TEST_F(Anim, LoopingRunCompletesOncePerLoopWithEachLoopsEventsFirst) {
    SkeletonInstance inst(Data());
    Recorder rec;
    rec.Attach(inst.state());
    inst.state().SetAnimation(0, "run", true);
    // 1/64 is exact in binary, so 128 steps add up to exactly 2 seconds; steps of 1/60 could round
    // to just short of the fourth loop's end.
    for (int i = 0; i < 128; ++i) inst.Advance(1.f / 64);  // exactly four loops
    EXPECT_EQ(rec.Count("complete:run"), 4);
    EXPECT_EQ(rec.Count("event:on_ground"), 8);

    // One long frame spanning several loops hears everything, in time order.
    rec.heard.clear();
    // 1.25 s is two whole loops of 0.5 s and 0.25 s of a third, which passes the footfall at 0.125
    // but not the one at 0.375.
    inst.Advance(1.25f);
    std::vector<std::string> expected = {"event:on_ground", "event:on_ground", "complete:run",
                                         "event:on_ground", "event:on_ground", "complete:run",
                                         "event:on_ground"};
    EXPECT_EQ(rec.heard, expected);
    // The track has run 2 + 1.25 = 3.25 s, which wraps to 0.25 in a 0.5 s loop.
    EXPECT_NEAR(inst.state().GetCurrent(0)->animationTime(), 0.25f, 1e-5f);
    // Keys hold the bone's own values; one left out keeps the set-up value.
    EXPECT_NEAR(inst.skeleton().FindBone("body")->x, 4, 1e-4f);
    EXPECT_EQ(inst.skeleton().FindBone("body")->y, 10);
}

TEST_F(Anim, EventsFireOnceAtTheirTimesHoweverTheFramesFall) {
    struct Case {
        const char* name;
        std::vector<float> steps;
    };
    // Each row reaches the end of the one-second animation. Ten steps of 0.1f may miss 1 by a
    // rounding error, so that row adds half a second, which must bring no repeats.
    const Case cases[] = {
        {"one frame spanning all", {1.0f}},
        {"uneven frames", {0.3f, 0.7f}},
        {"frames ending exactly on each event", {0.25f, 0.25f, 0.25f, 0.25f}},
        {"many small frames and extra time", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.5f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState st(Data());
        Recorder rec;
        rec.Attach(st);
        st.SetAnimation(0, "wave", false);
        for (float s : c.steps) st.Update(s);
        // The fixture lists "b" at 0.5 before "a" at 0.25, so this order shows that events go by
        // time and not by place in the file. The event at the very end still comes before the
        // completion.
        std::vector<std::string> expected = {"event:a", "event:b", "event:end", "complete:wave"};
        EXPECT_EQ(rec.heard, expected);
        ASSERT_EQ(rec.events.size(), 3u);
        EXPECT_EQ(rec.events[1].intValue, 3);
        EXPECT_FLOAT_EQ(rec.events[1].floatValue, 1.5f);
        EXPECT_EQ(rec.events[1].stringValue, "x");
    }
    // Nothing is heard before its time.
    AnimationState st(Data());
    Recorder rec;
    rec.Attach(st);
    st.SetAnimation(0, "wave", false);
    // Just short of the first event at 0.25.
    st.Update(0.24f);
    EXPECT_TRUE(rec.heard.empty());
}

TEST_F(Anim, TimeScaleZeroFreezesPoseAndNotificationsThroughTheEngine) {
    TestEngine engine;
    // Held by pointer so that it can be destroyed while still registered, with the engine still
    // running.
    auto inst = std::make_unique<SkeletonInstance>(Data());
    Recorder rec;
    rec.Attach(inst->state());
    inst->state().SetAnimation(0, "run", true);
    inst->Register();
    EXPECT_EQ(Engine::System<AnimationSystem>().Count(), 1);

    for (int i = 0; i < 6; ++i) Engine::Frame(1.0 / 60, 1.0 / 60);
    float x = inst->skeleton().FindBone("body")->x;
    EXPECT_GT(x, 0);
    EXPECT_EQ(rec.Count("event:on_ground"), 0);  // 0.1 s: before the first footfall

    inst->state().timeScale = 0;
    // Two more seconds would be four loops at normal speed, so both the pose and the silence are
    // put to the test.
    for (int i = 0; i < 120; ++i) Engine::Frame(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(inst->skeleton().FindBone("body")->x, x);
    EXPECT_TRUE(rec.heard.empty());

    inst->state().timeScale = 1;
    for (int i = 0; i < 60; ++i) Engine::Frame(1.0 / 60, 1.0 / 60);
    // 0.1 s before the freeze and 1 s after make 1.1 s, past the loop ends at 0.5 and 1.0 and well
    // short of 1.5. Time spent frozen must not count.
    EXPECT_EQ(rec.Count("complete:run"), 2);

    // Unregistered, it stands still; destroyed while registered, it lets go of the system.
    inst->Unregister();
    float y = inst->skeleton().FindBone("body")->x;
    Engine::Frame(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(inst->skeleton().FindBone("body")->x, y);
    inst->Register();
    // Destruction has to take the instance off the system's list, or the next frame would advance
    // a dead object.
    inst.reset();
    EXPECT_EQ(Engine::System<AnimationSystem>().Count(), 0);
    Engine::Frame(1.0 / 60, 1.0 / 60);
}

TEST_F(Anim, InstancesMayLeaveTheSystemFromTheirOwnNotifications) {
    TestEngine engine;
    SkeletonInstance a(Data()), b(Data());
    int bCompletes = 0;
    a.state().SetAnimation(0, "run", true);
    b.state().SetAnimation(0, "run", true);
    // Like a coin that goes back to its pool when its animation ends: both leave mid-pass.
    a.state().AddCompleteListener([&](const TrackEntry&) { a.Unregister(); b.Unregister(); });
    b.state().AddCompleteListener([&](const TrackEntry&) { ++bCompletes; });
    // The order matters: a is advanced first, and its listener removes b in the frame where both
    // reach the end of their loop. The system must then skip b within that same pass, which leaves
    // its count at 0.
    a.Register();
    b.Register();
    for (int i = 0; i < 60; ++i) Engine::Frame(1.0 / 60, 1.0 / 60);
    EXPECT_FALSE(a.registered());
    EXPECT_FALSE(b.registered());
    EXPECT_EQ(bCompletes, 0);
    EXPECT_EQ(Engine::System<AnimationSystem>().Count(), 0);
}

TEST_F(Anim, UnknownNamesWarnOnceAndLeaveTheStateAsItWas) {
    SkeletonInstance inst(Data());
    inst.skeleton().SetSkin("red");
    inst.state().SetAnimation(0, "run", true);
    inst.Advance(0.2f);
    // Kept to show that a refused name does not restart the running animation.
    float before = inst.state().GetCurrent(0)->trackTime();

    EXPECT_EQ(inst.state().SetAnimation(0, "flying", true), nullptr);
    EXPECT_EQ(inst.state().AddAnimation(0, "flying", true), nullptr);
    EXPECT_FALSE(inst.skeleton().SetSkin("cat_99"));
    // Setting and queueing each log the unknown name once, which makes two lines for "flying".
    EXPECT_EQ(Log::CountContaining("\"flying\""), 2);
    EXPECT_EQ(Log::CountContaining("\"cat_99\""), 1);

    EXPECT_EQ(inst.state().CurrentAnimationName(), "run");
    EXPECT_EQ(inst.state().GetCurrent(0)->trackTime(), before);
    EXPECT_EQ(inst.skeleton().skin()->name(), "red");
    // "red" has only a body, so the arm comes from the default skin. Neither has a hat, so that
    // slot draws nothing.
    EXPECT_EQ(Images(inst.skeleton()), (std::vector<std::string>{"body_red", "arm"}));
}

TEST_F(Anim, CombinedSkinsTakeLaterSkinsOverEarlierOnesAndFallBackToDefault) {
    auto data = Data();
    Skeleton sk(data);
    EXPECT_EQ(Images(sk), (std::vector<std::string>{"body_plain", "arm"}));

    Skin custom("custom_skin");
    // "boss" brings a body and a crown; "cap" then replaces only the hat. The arm is in neither
    // and still comes from the default skin.
    custom.AddSkin(*data->FindSkin("boss"));
    custom.AddSkin(*data->FindSkin("cap"));
    sk.SetSkin(custom);
    EXPECT_EQ(Images(sk), (std::vector<std::string>{"body_boss", "cap", "arm"}));

    // The skeleton wears a copy: changing the skin afterwards changes nothing.
    custom.AddSkin(*data->FindSkin("red"));
    EXPECT_EQ(Images(sk), (std::vector<std::string>{"body_boss", "cap", "arm"}));

    // Choosing by name replaces the whole combined skin, so the crown is back in place of the cap.
    sk.SetSkin("boss");
    EXPECT_EQ(Images(sk), (std::vector<std::string>{"body_boss", "crown", "arm"}));
}

TEST_F(Anim, ListenersMayChangeTracksAndListenersFromInsideANotification) {
    AnimationState st(Data());
    Recorder rec;
    rec.Attach(st);
    // A completion that starts the next animation and then stops listening.
    int self = 0, calls = 0;
    // The listener needs its own id to remove itself, but the id is known only once this call
    // returns. It is therefore captured by reference and read when the notification arrives.
    self = st.AddCompleteListener([&](const TrackEntry& e) {
        ++calls;
        if (e.AnimationName() == "wave") st.SetAnimation(0, "run", true);
        st.RemoveListener(self);
    });
    st.SetAnimation(0, "wave", false);
    // The 0.2 s beyond the end is not handed to the animation started by the listener. A queued
    // animation does receive such a remainder.
    st.Update(1.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(st.CurrentAnimationName(), "run");
    EXPECT_EQ(st.GetCurrent(0)->trackTime(), 0);  // the new one starts with the next update
    st.Update(0.5f);
    EXPECT_EQ(calls, 1);
    // The recorder's own listener is untouched by the other one's removal and hears the new run's
    // first loop end.
    EXPECT_EQ(rec.Count("complete:run"), 1);

    // Clearing the tracks from an event stops the rest of that frame's notifications, and a
    // listener removed by an earlier one is not called.
    AnimationState st2(Data());
    std::vector<std::string> heard;
    int later = 0;
    st2.AddEventListener([&](const TrackEntry&, const AnimationEvent& ev) {
        heard.push_back(ev.name);
        // This listener was added first and so is called first; `later` is captured by reference
        // because its id is assigned only below.
        st2.RemoveListener(later);
        st2.ClearTracks();
    });
    later = st2.AddEventListener([&](const TrackEntry&, const AnimationEvent&) { heard.push_back("later"); });
    st2.AddCompleteListener([&](const TrackEntry&) { heard.push_back("complete"); });
    st2.SetAnimation(0, "wave", false);
    // Five seconds would cover all three events and the completion in one update, so hearing only
    // "a" shows that the rest was dropped.
    st2.Update(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    // With no track left, the current name is empty.
    EXPECT_EQ(st2.CurrentAnimationName(), "");
}

TEST_F(Anim, QueuedAnimationTakesOverWhenThePreviousRunEnds) {
    AnimationState st(Data());
    Recorder rec;
    rec.Attach(st);
    st.SetAnimation(0, "wave", false);
    st.AddAnimation(0, "run", true);
    st.Update(0.75f);
    EXPECT_EQ(st.CurrentAnimationName(), "wave");
    // The total of 1.25 s is 0.25 s past the end of "wave". That remainder goes to "run" in the
    // same update, far enough for its footfall at 0.125.
    st.Update(0.5f);
    EXPECT_EQ(st.CurrentAnimationName(), "run");
    EXPECT_NEAR(st.GetCurrent(0)->trackTime(), 0.25f, 1e-5f);
    EXPECT_EQ(rec.heard, (std::vector<std::string>{"event:a", "event:b", "event:end", "complete:wave", "event:on_ground"}));
}

TEST_F(Anim, SlotTimelinesAndSetUpPose) {
    SkeletonInstance inst(Data());
    // The default skin has no hat picture, so without this skin hiding and showing the hat would
    // look the same.
    inst.skeleton().SetSkin("cap");
    inst.state().SetAnimation(0, "blink", false);
    // A quarter of the way, a blended scale would read 2 - 0.25 = 1.75, whereas a stepped one
    // stays at 2.
    inst.Advance(0.25f);
    // Stepped scale holds its first key; the hat is hidden until 0.5 s; the colour fades.
    EXPECT_EQ(inst.skeleton().FindBone("body")->scaleX, 2);
    EXPECT_EQ(Images(inst.skeleton()), (std::vector<std::string>{"body_plain", "arm"}));
    // The first key has no alpha digits and counts as opaque, so the fade to 0 over one second
    // leaves 1 - 0.25 = 0.75.
    EXPECT_NEAR(inst.skeleton().slots()[0].color.a, 0.75f, 1e-5f);
    inst.Advance(0.5f);
    EXPECT_EQ(Images(inst.skeleton()), (std::vector<std::string>{"body_plain", "cap", "arm"}));

    // Clearing leaves the pose; the set-up pose undoes it.
    inst.state().ClearTracks();
    // With no track there is nothing to apply, so advancing must not bring the set-up pose back by
    // itself.
    inst.Advance(0.1f);
    EXPECT_EQ(inst.skeleton().FindBone("body")->scaleX, 2);
    inst.SetToSetupPose();
    EXPECT_EQ(inst.skeleton().FindBone("body")->scaleX, 1);
    EXPECT_EQ(inst.skeleton().slots()[0].color, Color::white());
}

TEST_F(Anim, LoadCachesByPathAndBadFilesNameTheirPlace) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("anim_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before the path is handed to a loader.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    std::string good = write("cat.json", FIXTURE);
    auto first = SkeletonData::Load(good);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "cat");
    // Compares the pointers: the second load must return the same object, not an equal copy.
    EXPECT_EQ(SkeletonData::Load(good), first);
    // The fixture states no lengths; they follow from the last key, at 1 s for "wave" and 0.5 s
    // for "run".
    EXPECT_FLOAT_EQ(first->FindAnimation("wave")->duration, 1);
    EXPECT_FLOAT_EQ(first->FindAnimation("run")->duration, 0.5f);

    struct Case {
        const char* text;
        const char* place;
    };
    // Each row pairs a broken file with the part of the message that locates the fault. Text that
    // is not valid JSON is located by line and column, the rest by a path into the data. Two rows
    // depend on order: a parent must be listed before its child, and key times must not go back,
    // as from 1 to 0.5.
    const Case cases[] = {
        {"{\n  \"bones\": [\n    {\"name\": \"root\",}\n  ]\n}", "line 3, column"},
        {R"({"bones": [{"name": "arm", "parent": "body"}, {"name": "body"}]})", "bones[0].parent"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})", "slots[0].color"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.a.bones.root.rotate[1].time"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"curve": "bezier"}]}}}}})",
         "rotate[0].curve"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], "skins": {"default": {"s": {"pic": {"width": 2}}}}})",
         "skins.default.s.pic: missing \"height\""},
        {R"({"bones": []})", "bones"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a message from an earlier row could satisfy the checks of this one.
        Log::ClearHistory();
        std::string path = write("bad.json", c.text);
        EXPECT_EQ(SkeletonData::Load(path), nullptr);
        EXPECT_TRUE(Log::Contains("bad.json")) << Log::LastLine();
        EXPECT_TRUE(Log::Contains(c.place)) << Log::LastLine();
        // Every row writes to the same path and the cache goes by path, so it is emptied before
        // the next text is loaded.
        SkeletonData::ClearCache();
    }
    EXPECT_EQ(SkeletonData::Load((dir / "missing.json").string()), nullptr);
    EXPECT_TRUE(Log::Contains("missing.json"));
    EXPECT_EQ(SkeletonInstance::Load((dir / "missing.json").string()), nullptr);
    fs::remove_all(dir);
}
