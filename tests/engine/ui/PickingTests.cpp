/*
 * Tests how a pointer press finds an object in the scene through the main camera and calls the
 * mouse callbacks of its scripts. A test injects mouse or touch input, steps the engine so that
 * the input is handled, and compares the calls the scripts appended to the shared list. The
 * fixture places a camera in front of a single box, so a press at the centre of the screen hits it
 * and one in the corner misses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

// Shared by all scripts and tests of the program, so the fixture empties it before each test. The
// order of the entries is the order of the calls.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Clicker : public MonoBehaviour {
    VANTREL_TYPE(Clicker, MonoBehaviour)
    bool destroyOnDown = false;

private:
    void OnMouseDown() override {
        Heard().push_back("Down:" + GetName());
        // The call is logged before the object is destroyed, so the press is heard even in the
        // case where the release must not be.
        if (destroyOnDown) Object::Destroy(gameObject());
    }
    void OnMouseUp() override { Heard().push_back("Up:" + GetName()); }
};

// A scene event binds a method of the same name with an argument; it is not the pointer callback.
class Lid : public MonoBehaviour {
    VANTREL_TYPE(Lid, MonoBehaviour)
    static void Describe(TypeBuilder<Lid>& b) { b.Method("OnMouseDown", &Lid::OnMouseDown); }
    // The different parameter makes this hide the inherited callback and not override it. It is
    // reachable by name only because Describe registers it and the fixture registers the type.
    void OnMouseDown(Animator* animator) { Heard().push_back(std::string("Bound:") + (animator ? "animator" : "none")); }
};

class PickingTest : public testing_support::PhysicsFixture {
protected:
    PickingTest() {
        TypeRegistry::Instance().Register<Lid>();
        // Fixes the screen at 800 by 600, so that the centre point (400, 300) really is its
        // middle. The camera stands at z = -10 on the same axis as the box at the origin, and its
        // middle ray meets the box.
        Screen::SetResolution(800, 600);
        Input::Reset();
        InstallInputAndUI(*engine);
        Heard().clear();
        GameObject* cam = Make("Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        box = Box("Box", Vector3::zero());
        clicker = box->AddComponent<Clicker>();
        Step();
    }
    // Input and screen state are static, so a button left held or the changed resolution would
    // carry over into other tests.
    ~PickingTest() override {
        Input::Reset();
        Screen::Reset();
    }
    // The position is set before the button, so the step that handles the press already sees where
    // it happened.
    void Press(Vector2 at) {
        Input::InjectMousePosition(at);
        Input::InjectMouseButton(0, true);
        Step();
    }
    void Release(Vector2 at) {
        Input::InjectMousePosition(at);
        Input::InjectMouseButton(0, false);
        Step();
    }
    // Takes two steps, so press and release are handled in different ones.
    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
    using Calls = std::vector<std::string>;
    const Vector2 centre{400, 300}, corner{10, 10};

public:  // set up by the cases of a table
    // The table's functions reach these through a plain PickingTest reference. Protected access
    // from the class that TEST_F derives would not allow that.
    Camera* camera;
    GameObject* box;
    Clicker* clicker;
};

TEST_F(PickingTest, APressOnAColliderCallsDownThenUpOnTheObjectPressed) {
    Press(centre);
    EXPECT_EQ(Heard(), (Calls{"Down:Box"}));
    Step(3);  // holding
    Release(corner);  // released elsewhere: still the object pressed
    EXPECT_EQ(Heard(), (Calls{"Down:Box", "Up:Box"}));
    // Both press and release miss the box here, so the count stays at the two calls heard before.
    Click(corner);
    EXPECT_EQ(Heard().size(), 2u);

    // A touch that begins and ends has to give the same pair of calls as the mouse button.
    Input::InjectTouch(0, centre, TouchPhase::Began);
    Step();
    Input::InjectTouch(0, centre, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Heard(), (Calls{"Down:Box", "Up:Box", "Down:Box", "Up:Box"}));
}

TEST_F(PickingTest, NothingIsPickedWhereTheCameraOrTheRayCannotSee) {
    // Each row breaks one condition for picking. LayerMask(~1) clears bit 0, the layer of the box,
    // and a far plane of 5 ends before the box, which is 10 away. The functions capture nothing,
    // so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*setUp)(PickingTest&);
    } cases[] = {
        {"ignore raycast layer", [](PickingTest& t) { t.box->layer = 2; }},
        {"culled by the camera", [](PickingTest& t) { t.camera->cullingMask = LayerMask(~1); }},
        {"beyond the far plane", [](PickingTest& t) { t.camera->farClipPlane = 5; }},
        {"no main camera", [](PickingTest& t) { t.camera->gameObject()->tag = "Untagged"; }},
        {"receiver disabled", [](PickingTest& t) { t.clicker->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard().clear();
        // Puts every setting that a row can change back to its working value, so that silence in
        // one row cannot be caused by the row before it.
        box->layer = 0;
        camera->cullingMask = LayerMask(-1);
        camera->farClipPlane = 1000;
        camera->gameObject()->tag = "MainCamera";
        clicker->SetEnabled(true);
        c.setUp(*this);
        Step();
        Click(centre);
        EXPECT_TRUE(Heard().empty());
    }
}

TEST_F(PickingTest, APressOverARaycastTargetBelongsToTheUi) {
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = Make("Panel");
    panel->transform()->SetParent(canvas->transform(), false);
    panel->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    auto* image = panel->AddComponent<Image>();
    Step();
    Click(centre);
    EXPECT_TRUE(Heard().empty());
    // The image stays where it is and only stops taking pointer input, so the same click now goes
    // through to the box.
    image->raycastTarget = false;
    Click(centre);
    EXPECT_EQ(Heard(), (Calls{"Down:Box", "Up:Box"}));
}

TEST_F(PickingTest, AnObjectDestroyedByItsPressHearsNoRelease) {
    clicker->destroyOnDown = true;
    Press(centre);
    Release(centre);
    EXPECT_EQ(Heard(), (Calls{"Down:Box"}));
}

TEST_F(PickingTest, AMethodOfTheSameNameWithAnArgumentIsCalledByNameOnly) {
    Lid* lid = box->AddComponent<Lid>();
    auto* animator = box->AddComponent<Animator>();
    // Both scripts sit on the box now, yet the click adds only the Clicker's pair of calls. An
    // entry starting with "Bound:" would mean that Lid's method had been taken for the pointer
    // callback.
    Click(centre);
    EXPECT_EQ(Heard(), (Calls{"Down:Box", "Up:Box"}));
    // The argument is passed as a plain Object pointer and has to arrive as an Animator. A failed
    // conversion to null would be logged as "Bound:none".
    ASSERT_TRUE(Engine::CallMethod(*lid, "OnMouseDown", Value(static_cast<Object*>(animator))));
    EXPECT_EQ(Heard().back(), "Bound:animator");
}

}  // namespace
