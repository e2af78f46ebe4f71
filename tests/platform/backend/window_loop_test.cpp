// What a phone sends a windowed session: touches, the trip to the background and back, the
// system running short of memory, and the end of the app.
#include "platform/backend/session.h"
#include "platform/backend/window_loop.h"
#include "platform/backend/window_settings.h"
#include "platform/core/prefs.h"
#include "platform/core/app_pause.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_context.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The GL driver a window loads keeps allocations that outlive its unloading; they are not ours.
#define TIPTOE_DRIVER_ALLOCATIONS __lsan::ScopedDisabler lsanOff
#else
#define TIPTOE_DRIVER_ALLOCATIONS
#endif

using namespace eng;


namespace {
struct Probe : Behaviour {
    static inline Probe* live = nullptr;
    std::vector<bool> pauses;
    int lowMemory = 0, quits = 0;
    void OnCreate() override { live = this; }
    void OnAppPause(bool paused) override { pauses.push_back(paused); }
    void OnLowMemory() override { ++lowMemory; }
    void OnAppQuit() override {
        ++quits;
        ++quitsAtEnd;
    }
    static inline int quitsAtEnd = 0;
};

int clicks = 0;
Button* button = nullptr;

GameHooks ButtonAndProbe() {
    GameHooks h;
    h.boot = [] {
        SceneManager::RegisterScene("S", [] {
            GameObject* c = GameObject::Create("Canvas", nullptr, true);
            c->AddComponent<Canvas>();
            c->AddComponent<Probe>();
            GameObject* b = GameObject::Create("okBtn", c->transform(), true);
            static_cast<RectTransform*>(b->transform())->sizeDelta = {300, 120};
            b->AddComponent<Image>();
            button = b->AddComponent<Button>();
            button->onClick.AddListener([] { ++clicks; });
        });
        SceneManager::LoadNow("S");
    };
    return h;
}

void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, SDL_FingerID id, float x, float y, SDL_Window* w) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = SDL_GetWindowID(w);
    SDL_PushEvent(&e);
}

class WindowLifeCycle : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        clicks = 0;
        Probe::live = nullptr;
        TIPTOE_DRIVER_ALLOCATIONS;
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ctx = RenderContext::CreateWindow(540, 960);
        ASSERT_TRUE(ctx);
        RunConfig cfg;
        cfg.now = 1798027200;
        cfg.dataDir = ::testing::TempDir() + "tiptoe-window-life";
        session = std::make_unique<Session>(cfg, ButtonAndProbe(), std::make_unique<MemoryStore>());
        std::string err;
        ASSERT_TRUE(session->Start(err)) << err;
        loop = std::make_unique<WindowLoop>(*session, *ctx);
        loop->Step(1.0 / 60);
        ASSERT_TRUE(Probe::live);
    }
    void TearDown() override {
        TIPTOE_DRIVER_ALLOCATIONS;
        if (session) session->Finish();
        loop.reset();
        session.reset();
        ctx.reset();
        AppPause::Reset();
        SDL_Quit();
    }
    // Where the button sits, as a fraction of the window.
    SDL_FPoint ButtonAt() const {
        Vector2 p = Ui::ClickPoint(button);  // the window shows the screen at its own size here
        int w = 0, h = 0;
        SDL_GetWindowSize(ctx->window(), &w, &h);
        return {p.x / float(w), p.y / float(h)};
    }
    std::unique_ptr<RenderContext> ctx;
    std::unique_ptr<Session> session;
    std::unique_ptr<WindowLoop> loop;
};
}  // namespace

TEST_F(WindowLifeCycle, AFingerTapsAndASecondFingerIsIgnoredUntilTheFirstLifts) {
    SDL_FPoint at = ButtonAt();
    PushFinger(SDL_FINGERDOWN, 7, at.x, at.y, ctx->window());
    loop->Step(1.0 / 60);
    PushFinger(SDL_FINGERDOWN, 8, 0.01f, 0.01f, ctx->window());  // a second finger, off the button
    PushFinger(SDL_FINGERUP, 8, 0.01f, 0.01f, ctx->window());
    loop->Step(1.0 / 60);
    EXPECT_EQ(clicks, 0);
    PushFinger(SDL_FINGERUP, 7, at.x, at.y, ctx->window());
    loop->Step(1.0 / 60);
    loop->Step(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    // Down and up between two frames is a tap all the same.
    PushFinger(SDL_FINGERDOWN, 9, at.x, at.y, ctx->window());
    PushFinger(SDL_FINGERUP, 9, at.x, at.y, ctx->window());
    loop->Step(1.0 / 60);
    loop->Step(1.0 / 60);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowLifeCycle, BackgroundPausesForegroundResumesLowMemorySavesTerminatingEnds) {
    Push(SDL_APP_WILLENTERBACKGROUND);
    loop->Step(1.0 / 60);
    EXPECT_TRUE(AppPause::paused());
    EXPECT_EQ(Probe::live->pauses, std::vector<bool>{true});
    Push(SDL_APP_DIDENTERFOREGROUND);
    loop->Step(1.0 / 60);
    EXPECT_FALSE(AppPause::paused());
    EXPECT_EQ(Probe::live->pauses, (std::vector<bool>{true, false}));

    Push(SDL_APP_LOWMEMORY);
    loop->Step(1.0 / 60);
    EXPECT_EQ(Probe::live->lowMemory, 1);
    EXPECT_EQ(Probe::live->quits, 0);
    EXPECT_FALSE(session->finished());

    // The system ends the app once this event is handled: the quit (and its save) runs now.
    Probe::quitsAtEnd = 0;
    Push(SDL_APP_TERMINATING);
    loop->Step(1.0 / 60);
    EXPECT_TRUE(session->finished());
    EXPECT_EQ(Probe::quitsAtEnd, 1);
}

namespace {
void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}
}  // namespace

// F11 and Alt+Enter switch fullscreen; the choice is kept in the store for the next start, and a
// window opened with it is fullscreen again.
TEST_F(WindowLifeCycle, FullscreenFollowsF11AndAltEnterAndIsRemembered) {
    loop->KeepSettings(WindowSettings::Load());
    ASSERT_FALSE(ctx->fullscreen());
    struct Step {
        SDL_Keycode key;
        Uint16 mod;
        bool fullscreen;
    };
    for (Step st : {Step{SDLK_F11, KMOD_NONE, true}, Step{SDLK_F11, KMOD_NONE, false},
                    Step{SDLK_RETURN, KMOD_LALT, true}, Step{SDLK_RETURN, KMOD_NONE, true}}) {
        SCOPED_TRACE(SDL_GetKeyName(st.key));
        PushKey(st.key, st.mod);
        loop->Step(1.0 / 60);
        EXPECT_EQ(ctx->fullscreen(), st.fullscreen);
        EXPECT_EQ(WindowSettings::Load().fullscreen, st.fullscreen);
    }
    WindowOptions again;
    again.fullscreen = WindowSettings::Load().fullscreen;
    TIPTOE_DRIVER_ALLOCATIONS;
    auto next = RenderContext::CreateWindow(540, 960, again);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->fullscreen());
}

// Stored settings that are not ours to read leave the window as new, with a warning.
TEST_F(WindowLifeCycle, UnreadableWindowSettingsStartAsNew) {
    for (const char* text : {"", "[1,2]", "{\"fullscreen\":\"yes\",\"width\":-5,\"height\":99999999}"}) {
        SCOPED_TRACE(text);
        Prefs::SetString(WindowSettings::KEY, text);
        WindowSettings s = WindowSettings::Load();
        EXPECT_FALSE(s.fullscreen);
        EXPECT_EQ(s.width, 0);
        EXPECT_EQ(s.height, 0);
    }
}
