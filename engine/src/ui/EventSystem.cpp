/*
 * Turns mouse and touch input into pointer events for UI components and mouse events for picked
 * scene objects. Each update lays out the canvases, then runs Process for the mouse, which has id
 * -1, and for each touch. Process finds the topmost graphic under the pointer, walks up to the
 * object that handles it, and delivers events through Send. Each pointer's hover, press and drag
 * targets are remembered between updates and checked for being alive before use, because handlers
 * may destroy objects.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/MousePicking.h"

namespace engine {

namespace detail {
Object* LoadFont(const std::string& name);
}

namespace {

EventSystem* currentSystem = nullptr;
constexpr float kDragThreshold = 10.0f;

// The sorting order decides which graphic is on top; the draw index breaks ties.
struct Candidate {
    Graphic* graphic;
    int sortingOrder;
    int drawIndex;
};

// Visits a parent before its children and numbers graphics in that order, so a higher index means
// drawn later. An inactive object, or one with a disabled raycaster, drops its whole subtree; an
// object with no raycaster is still collected.
void CollectGraphics(GameObject* g, int sortingOrder, int& index, std::vector<Candidate>& out) {
    if (!g->activeInHierarchy()) return;
    if (GraphicRaycaster* r = g->GetComponent<GraphicRaycaster>(); r && !r->enabled()) return;
    // The order is passed by value, so an override reaches this object's subtree but not its
    // siblings.
    if (Canvas* c = g->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) sortingOrder = c->sortingOrder;
    for (auto* graphic : g->GetComponents<Graphic>())
        if (graphic->enabled()) out.push_back({graphic, sortingOrder, index++});
    for (Transform* child : g->transform()->Children())
        if (!child->gameObject()->IsDestroyed()) CollectGraphics(child->gameObject(), sortingOrder, index, out);
}

class InputSystem : public EngineSystem {
public:
    void BeforeUpdate(float unscaledDt) override { Input::BeginFrame(unscaledDt); }
};

// The hit object or its nearest parent that handles pointer events.
GameObject* HandlerObject(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->ParentObject())
        for (auto& c : g->Components())
            if (!c->IsDestroyed() && dynamic_cast<IPointerHandler*>(c.get())) return g;
    return nullptr;
}

// The handlers are gathered before the first call because a handler may change the component list
// or destroy the target. Each one is checked again right before its turn, so one destroyed or
// disabled by an earlier handler is skipped.
template <typename F>
void Send(GameObject* target, F call) {
    if (!Object::IsAlive(target)) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->Components())
        if (dynamic_cast<IPointerHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers)
        if (Component* c = h.Alive(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<IPointerHandler*>(c));
}

}  // namespace

EventSystem* EventSystem::current() { return currentSystem; }

Graphic* EventSystem::RaycastTop(const Vector2& point) {
    if (!Engine::HasCurrent()) return nullptr;
    std::vector<Candidate> all;
    // One count over every root canvas: of two canvases at one sorting order the later is drawn
    // over the earlier, as the drawer does.
    int index = 0;
    for (auto& scene : Engine::Current().Scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            Canvas* canvas = root->GetComponent<Canvas>();
            // A root without an enabled canvas contributes nothing, even if a child has a canvas
            // of its own.
            if (!canvas || !canvas->enabled()) continue;
            CollectGraphics(root, canvas->sortingOrder, index, all);
        }
    }
    Graphic* best = nullptr;
    int bestOrder = 0, bestIndex = -1;
    for (auto& c : all) {
        // Graphics that ignore raycasts let the pointer through to whatever lies beneath them.
        if (!c.graphic->raycastTarget) continue;
        RectTransform* rt = c.graphic->rectTransform();
        if (!rt || !rt->ContainsScreenPoint(point)) continue;
        // Order 1 with index 2 beats order 0 with index 5; at equal orders index 5 wins.
        if (!best || c.sortingOrder > bestOrder || (c.sortingOrder == bestOrder && c.drawIndex > bestIndex)) {
            best = c.graphic;
            bestOrder = c.sortingOrder;
            bestIndex = c.drawIndex;
        }
    }
    return best;
}

// The id -1 stands for the mouse and other ids are matched to current touches; an id with no touch
// gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId == -1) {
        Vector3 m = Input::mousePosition();
        return RaycastTop({m.x, m.y}) != nullptr;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId) return RaycastTop(t.position) != nullptr;
    }
    return false;
}

// The result points into a vector, so a later call that adds a pointer can invalidate it. Finish
// with it before creating another.
EventSystem::PointerState* EventSystem::Find(int id, bool create) {
    for (auto& p : pointers)
        if (p.id == id) return &p;
    if (!create) return nullptr;
    pointers.push_back({});
    pointers.back().id = id;
    return &pointers.back();
}

// Handles hover first, then press or drag, then release. Release is a separate test, so a press
// and release in the same update still give down, up and click.
void EventSystem::Process(PointerState& p, bool pressed, bool released, const Vector2& position) {
    PointerEventData e;
    e.pointerId = p.id;
    e.delta = {position.x - p.position.x, position.y - p.position.y};
    e.position = position;
    p.position = position;
    Graphic* top = RaycastTop(position);
    GameObject* hit = top ? top->gameObject() : nullptr;
    e.pointerEnter = hit;

    // A touch hovers only while it is down, whereas the mouse hovers all the time.
    GameObject* hover = (p.down || pressed || p.id == -1) ? HandlerObject(hit) : nullptr;
    if (p.enter.Alive() != hover) {
        // The exit event names the object being left; the field goes back to the current hit
        // before the enter event.
        e.pointerEnter = p.enter.Alive();
        Send(p.enter.Alive(), [&](IPointerHandler& h) { h.OnPointerExit(e); });
        p.enter = hover;
        e.pointerEnter = hit;
        Send(hover, [&](IPointerHandler& h) { h.OnPointerEnter(e); });
    }
    if (pressed) {
        p.down = true;
        p.pressPosition = position;
        p.press = HandlerObject(hit);
        p.drag = p.press;
        p.dragging = false;
        e.pressPosition = position;
        e.pointerPress = p.press.Alive();
        Send(p.press.Alive(), [&](IPointerHandler& h) { h.OnPointerDown(e); });
        // A press over a UI raycast target is the UI's alone; otherwise it may pick a collider.
        p.mouseTarget = top ? nullptr : detail::PickObject(position);
        detail::SendMouseEvent(p.mouseTarget.Alive(), true);
    } else if (p.down) {
        e.pressPosition = p.pressPosition;
        e.pointerPress = p.press.Alive();
        float moved = Vector2::Distance(position, p.pressPosition);
        // Small movements do not start a drag: from (0, 0), moving to (6, 8) is a distance of 10
        // and starts one, while (6, 7) is about 9.2 and does not. Once started, the drag goes on
        // even if the pointer returns.
        if (!p.dragging && moved >= kDragThreshold && p.drag) {
            p.dragging = true;
            e.dragging = true;
            Send(p.drag.Alive(), [&](IPointerHandler& h) { h.OnBeginDrag(e); });
        }
        // A resting pointer sends no drag events. The update that starts a drag can send both
        // begin and drag.
        if (p.dragging && (e.delta.x != 0 || e.delta.y != 0)) {
            e.dragging = true;
            Send(p.drag.Alive(), [&](IPointerHandler& h) { h.OnDrag(e); });
        }
    }
    if (released && p.down) {
        e.pressPosition = p.pressPosition;
        e.pointerPress = p.press.Alive();
        GameObject* pressTarget = p.press.Alive();
        Send(pressTarget, [&](IPointerHandler& h) { h.OnPointerUp(e); });
        // Handlers are compared, not the graphics hit, so pressing a button's label and releasing
        // over its icon still counts as a click.
        if (pressTarget && HandlerObject(hit) == pressTarget)
            Send(pressTarget, [&](IPointerHandler& h) { h.OnPointerClick(e); });
        if (p.dragging) Send(p.drag.Alive(), [&](IPointerHandler& h) { h.OnEndDrag(e); });
        // The target is copied out and cleared first, so the pointer no longer refers to it while
        // its code runs.
        GameObject* picked = p.mouseTarget.Alive();
        p.mouseTarget.Reset();
        detail::SendMouseEvent(picked, false);
        p.down = false;
        p.dragging = false;
        p.press.Reset();
        p.drag.Reset();
        // A lifted finger hovers over nothing, so it leaves its target now; the mouse keeps its
        // hover.
        if (p.id != -1) {
            Send(p.enter.Alive(), [&](IPointerHandler& h) { h.OnPointerExit(e); });
            p.enter.Reset();
        }
    }
}

void EventSystem::BeforeUpdate(float) {
    currentSystem = this;
    if (!Engine::HasCurrent()) return;
    // Screen-space canvases follow the screen size and their widgets their anchors.
    for (auto& scene : Engine::Current().Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (Canvas* c = root->GetComponent<Canvas>()) c->Layout();

    // Layout has already run, so the raycasts below test this update's rectangles.
    Vector3 m = Input::mousePosition();
    PointerState* mouse = Find(-1, true);
    Process(*mouse, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), {m.x, m.y});
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        PointerState* p = Find(t.fingerId, true);
        // A canceled touch takes the same path as a lifted one, which clears its press and drag
        // state.
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Process(*p, t.phase == TouchPhase::Began, released, t.position);
    }
    // Finished touches are dropped only after the loop. The mouse entry stays, since its hover and
    // last position are needed in the next update.
    std::erase_if(pointers, [](const PointerState& p) { return p.id != -1 && !p.down; });
}

void InstallInputAndUI(Engine& engine) {
    engine.AddSystem("input", std::make_unique<InputSystem>());
    engine.AddSystem("ui", std::make_unique<EventSystem>());
}

void RegisterUITypes(TypeRegistry& r) {
    r.Register<RectTransform>();
    r.Register<Canvas>();
    r.Register<CanvasScaler>();
    r.Register<Graphic>();
    r.Register<Image>();
    r.Register<RawImage>();
    r.Register<Text>();
    r.Register<Selectable>();
    r.Register<Button>();
    r.Register<Toggle>();
    r.Register<Slider>();
    r.Register<InputField>();
    r.Register<ToggleGroup>();
    r.Register<Outline>();
    r.Register<GraphicRaycaster>();
    r.Register<Font>();
    // Fonts also need a loader, because the asset store obtains them by name.
    AssetStore::RegisterLoader(Font::StaticType(), detail::LoadFont);
}

}  // namespace engine
