/*
 * Runs the GUI in one pass per frame, or two when there is a click. BeginGUI settles the click and
 * the pass count, BeginGUIPass empties the draw list, and BeginComponentGUI prepares the state
 * that Record stamps on the items that follow. In a click frame the first pass gathers the buttons
 * under the point, EndGUIPass picks one, and the last pass reports it as pressed. The list is
 * rebuilt in each pass, so DrawList shows only the latest one.
 */
#include "engine/imgui/GUISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/imgui/GUITexture.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

Vector2 Apply(const Matrix4x4& m, const Vector2& p) {
    Vector3 q = m.MultiplyPoint3x4({p.x, p.y, 0.0f});
    return {q.x, q.y};
}

// Input reports y up from the bottom; the GUI counts down from the top.
Vector2 FromInputSpace(const Vector2& p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

// The mouse is asked first, then the first touch that began this frame. On a screen 600 high, a
// press at input y 550 becomes GUI y 50.
std::optional<Vector2> FrameClick() {
    if (Input::GetMouseButtonDown(0)) {
        Vector3 m = Input::mousePosition();
        return FromInputSpace({m.x, m.y});
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began) return FromInputSpace(t.position);
    }
    return std::nullopt;
}

}  // namespace

void GUIDrawItem::ScreenCorners(Vector2 out[4]) const {
    out[0] = Apply(matrix, {rect.x, rect.y});
    out[1] = Apply(matrix, {rect.x + rect.width, rect.y});
    out[2] = Apply(matrix, {rect.x + rect.width, rect.y + rect.height});
    out[3] = Apply(matrix, {rect.x, rect.y + rect.height});
}

GUISystem& GUISystem::Current() { return Engine::CurrentSystem<GUISystem>(Name); }

void InstallGUI(Engine& engine) {
    if (!engine.FindSystem(GUISystem::Name)) engine.AddSystem(GUISystem::Name, std::make_unique<GUISystem>());
}

void GUISystem::InjectClick(const Vector2& guiPoint) { Current().injected = guiPoint; }

std::vector<GUIDrawItem> GUISystem::DrawList() {
    std::vector<GUIDrawItem> list = Current().items;
    // A larger depth lies further back and so comes first, and the stable sort keeps recording
    // order among equals: depths 0, 5, 0 come out as 5, 0, 0.
    std::stable_sort(list.begin(), list.end(),
                     [](const GUIDrawItem& a, const GUIDrawItem& b) { return a.depth > b.depth; });
    return list;
}

// Returns the first match in recording order. The pointer leads into the live list, so a later
// Record or a new pass can invalidate it.
const GUIDrawItem* GUISystem::Find(GUIDrawKind kind, const std::string& text) const {
    for (auto& item : items)
        if (item.kind == kind && item.text == text) return &item;
    return nullptr;
}

int GUISystem::BeginGUI() {
    // An injected click takes the place of real input and is cleared at once, so it counts for a
    // single frame.
    click = injected ? injected : FrameClick();
    injected.reset();
    winner.reset();
    return click ? 2 : 1;
}

void GUISystem::BeginGUIPass(int passIndex, int passCount) {
    pass = passIndex;
    passes = passCount;
    inPass = true;
    items.clear();
    hits.clear();
    // Buttons are recognised across the two passes by this number, so it has to restart with each
    // pass.
    buttonIndex = 0;
    caller = nullptr;
    current = State{};
    current.depth = defaultDepth;
    RecordScreenTextures();
}

void GUISystem::AddScreenTexture(GUITexture* t) {
    for (auto& s : screenTextures)
        if (s.get() == t) return;
    screenTextures.emplace_back(t);
}

void GUISystem::RemoveScreenTexture(GUITexture* t) {
    std::erase_if(screenTextures, [&](const Ref<GUITexture>& s) { return !s.get() || s.get() == t; });
}

void GUISystem::RecordScreenTextures() {
    std::vector<GUITexture*> shown;
    for (auto& ref : screenTextures)
        if (GUITexture* t = ref.Alive(); t && t->IsActiveAndEnabled() && t->texture) shown.push_back(t);
    // These textures share one depth, so recording order decides overlap: a larger z is recorded
    // later and lands on top.
    std::stable_sort(shown.begin(), shown.end(), [](GUITexture* a, GUITexture* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    for (GUITexture* t : shown) {
        GUIDrawItem item;
        item.kind = GUIDrawKind::Texture;
        item.rect = t->GetScreenRect();
        item.texture = t->texture;
        item.color = t->color;
        item.depth = kScreenTextureDepth;
        item.owner = t->GetInstanceID();
        item.sequence = static_cast<int>(items.size());
        items.push_back(std::move(item));
    }
}

void GUISystem::BeginComponentGUI(Component& component) {
    caller = &component;
    // A fresh state keeps one component's colours and matrix from leaking into the next; only the
    // depth is carried over from its earlier calls.
    current = State{};
    auto it = depths.find(component.GetInstanceID());
    current.depth = it != depths.end() ? it->second.depth : defaultDepth;
}

void GUISystem::EndGUIPass(int passIndex, int passCount) {
    if (passIndex == 0 && passCount > 1 && !hits.empty()) {
        // The top-most button: the lowest depth, then the one drawn last.
        Hit best = hits.front();
        // With hits on button 0 at depth 0, button 1 at depth 0 and button 2 at depth 5, button 1
        // wins: it ties on depth with button 0 but was recorded later.
        for (const Hit& h : hits)
            if (h.depth < best.depth || (h.depth == best.depth && h.button > best.button)) best = h;
        winner = best;
    }
    inPass = false;
    caller = nullptr;
    lastPasses = passCount;
}

void GUISystem::SceneUnloading(Scene& scene) {
    std::erase_if(depths, [&](const auto& entry) {
        Component* c = entry.second.component.Alive();
        // The null test must come first, as a component that has died has no game object to ask.
        return !c || c->gameObject()->scene() == &scene;
    });
}

void GUISystem::SetCallerDepth(int depth) {
    current.depth = depth;
    // With no component running, the value becomes the default for components that have not set a
    // depth of their own.
    if (!inPass || !caller) {
        defaultDepth = depth;
        return;
    }
    depths[caller->GetInstanceID()] = {Ref<Component>(caller), depth};
}

bool GUISystem::Record(GUIDrawItem item) {
    if (!inPass) {
        // Made by this very call in the middle of the phase: join the pass in progress.
        if (Engine::HasCurrent() && Engine::Current().CurrentPhase() == FramePhase::OnGUI) {
            inPass = true;
        } else {
            if (!warnedOutsidePass) Log::Error("GUI calls are only drawn from OnGUI; this one was ignored");
            warnedOutsidePass = true;
            return false;
        }
    }
    item.color = current.color;
    item.backgroundColor = current.backgroundColor;
    item.matrix = current.matrix;
    // The angle of the transformed x axis; a quarter turn has 0 and 1 in these cells and gives 90.
    item.rotation = std::atan2(current.matrix(1, 0), current.matrix(0, 0)) * Mathf::Rad2Deg;
    item.depth = current.depth;
    item.owner = caller ? caller->GetInstanceID() : 0;
    item.sequence = static_cast<int>(items.size());
    if (item.kind == GUIDrawKind::Button) {
        int index = buttonIndex++;
        if (click && pass == 0 && passes > 1) {
            // The rectangle is in the space before the matrix and the click in the space after it,
            // so the click is taken back through the inverse.
            Vector2 local = Apply(current.matrix.inverse(), *click);
            if (item.rect.Contains(local)) hits.push_back({index, item.depth, item.rect});
        }
        // The number alone could point at another button if the calls differ between passes, so
        // the rectangle must match as well.
        item.pressed = winner && pass == passes - 1 && winner->button == index && winner->rect == item.rect;
    }
    // Read out before the item is moved into the list.
    bool pressed = item.pressed;
    items.push_back(std::move(item));
    return pressed;
}

void RegisterGUITypes(TypeRegistry& registry) { registry.Register<GUITexture>(); }

}  // namespace engine
