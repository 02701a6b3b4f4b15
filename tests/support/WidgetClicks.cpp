/*
 * Drives widgets through injected mouse and touch input and reports each outcome as an assertion
 * result with its reason. A click or tap first asks whether the event system's pick at the
 * widget's centre really leads to that widget; only then does it inject a press and a release
 * there, with one engine frame after each. The helpers that take a name look the object up on
 * every call and end in the same click path.
 */
#include "support/WidgetClicks.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace testing_support {

namespace {

bool HandlesPointer(engine::GameObject* g) {
    // Destroyed components can still be in the list, so they are passed over.
    for (auto& c : g->Components())
        if (!c->IsDestroyed() && dynamic_cast<engine::IPointerHandler*>(c.get())) return true;
    return false;
}

// The object a press on `hit` reaches: the nearest one at or above it that handles pointers.
engine::GameObject* Receiver(engine::GameObject* hit) {
    for (engine::GameObject* g = hit; g; g = g->ParentObject())
        if (HandlesPointer(g)) return g;
    return nullptr;
}

// An object counts as within itself, since the walk up the parents starts at the object.
bool Within(engine::GameObject* g, engine::GameObject* root) {
    for (; g; g = g->ParentObject())
        if (g == root) return true;
    return false;
}

}  // namespace

::testing::AssertionResult Reachable(engine::GameObject* widget, engine::Vector2* at) {
    if (!widget) return ::testing::AssertionFailure() << "no such widget";
    const std::string& name = widget->name;
    if (!widget->activeInHierarchy()) return ::testing::AssertionFailure() << name << " is not active";
    auto* rect = widget->GetComponent<engine::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << name << " has no rectangle";
    bool target = false;
    // One enabled raycast target is enough, even if the widget's other graphics are not.
    for (auto* g : widget->GetComponents<engine::Graphic>()) target = target || (g->enabled() && g->raycastTarget);
    if (!target) return ::testing::AssertionFailure() << name << " has no raycast-target graphic";
    engine::Rect r = rect->ScreenRect();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Half a pixel of tolerance for layout rounding: a left edge at -0.3 passes and one at -0.6
    // fails. Empty or negative sizes fail whatever their position.
    constexpr float slack = 0.5f;
    if (r.x < -slack || r.y < -slack || r.x + r.width > w + slack || r.y + r.height > h + slack ||
        r.width <= 0 || r.height <= 0) {
        std::ostringstream out;
        out << name << " at (" << r.x << ", " << r.y << ") size " << r.width << "x" << r.height
            << " is not inside the " << w << "x" << h << " screen";
        return ::testing::AssertionFailure() << out.str();
    }
    engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    engine::Graphic* top = engine::EventSystem::RaycastTop(centre);
    if (!top) return ::testing::AssertionFailure() << "nothing is hit at the centre of " << name;
    engine::GameObject* hit = top->gameObject();
    engine::GameObject* receiver = Receiver(hit);
    // A widget that handles pointers must be the receiver itself, so a child with its own handler
    // lying over the centre makes this fail although it is part of the widget. A widget without a
    // handler only needs the hit to be somewhere in its subtree.
    bool reaches = HandlesPointer(widget) ? receiver == widget : Within(hit, widget);
    if (!reaches)
        return ::testing::AssertionFailure() << name << " is covered at its centre by " << hit->name
                                             << (receiver && receiver != hit ? " (in " + receiver->name + ")" : "");
    // Written on success only, so after a failure the caller's point is unchanged.
    if (at) *at = centre;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ClickWidget(engine::Engine& engine, engine::GameObject* widget, float dt) {
    engine::Vector2 at;
    if (auto reachable = Reachable(widget, &at); !reachable) return reachable;
    // The position goes in before the button, so the press lands on the widget. The frame between
    // press and release lets the engine see the two as separate events.
    engine::Input::InjectMousePosition(at);
    engine::Input::InjectMouseButton(0, true);
    engine.Run(1, dt);
    engine::Input::InjectMouseButton(0, false);
    engine.Run(1, dt);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ClickWidget(engine::Engine& engine, const std::string& name, float dt) {
    engine::GameObject* widget = engine::GameObject::Find(name);
    if (!widget) return ::testing::AssertionFailure() << "no active object named " << name;
    return ClickWidget(engine, widget, dt);
}

::testing::AssertionResult CloseIfShown(engine::Engine& engine, const std::string& panel, float dt) {
    engine::GameObject* shown = engine::GameObject::Find(panel);
    if (!shown) return ::testing::AssertionSuccess();
    // Only direct children are looked at, and the first one named "Close" decides the result.
    for (engine::Transform* child : shown->transform()->Children())
        if (child->gameObject()->name == "Close") {
            if (auto clicked = ClickWidget(engine, child->gameObject(), dt); !clicked) return clicked;
            // Looked at right after the two frames of the click, so a panel that takes longer to
            // fade out counts as staying open.
            if (shown->activeInHierarchy()) return ::testing::AssertionFailure() << panel << " stays open";
            return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure() << panel << " has no Close button";
}

::testing::AssertionResult WaitUntilGone(engine::Engine& engine, const std::string& name, float dt) {
    // The limit is on the real clock because replies from other threads take real time, however
    // much game time the frames of dt add up to.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::GameObject::Find(name)) {
        if (std::chrono::steady_clock::now() > end) return ::testing::AssertionFailure() << name << " stays";
        engine.Run(1, dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TapWidget(engine::Engine& engine, engine::GameObject* widget, float dt) {
    engine::Vector2 at;
    if (auto reachable = Reachable(widget, &at); !reachable) return reachable;
    // Both injections carry the same id, so the lift ends the touch that began.
    constexpr int finger = 7;
    engine::Input::InjectTouch(finger, at, engine::TouchPhase::Began);
    engine.Run(1, dt);
    engine::Input::InjectTouch(finger, at, engine::TouchPhase::Ended);
    engine.Run(1, dt);
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
