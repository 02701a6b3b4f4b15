/*
 * A mark waits markDuration seconds and then loses opacity each frame, but is destroyed at once
 * when the renderer it sits on is disabled.
 */
#include "game/weapons/FadeOutDecals.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void FadeOutDecals::Start() { startTime = engine::Time::time(); }

void FadeOutDecals::Update() {
    if (hitMesh && !hitMesh->enabled()) {
        engine::GameObject* holder = gameObject()->ParentObject();
        engine::Object::Destroy(holder ? holder : gameObject());
        return;
    }
    if (engine::Time::time() <= startTime + static_cast<float>(markDuration)) return;
    auto* r = gameObject()->GetComponentDerived<engine::Renderer>();
    engine::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    engine::Color c = m->color();
    // Alpha falls by 1 per second, so with markDuration 10 an opaque mark is invisible about 11
    // seconds after Start.
    c.a -= engine::Time::deltaTime();
    m->SetColor(c);
}

}  // namespace game
