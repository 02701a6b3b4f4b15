/*
 * Drives the UI through whole engine frames: pointer and touch input is injected, a frame is
 * stepped, and the tests then check listeners, widget state and screen rectangles. The shared
 * fixture puts one canvas on an 800x600 screen, and its helper places widgets by screen point, so
 * a click can be matched to a widget by hand. Input and the screen size are global state, hence
 * the setup and cleanup around each test. The layout tests change the resolution or load scene
 * data instead, then compare rectangles with values worked out from anchors, pivot and scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Input is cleared at both ends of a test, since a button still held or an old pointer position
// would otherwise carry over into the next one. The resolution is set before the canvas is made,
// and the helpers below assume its 800x600.
class UiTest : public testing_support::EngineFixture {
protected:
    UiTest() {
        RegisterUITypes(TypeRegistry::Instance());
        Screen::SetResolution(800, 600);
        Input::Reset();
        InstallInputAndUI(*engine);
        canvasObject = Make("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
    }
    ~UiTest() override { Input::Reset(); }

    // A widget of the given size centred at a screen point.
    template <typename W>
    W* Widget(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        // The position is measured from the parent's centre, and the subtraction of 400 and 300
        // assumes that centre is the middle of the 800x600 screen. A point {100, 100} becomes
        // {-300, -200}, and {400, 300} becomes {0, 0}. Under a parent centred elsewhere, or after
        // a resolution change, the point would no longer be a screen point.
        GameObject* g = Make(name);
        g->transform()->SetParent((parent ? parent : canvasObject)->transform(), false);
        auto* rt = g->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition({centre.x - 400.0f, centre.y - 300.0f});
        // The image is what the pointer hits; switching off its raycastTarget makes the whole
        // widget transparent to clicks.
        g->AddComponent<Image>();
        return g->AddComponent<W>();
    }
    // Press and release fall in two separate frames, so the UI sees the button held at the end of
    // the first and up at the end of the second. Both happen at the same point, which is what
    // makes it a click.
    void Click(Vector2 at) {
        Input::InjectMousePosition(at);
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    }
    GameObject* canvasObject;
};

// The anchor is the screen's top-right corner, (800, 600). The offset puts the pivot at (790,
// 580), and as the pivot is the rect's own top-right corner, the lower-left one lies 100 and 50
// further in, at (690, 530).
TEST_F(UiTest, AnchoredPositionAndScreenRectFollowAnchorsAndPivot) {
    GameObject* g = Make("Corner");
    g->transform()->SetParent(canvasObject->transform(), false);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->sizeDelta = {100, 50};
    rt->SetAnchoredPosition({-10, -20});
    Step();
    Rect r = rt->ScreenRect();
    EXPECT_FLOAT_EQ(r.x, 690);
    EXPECT_FLOAT_EQ(r.y, 530);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -20));
    // Stretched anchors span the parent plus the size delta.
    rt->anchorMin = {0, 0};
    // With anchors from (0, 0) to (1, 1) the size is the parent's plus sizeDelta: 800 - 20 = 780
    // and 600 - 20 = 580. No frame is stepped in between, so size() must follow the fields at
    // once.
    rt->sizeDelta = {-20, -20};
    EXPECT_EQ(rt->size(), Vector2(780, 580));
}

TEST_F(UiTest, APressAndReleaseInOneFrameClickWhereTheyHappened) {
    int clicks = 0;
    Widget<Button>("Ok", {400, 300}, {100, 100})->onClick.AddListener([&] { ++clicks; });
    // Negative coordinates serve as markers within the list of moves, so no real pointer position
    // in a case may equal them.
    const Vector2 press{-1, 0}, release{-2, 0};  // the rest are pointer moves
    struct Case {
        const char* what;
        // The outer list holds frames and the inner one the events injected before that frame, in
        // order. An empty inner list is a frame without new input, which gives a late or repeated
        // click the chance to show up.
        std::vector<std::vector<Vector2>> frames;  // what is injected before each frame
        int clicks;
    } cases[] = {
        {"then the pointer moves on", {{{400, 300}, press, release}, {{10, 10}}, {}}, 1},
        {"arriving and leaving in the same frame",
         {{{700, 500}, {400, 300}, press, release, {10, 10}}, {}, {}},
         1},
        {"pressed over the button, released elsewhere", {{{400, 300}, press, {10, 10}, release}, {}, {}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        for (auto& frame : c.frames) {
            for (Vector2 at : frame) {
                // A press injects true and a release false. In the first case the move, the press
                // and the release are therefore queued before a single Step, and the UI has to
                // replay them in order instead of reading just the final state.
                if (at == press || at == release)
                    Input::InjectMouseButton(0, at == press);
                else
                    Input::InjectMousePosition(at);
            }
            Step();
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0)) << "the pointer ends where it went";
    }
}

TEST_F(UiTest, ABoundButtonReachesTheObjectItselfAsWellAsItsComponents) {
    // Registering GameObject lets a binding find SetActive by name on the object itself and not
    // just on a component.
    engine::TypeRegistry::Instance().Register<GameObject>();
    auto* panel = Make("Panel");
    auto* close = Widget<Button>("Close", {400, 300}, {100, 100});
    close->onClick.bindings.push_back({Ref<Object>(panel), "SetActive", Value(false)});
    // This binding comes after a valid one on the same event, so the single logged error also
    // shows that the SetActive binding raised none.
    close->onClick.bindings.push_back({Ref<Object>(panel), "NoSuchMethod", Value()});
    Click({400, 300});
    EXPECT_FALSE(panel->activeSelf()) << "a close button hides its panel";
    int errors = 0;
    for (const auto& e : log->Entries()) errors += e.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "a method nothing answers is one logged error";
}

// Both buttons share a centre, and the one created later is drawn on top. Below covers x from 300
// to 500 and Above from 375 to 425, so (400, 300) hits both while (320, 300) hits Below alone.
TEST_F(UiTest, ClickGoesToTheTopMostRaycastTargetOnly) {
    int lower = 0, upper = 0;
    auto* below = Widget<Button>("Below", {400, 300}, {200, 200});
    auto* above = Widget<Button>("Above", {400, 300}, {50, 50});
    below->onClick.AddListener([&] { ++lower; });
    above->onClick.AddListener([&] { ++upper; });
    Click({400, 300});
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    Click({320, 300});
    EXPECT_EQ(lower, 1);
    // A graphic that is not a raycast target lets the click through.
    above->GetComponent<Image>()->raycastTarget = false;
    Click({400, 300});
    EXPECT_EQ(lower, 2);
    // Not interactable: no click.
    below->interactable = false;
    Click({400, 300});
    EXPECT_EQ(lower, 2);
    // Releasing outside the pressed widget is no click.
    below->interactable = true;
    // Written out by hand because Click presses and releases at one point, while here the pointer
    // has to move between the two frames.
    Input::InjectMousePosition({400, 300});
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMousePosition({10, 10});
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(lower, 2);
}

// The slider is 200 wide around x = 400, so its track runs from 300 to 500. A touch at 450 is 150
// / 200 = 0.75 of the way, which on the range 0 to 10 gives 7.5.
TEST_F(UiTest, TouchDragMovesASlider) {
    auto* slider = Widget<Slider>("Slider", {400, 300}, {200, 20});
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Input::InjectTouch(3, {300, 300}, TouchPhase::Began);
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Input::InjectTouch(3, {450, 300}, TouchPhase::Moved);
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // The finger leaves the track at x = 900, far beyond its right end; the value stops at the
    // maximum of 10, and the final position still counts although the touch ends there.
    Input::InjectTouch(3, {900, 300}, TouchPhase::Ended);
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // With whole numbers on, 3.4 is rounded to 3. The listener receives the rounded value, and it
    // hears changes made in code as well as those made by touch.
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_EQ(seen.back(), 3);
}

TEST_F(UiTest, ToggleAndInputFieldNotifyOnChangeOnly) {
    auto* toggle = Widget<Toggle>("Toggle", {100, 100}, {40, 40});
    int changes = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++changes; });
    // A new toggle is already on, so this sets the value it has and no listener runs. The click
    // then turns it off, which is the one change counted.
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, 0);
    Click({100, 100});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, 1);

    auto* field = Widget<InputField>("Name", {600, 100}, {200, 40});
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](std::string s) { ended = s; });
    // The limit of 4 counts characters, not bytes: h, é, l and l are kept, which is five bytes.
    // Cutting at four bytes would leave a different text, and a cut after the second byte would
    // split the é.
    field->SetText("h\xC3\xA9llo");  // five characters, six bytes
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    field->EndEdit();
    EXPECT_EQ(ended, "h\xC3\xA9ll");
}

TEST_F(UiTest, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* easy = Widget<Toggle>("Easy", {100, 100}, {40, 40});
    Toggle* normal = Widget<Toggle>("Normal", {200, 100}, {40, 40});
    Toggle* hard = Widget<Toggle>("Hard", {300, 100}, {40, 40});
    std::vector<std::string> events;
    for (Toggle* t : {easy, normal, hard}) {
        // Each toggle is on when it joins, and joining turns off the member that was on before.
        // Those earlier members already have their listener, so their "-" events are recorded
        // here, and the list has to be cleared before the click is checked.
        t->SetGroup(group);
        t->onValueChanged.AddListener([&events, t](bool on) { events.push_back(t->gameObject()->name + (on ? "+" : "-")); });
    }
    // Joining while on turned the earlier ones off: the last one joined is the one on.
    EXPECT_FALSE(easy->isOn());
    EXPECT_FALSE(normal->isOn());
    EXPECT_TRUE(hard->isOn());
    Step();

    events.clear();
    Click({100, 100});
    // The order matters: the old toggle reports off before the new one reports on, so a listener
    // is not told of two toggles being on at once.
    EXPECT_EQ(events, (std::vector<std::string>{"Hard-", "Easy+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{easy});
    // Clicking the one that is on cannot leave the group empty...
    events.clear();
    Click({100, 100});
    EXPECT_TRUE(easy->isOn());
    EXPECT_TRUE(events.empty());
    // ...unless the group allows it.
    group->allowSwitchOff = true;
    Click({100, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(events, std::vector<std::string>{"Easy-"});
    // A toggle outside any group is free again.
    easy->SetGroup(nullptr);
    // Normal is still in the group and Easy is not, so turning on one has no effect on the other.
    normal->SetIsOn(true);
    easy->SetIsOn(true);
    EXPECT_TRUE(normal->isOn());
    EXPECT_TRUE(easy->isOn());
}

TEST_F(UiTest, ToggleGroupTurnsTheFirstOnAtStartWhenNoneIs) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* a = Widget<Toggle>("A", {100, 100}, {40, 40});
    Toggle* b = Widget<Toggle>("B", {200, 100}, {40, 40});
    // The toggles start on, so both are switched off before they join; otherwise the group would
    // already have an active member and the start rule would not be tested. The frame stepped
    // below is what lets the group pick its first toggle.
    a->SetIsOnWithoutNotify(false);
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    Step();
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
}

TEST_F(UiTest, DisabledRaycasterLetsThePointerThroughItsCanvas) {
    int below = 0;
    auto* button = Widget<Button>("Below", {400, 300}, {200, 200});
    button->onClick.AddListener([&] { ++below; });
    // A full-screen overlay canvas drawn above the button, as a fader is.
    GameObject* fader = Make("Fader");
    fader->AddComponent<RectTransform>();
    auto* canvas = fader->AddComponent<Canvas>();
    // The higher sorting order places this canvas above the fixture's one, so its image is hit
    // before the button.
    canvas->sortingOrder = 10;
    auto* raycaster = fader->AddComponent<GraphicRaycaster>();
    GameObject* image = Make("Image");
    image->transform()->SetParent(fader->transform(), false);
    auto* rt = image->AddComponent<RectTransform>();
    // Anchors at the parent's opposite corners with a zero sizeDelta make the image exactly as
    // large as its canvas.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    image->AddComponent<Image>();
    Step();
    Click({400, 300});
    EXPECT_EQ(below, 0);
    // No button received the click, yet the pointer counts as being over the UI, because the
    // fader's image was hit.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // The image stays enabled and visible; switching off the raycaster alone is enough to take the
    // whole canvas out of the pointer's way.
    raycaster->SetEnabled(false);
    Click({400, 300});
    EXPECT_EQ(below, 1);
}

// One layout authored at 1920x1080 on a canvas that keeps the reference height: the screens
// follow one another in one run, so each line also checks that a resize keeps the anchored places.
TEST_F(UiTest, ALayoutAuthoredAtTheReferenceResolutionFollowsEachScreenItMeets) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // A match of 1 takes the scale from the height alone: 720 / 1080 = 2/3 at 1280x720, and 1 at
    // 2400x1080 although that screen is wider than the reference.
    scaler->matchWidthOrHeight = 1;
    auto place = [&](const char* name, Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 size, Vector2 at) {
        GameObject* g = Make(name);
        g->transform()->SetParent(canvasObject->transform(), false);
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = aMin, rt->anchorMax = aMax, rt->pivot = pivot, rt->sizeDelta = size;
        rt->SetAnchoredPosition(at);
        return rt;
    };
    RectTransform* centre = place("Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
    RectTransform* corner = place("Corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -20});
    // The anchors span the full bottom edge, and the sizeDelta of -40 leaves a margin of 20 canvas
    // units on each side. At 1280x720 this is a left edge at 13.33 and a width of 1280 - 26.67 =
    // 1253.33 pixels.
    RectTransform* bar = place("Bar", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 80}, {0, 10});
    struct Case {
        int width, height;
        // The first size comes back at the end, so a position that drifted during the resizes
        // would show as a mismatch there.
        float scale;
    } cases[] = {{1920, 1080, 1.0f}, {1280, 720, 2.0f / 3.0f}, {2400, 1080, 1.0f}, {1920, 1080, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        Step();
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), s = c.scale;
        Rect r = centre->ScreenRect();
        EXPECT_NEAR(r.x + r.width / 2, w / 2, 0.01f);
        EXPECT_NEAR(r.y + r.height / 2, h / 2, 0.01f);
        EXPECT_NEAR(r.width, 200 * s, 0.01f);
        r = corner->ScreenRect();
        EXPECT_NEAR(r.x + r.width, w - 20 * s, 0.01f) << "the corner widget keeps to the right edge";
        EXPECT_NEAR(r.y + r.height, h - 20 * s, 0.01f);
        // The anchored position is kept in canvas units, so it stays at -20 while the margin in
        // pixels shrinks to 13.33 at the 2/3 scale.
        EXPECT_EQ(corner->anchoredPosition(), Vector2(-20, -20));
        r = bar->ScreenRect();
        EXPECT_NEAR(r.x, 20 * s, 0.01f) << "the stretched bar spans the screen less its margins";
        EXPECT_NEAR(r.width, w - 40 * s, 0.01f);
        EXPECT_NEAR(r.y, 10 * s, 0.01f);
    }
}

TEST_F(UiTest, MovingAWidgetInCodeMovesTheAnchoredPositionTheLayoutKeeps) {
    GameObject* g = Make("Knob");
    g->transform()->SetParent(canvasObject->transform(), false);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
    rt->sizeDelta = {50, 50};
    rt->SetAnchoredPosition({-10, 10});
    Step();
    Vector3 lp = g->transform()->localPosition();
    // Moving the transform by (-5, +7) has to be carried back into the anchored position, turning
    // (-10, 10) into (-15, 17). If it were not, the next resize would lay the widget out from the
    // old offset and undo the move.
    g->transform()->SetLocalPosition({lp.x - 5, lp.y + 7, lp.z});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-15, 17));
    Screen::SetResolution(1000, 500);
    Step();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-15, 17));
    Rect r = rt->ScreenRect();
    // On the 1000 wide screen the right edge is 1000 - 15 = 985. The pivot is at the bottom, so
    // r.y is the anchored height of 17 itself.
    EXPECT_FLOAT_EQ(r.x + r.width, 985) << "still anchored to the bottom-right corner after the resize";
    EXPECT_FLOAT_EQ(r.y, 17);
}

// Scene data gives a widget its anchored position; an element placed by position keeps its place.
/// Takes the object a binding hands over.
class HandOverProbe : public MonoBehaviour {
    VANTREL_TYPE(HandOverProbe, MonoBehaviour)

public:
    std::vector<std::string> got;
    void Take(GameObject* g) { got.push_back(g ? g->name : "none"); }
    // Scene data names the method as a string, so Take must be described here for a binding to
    // find it.
    static void Describe(TypeBuilder<HandOverProbe>& t) { t.Method("Take", &HandOverProbe::Take); }
};

TEST_F(UiTest, ABindingWhoseArgumentIsASceneObjectHandsThatObjectOver) {
    // Types have to be registered before LoadText, because the scene text refers to them by name.
    engine::TypeRegistry::Instance().Register<GameObject>();
    engine::TypeRegistry::Instance().Register<HandOverProbe>();
    // Object 2 refers to objects 3 and 4, which come later in the text, so references can be
    // resolved only once the objects exist. The button has no position and thus sits at the screen
    // centre, where the click goes.
    const char* text = R"({"objects": [
        {"id": 1, "name": "Root", "components": [{"type": "Canvas"}]},
        {"id": 2, "name": "Level3", "parent": 1, "components": [{"type": "RectTransform", "fields": {
            "sizeDelta": [100, 100]}}, {"type": "Image"}, {"type": "Button", "fields": {"onClick": [
            {"target": {"id": 4, "type": "HandOverProbe"}, "method": "Take", "argument": {"id": 2}},
            {"target": {"id": 4, "type": "HandOverProbe"}, "method": "Take", "argument": {"id": 3}}]}}]},
        {"id": 3, "name": "Gone", "parent": 1},
        {"id": 4, "name": "Probe", "components": [{"type": "HandOverProbe"}]}
    ]})";
    ASSERT_TRUE(engine::SceneLoader::LoadText(text, "HandOver.json", Scene()));
    Step();
    // The object goes away after loading and before the click, so the second binding still exists
    // but its argument no longer does. Take then receives null and records "none".
    Object::DestroyImmediate(GameObject::Find("Gone"));
    Click({400, 300});
    auto* probe = GameObject::Find("Probe")->GetComponent<HandOverProbe>();
    EXPECT_EQ(probe->got, (std::vector<std::string>{"Level3", "none"})) << "a destroyed argument arrives as none";
}

// At 1280x720 the scale is 720 / 1080 = 2/3. TopLeft has its left edge at 30 * 2/3 = 20, its top
// at 720 - 60 * 2/3 = 680 and a width of 300 * 2/3 = 200.
TEST_F(UiTest, SceneDataPlacesWidgetsInTheCanvasFrameThroughTheScaler) {
    engine::TypeRegistry::Instance().Register<GameObject>();
    Screen::SetResolution(1280, 720);
    const char* text = R"({"objects": [
        {"id": 1, "name": "Root", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {
            "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}}]},
        {"id": 2, "name": "TopLeft", "parent": 1, "components": [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 90],
            "anchoredPosition": [30, -60]}}, {"type": "Image"}]},
        {"id": 3, "name": "Placed", "parent": 1, "position": [-300, 150, 0],
         "components": [{"type": "RectTransform", "fields": {"sizeDelta": [90, 90]}}, {"type": "Image"}]}
    ]})";
    ASSERT_TRUE(engine::SceneLoader::LoadText(text, "Layout.json", Scene()));
    Step();
    Rect r = GameObject::Find("TopLeft")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.x, 20, 0.01f);
    EXPECT_NEAR(r.y + r.height, 680, 0.01f);
    EXPECT_NEAR(r.width, 200, 0.01f);
    r = GameObject::Find("Placed")->GetComponent<RectTransform>()->ScreenRect();
    // Placed gives a plain position instead of an anchored one, measured from the canvas centre in
    // canvas units: 640 - 300 * 2/3 = 440 and 360 + 150 * 2/3 = 460.
    EXPECT_NEAR(r.x + r.width / 2, 440, 0.01f);
    EXPECT_NEAR(r.y + r.height / 2, 460, 0.01f);
    // The hit test must use the same scaled rectangle as the layout, so the point computed above
    // has to find the widget.
    EXPECT_EQ(EventSystem::RaycastTop({440, 460})->gameObject()->name, "Placed");
}

}  // namespace
