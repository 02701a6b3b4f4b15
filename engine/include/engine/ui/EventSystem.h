#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Engine.h"

namespace engine {

class GameObject;
class Graphic;

struct PointerEventData {
    int pointerId = -1;          ///< finger id, or -1 for the left mouse button
    Vector2 position;            ///< screen pixels, origin bottom-left
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* pointerPress = nullptr;
    GameObject* pointerEnter = nullptr;
    bool dragging = false;
};

/// Routes pointer (mouse and touch) events to the top-most raycast-target UI element under the
/// pointer, before the frame's Update. Installed as the "ui" engine system, after input. A press
/// over no raycast target picks the collider under it through the main camera instead
/// (OnMouseDown now, OnMouseUp at the release).
class EventSystem : public EngineSystem {
public:
    void BeforeUpdate(float unscaledDt) override;

    /// Top-most raycast-target graphic under a screen point (canvas sorting order, then later
    /// siblings above earlier ones), or nullptr.
    static Graphic* RaycastTop(const Vector2& screenPoint);
    /// True while a pointer is over a UI element (the game ignores world taps then).
    static bool IsPointerOverGameObject(int pointerId = -1);
    static EventSystem* current();

private:
    struct PointerState {
        int id = 0;
        bool down = false;
        Vector2 position;
        Vector2 pressPosition;
        Ref<GameObject> press;
        Ref<GameObject> enter;
        Ref<GameObject> drag;
        Ref<GameObject> mouseTarget;  ///< the object picked by the press, told of the release
        bool dragging = false;
    };
    PointerState* Find(int id, bool create);
    void Process(PointerState& p, bool pressed, bool released, const Vector2& position);
    std::vector<PointerState> pointers;
};

/// Installs input polling ("input": reads devices and injected input each frame) and the UI event
/// system ("ui"), in that order, on the engine.
void InstallInputAndUI(Engine& engine);
void RegisterUITypes(class TypeRegistry& registry);

}  // namespace engine
