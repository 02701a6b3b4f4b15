/*
 * Runs immediate-mode GUI calls inside a component's OnGUI and checks what the GUI system records
 * and which button receives a click. A test passes a drawing function to Paint, injects input,
 * advances a frame with Step, and then reads the recorded items or the variables its function
 * changed. The record is rebuilt each frame, so an item must be looked up again after a step. GUI
 * coordinates start at the top left, whereas input coordinates count y upwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/imgui/GUI.h"
#include "engine/imgui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Draws whatever the test gives it, every GUI pass.
class Painter : public MonoBehaviour {
    VANTREL_TYPE(Painter, MonoBehaviour)
    std::function<void()> draw;

private:
    // The component exists before Paint assigns its function, and calling an empty std::function
    // would throw.
    void OnGUI() override {
        if (draw) draw();
    }
};

class GuiTest : public testing_support::EngineFixture {
protected:
    // Input and screen are static state, so both are set to known values before the GUI is
    // installed; the destructor resets them for the next test.
    GuiTest() {
        Screen::SetResolution(800, 600);
        Input::Reset();
        InstallGUI(*engine);
    }
    ~GuiTest() override {
        Input::Reset();
        Screen::Reset();
    }
    // Each call makes a separate object, and so a separate OnGUI caller with its own depth and
    // colours. The functions often capture test locals by reference, so those locals must outlive
    // every step that draws.
    Painter* Paint(std::function<void()> draw) {
        auto* p = Make("Painter")->AddComponent<Painter>();
        p->draw = std::move(draw);
        return p;
    }
    // Looks the system up on each call instead of keeping a reference, which would dangle once the
    // engine that owns it was replaced.
    GUISystem& Gui() { return GUISystem::Current(); }
};

TEST_F(GuiTest, LabelIsRecordedWithItsStyleAndTheRecordIsRedoneEveryFrame) {
    GUIStyle style;
    style.fontSize = 24;
    style.alignment = TextAnchor::MiddleCenter;
    style.normal.textColor = Color(0, 0, 0.5f, 1);
    Painter* p = Paint([&] {
        GUI::SetDepth(2);
        GUI::SetBackgroundColor(Color(0, 0, 0, 0));
        GUI::Label(Rect(10, 20, 300, 40), "12.5 ms (80 fps)", style);
        GUI::Box(Rect(0, 0, 50, 50), "box");
    });
    Step();
    const GUIDrawItem* label = Gui().FindLabel("12.5 ms (80 fps)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect, Rect(10, 20, 300, 40));
    EXPECT_EQ(label->style.fontSize, 24);
    EXPECT_EQ(label->style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->style.normal.textColor, Color(0, 0, 0.5f, 1));
    EXPECT_EQ(label->depth, 2);
    EXPECT_EQ(label->backgroundColor.a, 0.0f);
    EXPECT_EQ(label->owner, p->GetInstanceID());
    // The box took the skin's style.
    const GUIDrawItem* box = Gui().Find(GUIDrawKind::Box, "box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->style.alignment, GUI::skin().box.alignment);
    // Exactly the label and the box. The same count after three more frames shows that the record
    // is replaced and not appended to.
    EXPECT_EQ(Gui().Items().size(), 2u);

    // Frames do not pile up, and a caller that stops drawing leaves nothing behind.
    Step(3);
    EXPECT_EQ(Gui().Items().size(), 2u);
    p->SetEnabled(false);
    Step();
    EXPECT_TRUE(Gui().Items().empty());
}

TEST_F(GuiTest, ButtonReportsAClickInsideItsRectangleOnce) {
    enum class Source { Injected, Mouse, Touch, None };
    // The button spans x from 100 up to but not including 300, and y from 100 to 150. So x = 100
    // is a hit and x = 300 a miss, while the touch at (290, 149) lies just inside.
    struct Case {
        const char* name;
        Source source;
        Vector2 at;  // GUI pixels (top-left origin)
        int presses;
    } cases[] = {
        {"injected inside", Source::Injected, {150, 120}, 1},
        {"injected outside", Source::Injected, {50, 120}, 0},
        {"on the left edge", Source::Injected, {100, 110}, 1},
        {"on the right edge (exclusive)", Source::Injected, {300, 110}, 0},
        {"mouse inside (input counts y up)", Source::Mouse, {150, 120}, 1},
        {"mouse outside", Source::Mouse, {150, 400}, 0},
        {"touch that began inside", Source::Touch, {290, 149}, 1},
        {"no click", Source::None, {150, 120}, 0},
    };
    int presses = 0;
    Paint([&] {
        if (GUI::Button(Rect(100, 100, 200, 50), "Yes")) ++presses;
    });
    // One frame without a click, so that the button is already on record when the first case
    // injects its input.
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presses = 0;
        // Flips y for the mouse and touch sources: GUI y 120 on a 600 pixel high screen is input y
        // 480. Injected clicks take the GUI point unchanged.
        Vector2 inputPoint{c.at.x, 600.0f - c.at.y};
        switch (c.source) {
            case Source::Injected: GUISystem::InjectClick(c.at); break;
            case Source::Mouse:
                Input::InjectMousePosition(inputPoint);
                Input::InjectMouseButton(0, true);
                break;
            case Source::Touch: Input::InjectTouch(3, inputPoint, TouchPhase::Began); break;
            case Source::None: break;
        }
        Step();
        EXPECT_EQ(presses, c.presses);
        ASSERT_NE(Gui().FindButton("Yes"), nullptr);
        EXPECT_EQ(Gui().FindButton("Yes")->pressed, c.presses == 1);
        // Holding the button down, or lifting the finger, is not another click.
        Step();
        // Both releases are sent whatever the source was, so no button or finger stays down into
        // the next case, where a fresh press has to be seen.
        Input::InjectMouseButton(0, false);
        Input::InjectTouch(3, inputPoint, TouchPhase::Ended);
        Step();
        EXPECT_EQ(presses, c.presses);
    }
}

TEST_F(GuiTest, OverlappingButtonsGiveTheClickToTheTopOne) {
    std::vector<std::string> pressed;
    // Two callers: "back" at depth 5 drawn first, "front" at depth 1; a third button of "front"
    // at the same depth as "overlay", drawn after it.
    Paint([&] {
        GUI::SetDepth(5);
        if (GUI::Button(Rect(0, 0, 200, 200), "back")) pressed.push_back("back");
    });
    Paint([&] {
        GUI::SetDepth(1);
        if (GUI::Button(Rect(100, 100, 200, 200), "front")) pressed.push_back("front");
        if (GUI::Button(Rect(250, 250, 100, 100), "overlay")) pressed.push_back("overlay");
    });
    // The squares overlap in pairs. (150, 150) lies in "back" and "front", where depth 1 beats
    // depth 5; (275, 275) lies in "front" and "overlay", which share depth 1, so the one drawn
    // later wins. Comparing the whole list also proves that the covered button did not react.
    struct Case {
        const char* name;
        Vector2 at;
        const char* expected;
    } cases[] = {
        {"only the back one", {50, 50}, "back"},
        {"overlap: lower depth wins though drawn first", {150, 150}, "front"},
        {"same depth: the later one", {275, 275}, "overlay"},
        {"nothing there", {500, 50}, nullptr},
    };
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressed.clear();
        GUISystem::InjectClick(c.at);
        Step();
        if (c.expected) EXPECT_EQ(pressed, std::vector<std::string>{c.expected});
        else EXPECT_TRUE(pressed.empty());
    }
    // Drawn bottom first: the deeper caller underneath.
    auto list = GUISystem::DrawList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front().text, "back");
}

TEST_F(GuiTest, DepthSetOutsideOnGUIIsTheDefaultForCallersThatSetNone) {
    bool lowPressed = false, highPressed = false;
    Paint([&] {
        if (GUI::Button(Rect(0, 0, 100, 100), "inherits")) lowPressed = true;
    });
    Paint([&] {
        GUI::SetDepth(3);
        if (GUI::Button(Rect(0, 0, 100, 100), "own")) highPressed = true;
    });
    GUI::SetDepth(2);  // as a component's Start would
    Step();
    // The first caller sets no depth and takes the 2 from outside; the second caller's own 3
    // overrides it. Both buttons cover the same square, so the click goes to the lower number, 2.
    EXPECT_EQ(Gui().FindButton("inherits")->depth, 2);
    EXPECT_EQ(Gui().FindButton("own")->depth, 3);
    GUISystem::InjectClick({50, 50});
    Step();
    EXPECT_TRUE(lowPressed);
    EXPECT_FALSE(highPressed);
}

TEST_F(GuiTest, ColourAndRotationAreRecordedAndResetForTheNextCaller) {
    Texture2D* blip = Texture2D::Create(8, 8);
    int presses = 0;
    Paint([&] {
        GUI::SetColor(Color(1, 0, 0, 0.5f));
        GUIUtility::RotateAroundPivot(90.0f, {100, 100});
        GUI::DrawTexture(Rect(100, 90, 60, 20), blip);
        if (GUI::Button(Rect(100, 90, 60, 20), "turned")) ++presses;
        // Rotations build on the current matrix, so the opposite turn about the same pivot cancels
        // the first. Floating-point error may remain, hence the tolerance in the check on
        // "upright".
        GUIUtility::RotateAroundPivot(-90.0f, {100, 100});
        GUI::Label(Rect(0, 0, 10, 10), "upright");
    });
    // Sets no colour or rotation itself, so it would show any state leaking from the caller before
    // it.
    Paint([] { GUI::Label(Rect(0, 0, 10, 10), "next caller"); });
    Step();
    auto list = Gui().Items();
    ASSERT_EQ(list.size(), 4u);
    const GUIDrawItem& tex = list[0];
    EXPECT_EQ(tex.kind, GUIDrawKind::Texture);
    EXPECT_EQ(tex.texture.get(), blip);
    EXPECT_EQ(tex.color, Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(tex.rotation, 90.0f, 1e-3f);
    // A quarter turn clockwise on screen about (100, 100): the right end now points down.
    Vector2 corners[4];
    tex.ScreenCorners(corners);
    // Corner 1 is the top right, (160, 90), which is (60, -10) from the pivot. A clockwise quarter
    // turn with y pointing down maps (x, y) to (-y, x), giving (10, 60) and so (110, 160) on
    // screen.
    EXPECT_NEAR(corners[1].x, 110.0f, 1e-3f);
    EXPECT_NEAR(corners[1].y, 160.0f, 1e-3f);
    EXPECT_NEAR(Gui().FindLabel("upright")->rotation, 0.0f, 1e-3f);
    EXPECT_EQ(Gui().FindLabel("next caller")->color, Color::white());
    EXPECT_TRUE(Gui().FindLabel("next caller")->matrix.isIdentity());

    // Clicks hit the turned rectangle where it is on screen, not where it was.
    GUISystem::InjectClick({150, 95});  // inside the unturned rectangle only
    Step();
    EXPECT_EQ(presses, 0);
    GUISystem::InjectClick({105, 150});  // inside the turned one
    Step();
    EXPECT_EQ(presses, 1);
}

TEST_F(GuiTest, CallsOutsideOnGUIAreIgnoredWithOneError) {
    EXPECT_FALSE(GUI::Button(Rect(0, 0, 10, 10), "stray"));
    GUI::Label(Rect(0, 0, 10, 10), "stray");
    EXPECT_TRUE(Gui().Items().empty());
    // Two stray calls were made, yet one error is expected: the second is ignored without another
    // message.
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
}

TEST_F(GuiTest, WorksWithoutBeingInstalledFirst) {
    // Destroys the fixture's engine before the new one is built; a plain assignment would
    // construct the second while the first was still alive.
    engine.reset();
    engine = std::make_unique<Engine>();  // a bare engine: the system comes with the first call
    Paint([] { GUI::Label(Rect(0, 0, 10, 10), "first"); });
    Step();
    EXPECT_NE(GUISystem::Current().FindLabel("first"), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

}  // namespace
