// The green mark over a still cat: it must show exactly when the scan cannot catch the cat there.
#include <string>
#include <vector>
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/hidden_cue.h"
#include "gameplay/run_harness.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;

namespace {

// A sweep's swing is asked about over a few frames before the mark may show.
constexpr int SETTLE_FRAMES = 12;

struct Outcome {
    bool caught = false;
    bool everShown = false;    // the mark, at any frame from the warning on
    bool alwaysShown = true;   // at every frame the dog watched, once settled
    int watched = 0;
};

class HiddenMarkTest : public RunHarness {
protected:
    static SpriteRenderer* Mark() { return Cat()->GetComponentInChildren<HiddenCue>()->mark; }

    // A box on the rays' layer standing on the street, `x` world units from the cat.
    static void PutBox(float x, float width, float height) {
        GameObject* box = GameObject::Create("Box");
        box->layer = Layers::OBSTACLE;
        float ground = Cat()->transform()->position().y;
        box->transform()->localPosition = {x, ground + height * 0.5f, 0};
        box->AddComponent<BoxCollider2D>()->size = {width, height};
    }

    // Holds the cat still through one scan of `scan` with a box `boxX` from it, and notes what
    // the mark said and whether the scan caught the cat.
    Outcome Play(const std::string& scan, float boxX, int frames) {
        Level l = MakeLevel(2, {}, 500);
        l.enermyDataString = {scan};
        levels = {l};
        Load();
        Cat()->speedMove = 0;
        PutBox(boxX, 1.0f, 1.0f);
        StartRun();
        Outcome o;
        for (int i = 0; i < frames && !Gc()->hasDetected; ++i) {
            Frame(true);
            if (Gc()->hasDetected) break;
            if (!Gc()->enermy->Watching()) continue;
            ++o.watched;
            o.everShown = o.everShown || Mark()->enabled();
            if (o.watched > SETTLE_FRAMES) o.alwaysShown = o.alwaysShown && Mark()->enabled();
        }
        o.caught = Gc()->hasDetected;
        return o;
    }
};

TEST_F(HiddenMarkTest, MarkShowsExactlyWhereTheScanCannotReachTheCat) {
    struct Case {
        const char* scan;
        int frames;  // past the scan's end (a sweep: two whole swings and their pauses)
    };
    for (const Case& c : {Case{"0_2_2", 5 * 60}, Case{"0_2_-1", 12 * 60}}) {
        int hidden = 0, seen = 0;
        for (float boxX = -2.5f; boxX <= 2.51f; boxX += 0.25f) {
            SCOPED_TRACE(std::string(c.scan) + " box at " + std::to_string(boxX));
            Outcome o = Play(c.scan, boxX, c.frames);
            ASSERT_GT(o.watched, 0);
            if (o.caught) {
                EXPECT_FALSE(o.everShown) << "the mark showed over a cat the scan then caught";
                ++seen;
            } else {
                EXPECT_TRUE(o.alwaysShown) << "a cat the scan never caught was not marked hidden";
                ++hidden;
            }
        }
        // The table must hold both answers, or it shows nothing.
        EXPECT_GT(hidden, 0) << c.scan;
        EXPECT_GT(seen, 0) << c.scan;
    }
}

TEST_F(HiddenMarkTest, NoMarkForARunningCatOrAFakeTurn) {
    Level l = MakeLevel(2, {}, 500);
    l.enermyDataString = {"0_2_0", "0.5_2_2"};
    levels = {l};
    Load();
    Cat()->speedMove = 0;
    PutBox(0, 2.0f, 1.5f);  // over the cat: hidden from anything
    StartRun();
    // The fake turn: nothing to hide from.
    for (int i = 0; i < 2 * 60 + 5; ++i) {
        Frame(true);
        EXPECT_FALSE(Mark()->enabled()) << "frame " << i;
    }
    Cat()->speedMove = 0.3f;  // to the next trigger, then stands under the box
    ASSERT_TRUE(RunUntil([] { return Gc()->enermy->Watching(); }));
    Frame();
    EXPECT_FALSE(Mark()->enabled()) << "a running cat is not hidden";
    Frames(2, true);
    EXPECT_TRUE(Mark()->enabled()) << "a timed scan has one place to ask about";
}

}  // namespace
