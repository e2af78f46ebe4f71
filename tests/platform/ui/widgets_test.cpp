/*
 * Exercises text fields, click handlers, button lookup, a particle burst and a skeleton graphic
 * inside a running engine. Each test builds its own canvas, adds the component under test within a
 * construction bracket, then drives it with taps, fed text or whole frames and checks the
 * resulting state. Keyboard text goes through the static UIInput, which routes it to the focused
 * field, so the order of taps and fed text decides what a field receives.
 */
#include "platform/anim/animation_state.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_input.h"
#include "ui_fixture.h"

using namespace eng;

namespace {
using Widgets = UiFixture;

TEST_F(Widgets, InputFieldTakesTypedTextWhileFocused) {
    Canvas* canvas = MakeCanvas();
    Engine::BeginConstruction();
    auto* field = MakeRect("levelInput", canvas->transform(), {300, 300}, {400, 100})->gameObject()->AddComponent<InputField>();
    Engine::EndConstruction();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });

    UIInput::FeedText("9");  // nobody is focused
    EXPECT_EQ(field->text, "");
    Tap({300, 300}, {300, 300});
    EXPECT_TRUE(field->isFocused());
    // The newline is dropped and the rest kept. The accented letter takes more than one byte in
    // UTF-8, which is what makes the Backspace check below meaningful.
    UIInput::FeedText("1\n2é");
    EXPECT_EQ(field->text, "12é");
    UIInput::Backspace();  // a whole character, not a byte
    EXPECT_EQ(field->text, "12");
    UIInput::Enter();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "12");

    // Focusing again keeps the earlier text, so the 3 is appended to 12 and the edit ends with
    // 123.
    Tap({300, 300}, {300, 300});
    UIInput::FeedText("3");
    Tap({800, 1500}, {800, 1500});  // a press elsewhere ends editing
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "123");
    UIInput::FeedText("4");
    EXPECT_EQ(field->text, "123");

    // With 123 already in the field, a limit of 4 leaves room for one character: 5 is taken and
    // 678 is cut off.
    field->characterLimit = 4;
    field->ActivateInputField();
    UIInput::FeedText("5678");
    EXPECT_EQ(field->text, "1235");
    // Focus is tracked outside the field, so deactivating its object has to clear it as well.
    field->gameObject()->SetActive(false);
    EXPECT_EQ(UIInput::Focused(), nullptr);
}

// A click receiver that is not a Button, showing that implementing the handler interface is enough
// to be sent clicks.
struct Tab : Behaviour, PointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEvent*) override { ++clicks; }
};

TEST_F(Widgets, ClickHandlersOfAnyComponentReceiveClicks) {
    Canvas* canvas = MakeCanvas();
    Engine::BeginConstruction();
    RectTransform* rt = MakeRect("tab", canvas->transform(), {300, 300}, {200, 100});
    rt->gameObject()->AddComponent<Image>();
    Tab* tab = rt->gameObject()->AddComponent<Tab>();
    Engine::EndConstruction();
    Tap({300, 300}, {300, 300});
    EXPECT_EQ(tab->clicks, 1);
    // The object stays active here; disabling the component alone must stop delivery, so the count
    // remains 1.
    tab->SetEnabled(false);
    Tap({300, 300}, {300, 300});
    EXPECT_EQ(tab->clicks, 1);
}

TEST_F(Widgets, FindButtonMatchesWholeTrailingSegments) {
    Canvas* canvas = MakeCanvas();
    Engine::BeginConstruction();
    auto* home = MakeRect("HomeScreenPanel", canvas->transform(), {540, 960}, {1080, 1920});
    auto* shop = MakeRect("StorePanel", canvas->transform(), {540, 960}, {1080, 1920});
    Engine::EndConstruction();
    int homeClicks = 0, shopClicks = 0;
    // Its name ends in the characters startBtn and it is created first, so a plain suffix
    // comparison could return it in place of the real startBtn.
    MakeButton("restartBtn", home, {100, 100}, {100, 100}, nullptr);
    Button* start = MakeButton("startBtn", home, {540, 400}, {300, 120}, &homeClicks);
    Button* shopStart = MakeButton("startBtn", shop, {540, 1200}, {300, 120}, &shopClicks);

    // Both panels hold a startBtn, and the one under the first panel is expected. Once that button
    // is not interactable, or its panel is inactive, the search passes over it and returns the
    // other.
    EXPECT_EQ(Ui::FindButton("startBtn"), start);
    EXPECT_EQ(Ui::FindButton("StorePanel/startBtn"), shopStart);
    EXPECT_EQ(Ui::FindButton("Canvas/HomeScreenPanel/startBtn"), start);
    EXPECT_EQ(Ui::FindButton("tBtn"), nullptr);
    EXPECT_EQ(Ui::FindButton("Panel/startBtn"), nullptr);
    start->SetInteractable(false);
    EXPECT_EQ(Ui::FindButton("startBtn"), shopStart);
    start->SetInteractable(true);
    home->gameObject()->SetActive(false);
    EXPECT_EQ(Ui::FindButton("startBtn"), shopStart);
    home->gameObject()->SetActive(true);

    // 540x960 screen: canvas (540, 400) is pixel (270, 760).
    Vector2 p = Ui::ClickPoint(start);
    EXPECT_NEAR(p.x, 270, 1e-3f);
    EXPECT_NEAR(p.y, 760, 1e-3f);
    // ClickPoint already returns screen pixels, so they go straight to Input; the fixture's
    // Pointer would convert them a second time.
    Input::BeginFrame(true, p);
    Frame();
    Input::BeginFrame(false, p);
    Frame();
    EXPECT_EQ(homeClicks, 1);
    EXPECT_EQ(shopClicks, 0);
}

TEST_F(Widgets, ParticleBurstFliesFallsAndEnds) {
    Canvas* canvas = MakeCanvas();
    Engine::BeginConstruction();
    auto* fx = MakeRect("vfxOpenGift", canvas->transform(), {540, 960}, {10, 10})->gameObject()->AddComponent<ParticleBurst>();
    Engine::EndConstruction();
    fx->count = 30;
    fx->spread = 0;  // straight up
    fx->Emit();
    EXPECT_EQ(fx->aliveCount(), 30);
    fx->Simulate(0.1f);
    // Positions are relative to the element, not the canvas: x stays near 0 although the element
    // sits at x 540.
    for (auto& p : fx->particles()) {
        EXPECT_GT(p.position.y, 0);
        EXPECT_NEAR(p.position.x, 0, 1e-4f);
    }
    float vy = fx->particles()[0].velocity.y;
    fx->Simulate(0.1f);
    // Gravity is a signed acceleration added to the velocity, so a step of 0.1 s changes it by a
    // tenth of gravity.
    EXPECT_NEAR(fx->particles()[0].velocity.y, vy + fx->gravity * 0.1f, 1e-4f);
    // 120 frames of 1/60 s add two seconds to the 0.2 s already simulated.
    for (int i = 0; i < 120; ++i) Frame();  // longer than the longest life
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->hitTarget);
}

TEST_F(Widgets, SkeletonGraphicAdvancesOnlyWhileEnabled) {
    // The smallest useful skeleton: one bone, one slot with its attachment, and a one-second idle
    // animation turning the root from 0 to 90.
    auto data = SkeletonData::Parse(R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "skins": {"default": {"body": {"body": {"image": "body", "width": 10, "height": 20}}}},
      "animations": {"idle": {"bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}}
    })", "test skeleton");
    ASSERT_TRUE(data);
    Canvas* canvas = MakeCanvas();
    Engine::BeginConstruction();
    auto* anim = MakeRect("anim", canvas->transform(), {540, 960}, {100, 100})->gameObject()->AddComponent<SkeletonGraphic>();
    anim->SetData(data, "Skeletons/test");
    Engine::EndConstruction();
    ASSERT_TRUE(anim->valid());
    // The system's count shows whether the graphic is registered for updates: it drops to 0 on
    // deactivation, returns to 1 on reactivation, and is 0 again in the frame after Destroy.
    EXPECT_EQ(Engine::System<AnimationSystem>().Count(), 1);
    anim->state().SetAnimation(0, "idle", true);
    anim->gameObject()->SetActive(false);
    EXPECT_EQ(Engine::System<AnimationSystem>().Count(), 0);
    anim->gameObject()->SetActive(true);
    EXPECT_EQ(Engine::System<AnimationSystem>().Count(), 1);
    Object::Destroy(anim->gameObject());
    Frame();
    EXPECT_EQ(Engine::System<AnimationSystem>().Count(), 0);
    EXPECT_FALSE(SkeletonGraphic().Load("Skeletons/none.json"));
}
}  // namespace
