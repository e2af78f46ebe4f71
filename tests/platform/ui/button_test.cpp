/*
 * Drives buttons through the whole input path: a simulated pointer or key goes into the input, a
 * frame runs, the topmost target is chosen and the button's listeners count the clicks. A click
 * needs a press and a release on the same button, which must be shown and interactable throughout.
 * Later siblings lie above earlier ones within a canvas, and the sorting order decides between
 * canvases. Tests that build several canvases destroy each one and run a frame before the next.
 */
#include "platform/core/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"
#include <vector>

using namespace eng;

namespace {
using Buttons = UiFixture;

// A 200x100 button centred at (300, 300).
constexpr Vector2 INSIDE{300, 300}, INSIDE_EDGE{390, 340}, OUTSIDE{600, 300};

TEST_F(Buttons, ClickNeedsPressAndReleaseOnTheButton) {
    // The button spans 200 to 400 in x and 250 to 350 in y, so INSIDE_EDGE at (390, 340) is still
    // on it and OUTSIDE at x 600 is not.
    struct Case { const char* what; Vector2 press, release; bool interactable; int clicks; };
    const Case cases[] = {
        {"press and release inside", INSIDE, INSIDE_EDGE, true, 1},
        {"press outside, release inside", OUTSIDE, INSIDE, true, 0},
        {"press inside, release outside", INSIDE, OUTSIDE, true, 0},
        {"not interactable", INSIDE, INSIDE, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas* canvas = MakeCanvas();
        int clicks = 0;
        Button* b = MakeButton("okBtn", canvas->transform(), {300, 300}, {200, 100}, &clicks);
        b->SetInteractable(c.interactable);
        Tap(c.press, c.release);
        EXPECT_EQ(clicks, c.clicks);
        // The old canvas has to be gone before the next case puts a button in the same place.
        Object::Destroy(canvas->gameObject());
        Frame();
    }
}

// Escape clicks the topmost shown button that takes the back key, and only that one.
TEST_F(Buttons, EscapeClicksTheTopmostBackButton) {
    Canvas* canvas = MakeCanvas();
    int under = 0, over = 0, plain = 0;
    Button* a = MakeButton("underBtn", canvas->transform(), {300, 300}, {200, 100}, &under);
    Button* b = MakeButton("overBtn", canvas->transform(), {300, 600}, {200, 100}, &over);
    MakeButton("plainBtn", canvas->transform(), {300, 900}, {200, 100}, &plain);
    // plainBtn is created last and so lies on top, but without this flag the back key passes it
    // by.
    a->clickedByBack = b->clickedByBack = true;
    auto escape = [] {
        // The key is pressed before BeginFrame, so that the frame which follows can act on it.
        Input::PressKey(Input::Key::Escape);
        Input::BeginFrame(false, {});
        Frame();
    };
    escape();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // A button that is not interactable does not swallow the key; the next one below takes it.
    b->SetInteractable(false);
    escape();
    EXPECT_EQ(under, 1);
    a->gameObject()->SetActive(false);
    escape();
    // The total of 2 is one click each for over and under. plainBtn is still shown but has not
    // asked for the back key.
    EXPECT_EQ(under + over + plain, 2);  // none left to take it
    Frame();
    EXPECT_EQ(under + over, 2);  // one press, one click
}

TEST_F(Buttons, PressOnALabelClicksItsButtonAndShowsPressed) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* b = MakeButton("okBtn", canvas->transform(), {300, 300}, {200, 100}, &clicks);
    Engine::BeginConstruction();
    // Position (100, 50) is the middle of the 200x100 button, so a pointer at INSIDE meets the
    // label first and the press has to reach the button through its parent.
    auto* label = MakeRect("label", b->transform(), {100, 50}, {180, 80})->gameObject()->AddComponent<Text>();
    label->text = "OK";
    Engine::EndConstruction();
    Pointer(true, INSIDE);
    EXPECT_TRUE(b->pressed());
    // While it is held the button is drawn smaller and darker: both factors drop below 1.
    EXPECT_LT(b->StateScale(), 1.f);
    EXPECT_LT(b->StateTint().r, 1.f);
    // The game still sees the press: the interface does not take it.
    EXPECT_TRUE(Input::PointerPressed());
    // The press stays visible in the input; this flag is what tells that it landed on the
    // interface.
    EXPECT_TRUE(Engine::System<EventSystem>().pressOverUi());
    Pointer(false, INSIDE);
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, TapBetweenTwoFramesStillClicks) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("okBtn", canvas->transform(), {300, 300}, {200, 100}, &clicks);
    // The pointer is already up when the frame starts, and the last argument reports that a press
    // came and went in between. Input takes screen positions, hence the conversion from canvas
    // units.
    Input::BeginFrame(false, Canvas::CanvasToScreen(INSIDE), true);
    Frame();
    // Pressed and released are both true in the same frame, while held is false.
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(clicks, 1);
    Pointer(false, INSIDE);  // nothing more happens after it
    EXPECT_EQ(clicks, 1);
    // The next frame clears both flags, so the tap cannot click a second time.
    EXPECT_FALSE(Input::PointerPressed() || Input::PointerReleased());
}

TEST_F(Buttons, TopmostTargetWins) {
    // Two overlapping buttons: the later sibling is on top.
    {
        Canvas* canvas = MakeCanvas();
        int below = 0, above = 0;
        MakeButton("below", canvas->transform(), {300, 300}, {200, 100}, &below);
        MakeButton("above", canvas->transform(), {350, 300}, {200, 100}, &above);
        // The lower button spans x 200 to 400 and the upper 250 to 450, so x 390 lies on both.
        Tap(INSIDE_EDGE, INSIDE_EDGE);
        EXPECT_EQ(above, 1);
        EXPECT_EQ(below, 0);
        // x 210 is left of the upper button's edge at 250.
        Tap({210, 300}, {210, 300});  // only the lower one is there
        EXPECT_EQ(below, 1);
        Object::Destroy(canvas->gameObject());
        Frame();
    }
    // A canvas with a higher sorting order is on top even when it came first.
    {
        // Created first on purpose: by creation order alone, Main would lie on top.
        Canvas* popup = MakeCanvas("Popup", 10);
        Canvas* main = MakeCanvas("Main", 0);
        int onMain = 0, onPopup = 0;
        MakeButton("mainBtn", main->transform(), {300, 300}, {200, 100}, &onMain);
        MakeButton("popupBtn", popup->transform(), {300, 300}, {200, 100}, &onPopup);
        Tap(INSIDE, INSIDE);
        EXPECT_EQ(onPopup, 1);
        EXPECT_EQ(onMain, 0);
        Object::Destroy(popup->gameObject());
        Object::Destroy(main->gameObject());
        Frame();
    }
    // A plain image over a button blocks it, even when it is not a button itself.
    {
        Canvas* canvas = MakeCanvas();
        int clicks = 0;
        MakeButton("okBtn", canvas->transform(), {300, 300}, {200, 100}, &clicks);
        Engine::BeginConstruction();
        // The 400x400 cover spans 100 to 500 both ways and hides the button completely.
        Image* cover = MakeRect("cover", canvas->transform(), {300, 300}, {400, 400})->gameObject()->AddComponent<Image>();
        Engine::EndConstruction();
        Tap(INSIDE, INSIDE);
        EXPECT_EQ(clicks, 0);
        // Still shown, but taps now pass through it to the button.
        cover->hitTarget = false;
        Tap(INSIDE, INSIDE);
        EXPECT_EQ(clicks, 1);
        // Made a hit target again, so that being inactive is the only thing that lets the next tap
        // through.
        cover->hitTarget = true;
        cover->gameObject()->SetActive(false);
        Tap(INSIDE, INSIDE);
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(Buttons, RemovedListenersAreNotCalled) {
    Canvas* canvas = MakeCanvas();
    Button* b = MakeButton("okBtn", canvas->transform(), {300, 300}, {200, 100}, nullptr);
    std::vector<int> calls;
    int first = b->onClick.AddListener([&] { calls.push_back(1); });
    // Captured by reference and filled in only after the listener that uses it has been added; the
    // id is known by the time of the click.
    int second = 0;
    b->onClick.AddListener([&] {
        calls.push_back(2);
        // The listener list changes while it is being called, and the third listener must be
        // skipped in this same click.
        b->onClick.RemoveListener(second);  // removed by an earlier listener of the same click
    });
    second = b->onClick.AddListener([&] { calls.push_back(3); });
    b->onClick.RemoveListener(first);
    Tap(INSIDE, INSIDE);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    b->onClick.RemoveAllListeners();
    Tap(INSIDE, INSIDE);
    // The earlier single entry is still the only one, so the second tap called nobody.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Buttons, ButtonHiddenOrDisabledDuringThePressDoesNotClick) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* b = MakeButton("okBtn", canvas->transform(), {300, 300}, {200, 100}, &clicks);
    Pointer(true, INSIDE);
    // The state at release counts too: a press that began on an enabled button is not enough.
    b->SetInteractable(false);
    Pointer(false, INSIDE);
    EXPECT_EQ(clicks, 0);
    b->SetInteractable(true);
    Pointer(true, INSIDE);
    b->gameObject()->SetActive(false);
    Pointer(false, INSIDE);
    // Shown again only after the release, so the interrupted press must not turn into a late
    // click.
    b->gameObject()->SetActive(true);
    EXPECT_EQ(clicks, 0);
    // A complete tap works again, so neither interrupted press left anything behind.
    Tap(INSIDE, INSIDE);
    EXPECT_EQ(clicks, 1);
}
}  // namespace
