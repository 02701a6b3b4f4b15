/*
 * Moves a scene's wiring from one component to another in two passes. The first copies object
 * references field by field through reflection; the second walks the loaded objects and retargets
 * the event bindings that BindingLists knows of. It has to run while the copy is still alive,
 * since both passes need it.
 */
#include "game/online/KeptCopy.h"

#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/core/OnEnableScriptLeaderboard.h"
#include "game/player/UIButton.h"

namespace game {

namespace {

// Null for anything that is neither a game object nor a component; Within then answers false, so
// such a reference counts as outside the copy's tree.
engine::GameObject* ObjectOf(engine::Object* o) {
    if (auto* g = dynamic_cast<engine::GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<engine::Component*>(o)) return c->gameObject();
    return nullptr;
}

// The root counts as within itself, so references to the copy's own object are not handed over.
bool Within(engine::GameObject* g, const engine::GameObject* root) {
    for (; g; g = g->ParentObject())
        if (g == root) return true;
    return false;
}

// Every binding list the scenes wire: buttons, toggles, sliders, fields, touch buttons, relays.
std::vector<std::vector<engine::EventBinding>*> BindingLists(engine::Component& c) {
    // The pointers lead into the live component, so an edit changes the binding itself. A new kind
    // with event lists needs its own line here, or its bindings keep targeting the copy.
    if (auto* b = dynamic_cast<engine::Button*>(&c)) return {&b->onClick.bindings};
    if (auto* t = dynamic_cast<engine::Toggle*>(&c)) return {&t->onValueChanged.bindings};
    if (auto* s = dynamic_cast<engine::Slider*>(&c)) return {&s->onValueChanged.bindings};
    if (auto* i = dynamic_cast<engine::InputField*>(&c)) return {&i->onValueChanged.bindings, &i->onEndEdit.bindings};
    if (auto* u = dynamic_cast<UIButton*>(&c)) return {&u->onDown.bindings, &u->onUp.bindings};
    if (auto* r = dynamic_cast<OnEnableScriptLeaderboard*>(&c))
        return {&r->InvokeFunc.bindings, &r->InvokeDisFunc.bindings, &r->OnAnimCompleteEvent.bindings};
    return {};
}

}  // namespace

void HandOverSceneWiring(engine::Component& copy, engine::Component& kept) {
    engine::GameObject* own = copy.gameObject();
    // One FieldInfo reads from the copy and writes to the kept one, so both must be of exactly the
    // same type. The binding pass below runs either way.
    if (&copy.GetType() == &kept.GetType())
        for (const engine::FieldInfo* f : copy.GetType().AllFields()) {
            if (f->valueKind != engine::ValueKind::Object || !f->read || !f->write) continue;
            // Only what the kept one lost with the scene it came from: what it still has stays.
            engine::Object* target = f->read(copy).AsObject();
            if (target && !Within(ObjectOf(target), own) && !f->read(kept).AsObject()) f->write(kept, f->read(copy));
        }
    for (engine::GameObject* g : engine::detail::LoadedObjects(true))
        for (auto& c : g->Components())
            for (auto* list : BindingLists(*c))
                for (auto& b : *list)
                    if (b.target.Alive() == &copy) b.target = engine::Ref<engine::Object>(&kept);
}

}  // namespace game
