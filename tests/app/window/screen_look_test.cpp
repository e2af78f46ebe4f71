/*
 * Plays short scripted game sessions up to a set moment, then measures the interface both from the
 * live UI objects and from the screenshot of that same frame. Each entry of the screen table gives
 * options, a script, a time and a check; Look turns them into a command line, steps the session
 * until the screenshot file appears and runs the check before the next step. The checks share
 * helpers that convert canvas rectangles to screen pixels, so the picture must have the window's
 * size. The rate-us entry depends on a script and time planned beforehand, so PlanTheFirstWin has
 * to run before the table is walked.
 */
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/rect.h"
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "tools/planner.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/rate_us_popup.h"
#include "ui/panels/reward_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/ui_controller.h"
#include "ui/widgets/notifi_btn.h"
#include "window_fixture.h"

using namespace eng;

// What a player reads on the screens that went wrong before: each label against what is really
// drawn behind it (the screenshot), and each number or word inside the badge or pill it belongs
// to, on both renderers and on a small and a tall phone.
namespace {
namespace fs = std::filesystem;

// The lowest ratio Label accepts, on the scale of Contrast, which runs from 1 to 21.
constexpr double LABEL_CONTRAST = 4.5;

// Undoes the sRGB curve for one channel in 0..1, since luminance is a weighted sum of linear
// light: 0.5 becomes about 0.214.
double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(double r, double g, double b) { return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b); }
// The order of the arguments does not matter, as the lighter one is put on top. White on black
// gives 1.05 / 0.05 = 21, equal luminances give 1.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Owns the converted surface and frees it, so it is handed around by reference. When the file
// cannot be loaded `s` stays null, which has to be checked before At is called.
struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // One fixed format lets At step four bytes per pixel and TextContrast read red, green
            // and blue as bytes 0, 1 and 2 on a little-endian machine, whatever the PNG held.
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
    // Rows are stepped by pitch, not by width * 4, because a surface may pad them. There is no
    // range check here: the caller clips x and y to the picture.
    const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
};

// Looks at direct children only and returns the first with that name, or null.
GameObject* Child(GameObject* go, const std::string& name) {
    for (auto& c : go->children())
        if (c->name == name) return c.get();
    return nullptr;
}
// Depth first, the object's own Text before those of its children. Null is let through, so
// TextIn(Child(...)) with a missing child ends as a null Text that Label and Within report by
// name.
Text* TextIn(GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<Text>()) return t;
    for (auto& c : go->children())
        if (Text* t = TextIn(c.get())) return t;
    return nullptr;
}
// The drawn rectangle in screen pixels, taken from the object's Graphic; without one the result is
// a default Rect.
Rect OnScreen(GameObject* go) {
    auto* g = go->GetComponent<Graphic>();
    return g ? Canvas::CanvasToScreen(g->canvasRect()) : Rect{};
}
// The slack, in pixels, forgives rounding at each edge: with 1, an inner box may stick out by one
// pixel on every side.
bool Inside(Rect inner, Rect outer, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}
std::string Show(Rect r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height)) + ")";
}

// Where the words are drawn: the text's size after fitting, centred in its rectangle.
Rect Glyphs(const Text* t) {
    Rect own = t->canvasRect();
    Rect scr = Canvas::CanvasToScreen(own);
    // The size is fitted in canvas units, where the text's rectangle lives, and then scaled to
    // pixels, so that the measured width can be compared with the screenshot.
    float px = t->FittedSize({own.width, own.height}) * Canvas::ScaleFactor();
    Vector2 m = Graphics::MeasureText(t->text, px);
    // Bold words are counted wider than MeasureText reports, by at least one pixel: 1 at 28 px, 2
    // at 56 px.
    if (t->bold) m.x += std::max(1.f, px / 28);
    Vector2 c = scr.center();
    return {c.x - m.x / 2, c.y - m.y / 2, m.x, m.y};
}

// The text's colour against the pixels of its box that are not its strokes (their median).
double TextContrast(const Picture& p, const Text* t) {
    Rect g = Glyphs(t);
    double tl = Luminance(t->color.r, t->color.g, t->color.b);
    std::vector<double> behind;
    // Clipped to the picture, as At reads without a check; a box wholly outside leaves no pixels
    // and ends in the 0 below.
    int x0 = std::max(0, int(g.x)), y0 = std::max(0, int(g.y));
    int x1 = std::min(p.s->w, int(g.xMax())), y1 = std::min(p.s->h, int(g.yMax()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Uint8* px = p.At(x, y);
            double dr = px[0] - t->color.r * 255, dg = px[1] - t->color.g * 255, db = px[2] - t->color.b * 255;
            // Distance in RGB on the 0..255 scale. For white text a pixel of (200,200,200) is
            // about 95 away and counts as stroke, while (190,190,190) is about 113 away and counts
            // as background.
            if (std::sqrt(dr * dr + dg * dg + db * db) < 110) continue;  // a stroke or its edge
            behind.push_back(Luminance(px[0] / 255.0, px[1] / 255.0, px[2] / 255.0));
        }
    // With no pixel distinct from the text's colour the words cannot be told from their
    // background; 0 lies below every real ratio, so Label fails.
    if (behind.empty()) return 0;
    // Only the middle element is needed, so a partial sort is enough. The median keeps a few odd
    // pixels, such as remaining stroke edges, from shifting the result as a mean would.
    std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
    return Contrast(tl, behind[behind.size() / 2]);
}

// One row of the table: how to start the game, what to play, when to take the picture and what to
// check in it.
struct Screen {
    std::string name;
    std::vector<std::string> args;  // the game's options
    // Seconds into the run at which the screenshot is asked for; AtFor replaces it when the script
    // is "RATE".
    double at;
    // Script lines in JSON, empty for a screen that needs no input. The word "RATE" is no script
    // but a mark for ScriptFor and AtFor to use the planned one.
    std::string script;
    // Checks the screen as it is in the frame of the screenshot; failures name `where`.
    std::function<void(const Picture&, const std::string& where)> check;
};

// The ASSERT leaves only this helper, so the caller goes on to its further checks after a missing
// text.
void Label(const Picture& p, const std::string& where, Text* t, const char* what) {
    ASSERT_TRUE(t) << where << ": no " << what;
    double c = TextContrast(p, t);
    EXPECT_GE(c, LABEL_CONTRAST) << where << ": \"" << t->text << "\" (" << what << ") against what is behind it";
}
void Within(const std::string& where, Text* t, Rect box, const char* what) {
    ASSERT_TRUE(t) << where << ": no " << what;
    EXPECT_TRUE(Inside(Glyphs(t), box)) << where << ": \"" << t->text << "\" " << Show(Glyphs(t)) << " outside its "
                                        << what << " " << Show(box);
}
// Inside the round badge: within the square inscribed in its circle, a little generous.
Rect Inscribed(Rect r) {
    // A square that fits exactly in a circle has sides of about 0.71 of the diameter, so 0.78 lets
    // the corners pass a little beyond it. A badge 100 wide gives a box 78 wide that starts 11 in.
    float k = 0.78f;
    return {r.x + r.width * (1 - k) / 2, r.y + r.height * (1 - k) / 2, r.width * k, r.height * k};
}
// Relies on the number's object being a direct child of the badge's.
GameObject* BadgeOf(Text* t) { return t->gameObject()->parentObject(); }

void HomeLabels(const Picture& p, const std::string& where) {
    HomeScreenPanel* home = UIController::Instance()->homeScreenPanel;
    for (auto* b : std::vector<Button*>{home->dailyRewardBtn, home->collectionBtn, home->shopBtn, home->settingBtn}) {
        GameObject* caption = Child(b->gameObject(), "caption");
        ASSERT_TRUE(caption) << where;
        Label(p, where, TextIn(caption), "menu caption");
        Within(where, TextIn(caption), OnScreen(caption), "plate");
    }
    Label(p, where, TextIn(Child(home->gameObject(), "hint")), "hold hint");
}
void Badges(const Picture&, const std::string& where) {
    TopbarPanel* bar = UIController::Instance()->topbarPanel;
    for (Text* t : {bar->curLevelTxt, bar->nextLevelTxt}) Within(where, t, Inscribed(OnScreen(BadgeOf(t))), "level badge");
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> all = {
        // Level 501: the night street and three-digit level numbers.
        {"night-small", {"--level", "500", "--size", "540x960"}, 4, "",
         [](const Picture& p, const std::string& w) {
             HomeLabels(p, w);
             Badges(p, w);
         }},
        {"night-tall", {"--level", "500", "--size", "1080x2400"}, 4, "",
         [](const Picture& p, const std::string& w) {
             HomeLabels(p, w);
             Badges(p, w);
         }},
        {"five-digits", {"--level", "10000", "--size", "540x960"}, 4, "", Badges},
        // After a paid continue: the banner is read, and does not cover the cat.
        {"continue-banner", {"--level", "3", "--size", "540x960"}, 12.5,
         "{\"at\":3.03,\"do\":\"click\",\"target\":\"startBtn\"}\n{\"at\":12,\"do\":\"click\",\"target\":\"continueBtn\"}\n",
         [](const Picture& p, const std::string& w) {
             // The picture at 12.5 s comes half a second after the scripted click on continueBtn.
             GameObject* hint = UIController::Instance()->continueHint;
             ASSERT_TRUE(hint && hint->activeInHierarchy()) << w << ": no banner after the continue";
             Label(p, w, TextIn(hint), "banner");
             Rect banner = OnScreen(hint);
             EXPECT_TRUE(Inside(banner, {0, 0, float(p.s->w), float(p.s->h)})) << w << ": banner off the screen";
             Transform* cat = GameplayController::Instance()->playerController->transform();
             Vector3 feet = cat->position();
             // Three points from the feet to one world unit above them stand for the cat's body.
             for (float up : {0.f, 0.5f, 1.0f}) {
                 Vector2 at = Camera::main()->WorldToScreenPoint({feet.x, feet.y + up, 0});
                 EXPECT_FALSE(banner.Contains(at)) << w << ": the banner " << Show(banner) << " covers the cat at "
                                                   << int(at.x) << "," << int(at.y);
             }
         }},
        // The second level's start offers rating: both buttons inside the box, each word in its pill.
        {"rate-us", {"--level", "1", "--size", "540x960"}, 26, "RATE",
         [](const Picture& p, const std::string& w) {
             RateUsPopup* rate = UIController::Instance()->rateUsPopup;
             ASSERT_TRUE(rate->IsShowing()) << w << ": the rate-us popup is not up";
             // The box is the parent of the rate button, and the message looked up below is a
             // child of that same parent.
             Rect box = OnScreen(rate->rateUsBtn->transform()->parent()->gameObject());
             for (Button* b : {rate->rateUsBtn, rate->noThanksBtn}) {
                 ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << w;
                 EXPECT_TRUE(Inside(OnScreen(b->gameObject()), box))
                     << w << ": " << b->gameObject()->name << " " << Show(OnScreen(b->gameObject())) << " outside the box "
                     << Show(box);
                 Within(w, TextIn(b->gameObject()), OnScreen(b->gameObject()), "pill");
             }
             Label(p, w, TextIn(Child(rate->rateUsBtn->transform()->parent()->gameObject(), "message")), "question");
         }},
        // The very first gift: the card's band has its words, CLAIM sits in the middle of its button.
        {"first-reward", {"--size", "540x960"}, 7.5, "{\"at\":4,\"do\":\"clock\",\"add_seconds\":86400}\n",
         [](const Picture& p, const std::string& w) {
             // The script moves the clock on by 86400 s, one day, at 4 s, and the picture follows
             // at 7.5 s.
             RewardPanel* reward = UIController::Instance()->rewardPanel;
             ASSERT_TRUE(reward->IsShowing()) << w;
             EXPECT_FALSE(reward->title->activeInHierarchy()) << w << ": the first gift shows no ribbon";
             // The title is inactive here but still serves to reach the card, its parent.
             GameObject* card = reward->title->parentObject();
             Text* band = TextIn(Child(card, "firstGift"));
             Label(p, w, band, "card header");
             Within(w, band, OnScreen(card), "card");
             Text* claim = TextIn(Child(reward->claimBtn->gameObject(), "label"));
             Rect button = OnScreen(reward->claimBtn->gameObject());
             Within(w, claim, button, "button");
             // The tolerance grows with the button: at 200 px wide the word may sit 6 px off the
             // middle.
             EXPECT_NEAR(Glyphs(claim).center().x, button.center().x, button.width * 0.03f) << w << ": CLAIM off centre";
             Label(p, w, reward->nameTxt, "item name");
         }},
    };
    return all;
}

class ScreenLookTest : public ::testing::Test {
protected:
    VirtualDisplay display{"1200x2600x24"};  // room for a 1080x2400 window
    fs::path dir;

    void SetUp() override {
        Log::SetQuiet(true);
        // The process id keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("tiptoe-look-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // After a failure the screenshots and scripts stay on disk to be looked at.
        if (!HasFailure()) fs::remove_all(dir);
    }

    // The rate-us screen needs a won first level: the planner's script for it (without its quit),
    // then the win panel's claim; the question comes a few seconds after the next level's start.
    std::string rateScript_;
    double rateAt_ = 0;
    void PlanTheFirstWin() {
        if (!rateScript_.empty()) return;
        CommandLine plan;
        std::string error;
        // The date and seed match those in Options, because the planned moves only fit a run that
        // unfolds the same way.
        ASSERT_TRUE(CommandLine::Parse({"--now", "2026-12-23T12:30:00", "--seed", "1", "--data-dir", (dir / "plan").string()},
                                       plan, error))
            << error;
        Planner::Result r = Planner::Solve(plan, 1);
        ASSERT_TRUE(r.won) << r.why;
        std::istringstream in(r.script);
        double last = 0;
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            // Taken before quit is dropped, so the time of the quit line counts too. If the last
            // line is at 15 s, the claim click comes at 16.5 s and the picture at 24 s.
            last = std::max(last, j.value("at", 0.0));
            if (j.value("do", "") != "quit") rateScript_ += line + "\n";
        }
        rateScript_ += "{\"at\":" + std::to_string(last + 1.5) + ",\"do\":\"click\",\"target\":\"claimBtn\"}\n";
        rateAt_ = last + 9;
    }
    double AtFor(const Screen& s) const { return s.script == "RATE" ? rateAt_ : s.at; }
    std::string ScriptFor(const Screen& s) {
        std::string p = (dir / (s.name + ".jsonl")).string();
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before a session reads it.
        std::ofstream(p) << (s.script == "RATE" ? rateScript_ : s.script);
        return p;
    }
    CommandLine Options(const Screen& s, const std::string& shot, const std::string& data) {
        std::vector<std::string> args = s.args;
        // The run lasts 0.2 s beyond the picture, about twelve frames, which also ends the loops
        // in Look if no picture appears.
        args.insert(args.end(), {"--script", ScriptFor(s), "--screenshot", shot, "--at", std::to_string(AtFor(s)),
                                 "--seconds", std::to_string(AtFor(s) + 0.2), "--data-dir", data, "--now",
                                 "2026-12-23T12:30:00", "--seed", "1"});
        CommandLine cmd;
        std::string error;
        EXPECT_TRUE(CommandLine::Parse(args, cmd, error)) << error;
        return cmd;
    }

    // Runs the screen on one renderer and checks it in the frame its screenshot was taken.
    void Look(const Screen& s, bool accelerated) {
        std::string where = s.name + (accelerated ? " (accelerated)" : " (software)");
        std::string shot = (dir / (s.name + (accelerated ? "-gl.png" : "-sw.png"))).string();
        CommandLine cmd = Options(s, shot, (dir / (s.name + (accelerated ? "-gl" : "-sw"))).string());
        int w = cmd.run.windowWidth, h = cmd.run.windowHeight;
        bool checked = false;
        // Called after each step, so the file is noticed while the UI objects still stand as they
        // were drawn. `checked` is set first: a picture that fails to load is reported once and
        // not tried again.
        auto after = [&] {
            if (checked || !fs::exists(shot)) return;
            checked = true;
            Picture p(shot);
            ASSERT_TRUE(p.s) << where << ": unreadable " << shot;
            // Text boxes are computed in window pixels and looked up in the picture, which only
            // works when both have the same width.
            ASSERT_EQ(p.s->w, w) << where;
            s.check(p, where);
        };
        if (!accelerated) {
            cmd.run.headless = true;
            // Declared before the session, so it is destroyed after it; the windowed branch keeps
            // the same order.
            auto ctx = RenderContext::CreateOffscreen(w, h);
            ASSERT_TRUE(ctx);
            Session session(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
            std::string error;
            ASSERT_TRUE(session.Start(error)) << error;
            while (!session.finished() && !checked) {
                session.Frame(1.0 / 60, 1.0 / 60);
                after();
            }
        } else {
            auto ctx = RenderContext::CreateWindow(w, h);
            ASSERT_TRUE(ctx);
            SDL_RendererInfo info;
            SDL_GetRendererInfo(ctx->renderer(), &info);
            // A window that fell back to software drawing would only repeat the other pass, so it
            // counts as a failure.
            ASSERT_FALSE(info.flags & SDL_RENDERER_SOFTWARE) << "the window fell back to " << info.name;
            Session session(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
            std::string error;
            ASSERT_TRUE(session.Start(error)) << error;
            WindowLoop loop(session, *ctx);
            while (!session.finished() && !checked) {
                loop.Step(1.0 / 60);
                after();
            }
        }
        // Without this a run that ended before its picture would pass with nothing checked.
        EXPECT_TRUE(checked) << where << ": no screenshot at " << AtFor(s) << " s";
    }
};

TEST_F(ScreenLookTest, LabelsReadAndWordsStayInsideTheirBadgesOnBothRenderers) {
    // Has to come first: until it has run, the rate-us screen has an empty script and a time of 0.
    PlanTheFirstWin();
    // The offscreen pass needs neither the virtual display nor the video subsystem, so it runs
    // ahead of both.
    for (const Screen& s : Screens()) Look(s, false);
    REQUIRE_DISPLAY(display);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The display's own focus changes are not this test's business (they pause the game).
    SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
    for (const Screen& s : Screens()) Look(s, true);
    // The event state is global to SDL, so it is put back for tests that run later in this
    // process.
    SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace
