/*
 * Throws grenades from a rotating pool of inactive copies. LaunchGranade asks NextGranade for a
 * free copy, places it in front of the main camera, activates it, pushes it forward and sets the
 * flag that its controller turns into a timer. The controller deactivates the copy after the
 * explosion, and activeSelf is how this side learns that it is free again. The count and the label
 * change together through ShowCount.
 */
#include "game/weapons/BlockyGranadeLauncher.h"

#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/weapons/BlockyGranadeController.h"

namespace game {

namespace {
engine::Ref<BlockyGranadeLauncher> current;
}

BlockyGranadeLauncher* BlockyGranadeLauncher::instance() { return current.Alive(); }

void BlockyGranadeLauncher::Describe(engine::TypeBuilder<BlockyGranadeLauncher>& t) {
    t.Field("granadePrefab", &BlockyGranadeLauncher::granadePrefab)
        .Field("poolSize", &BlockyGranadeLauncher::poolSize)
        .Field("granadeForce", &BlockyGranadeLauncher::granadeForce)
        .Field("audioSource", &BlockyGranadeLauncher::audioSource)
        .Field("granades", &BlockyGranadeLauncher::granades)
        .Field("numberOfGranades", &BlockyGranadeLauncher::numberOfGranades)
        .Method("LaunchGranade", &BlockyGranadeLauncher::LaunchGranade)
        .Method("AddGranades", &BlockyGranadeLauncher::AddGranades)
        .Method("CreatPool", &BlockyGranadeLauncher::CreatPool);
}

void BlockyGranadeLauncher::Start() {
    current = this;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    CreatPool();
    ShowCount();
}

void BlockyGranadeLauncher::OnDestroy() {
    // Gives up the shared reference only if it is still this launcher's, so one that started later
    // stays reachable through instance().
    if (current.Alive() == this) current = nullptr;
}

void BlockyGranadeLauncher::ShowCount() {
    if (engine::Text* label = numberOfGranades.Alive()) label->text = std::to_string(granades);
}

engine::GameObject* BlockyGranadeLauncher::NewCopy() {
    engine::GameObject* prefab = granadePrefab.Alive();
    if (!prefab) {
        missing.Error("BlockyGranadeLauncher: no grenade template to fill the pool with", this);
        return nullptr;
    }
    engine::GameObject* copy =
        engine::GameObject::Instantiate(prefab, engine::Vector3::zero(), engine::Quaternion::identity());
    copy->SetActive(false);
    return copy;
}

// Rebuilds the whole pool, destroying old copies even in mid-flight. With no template the pool
// ends up empty, and the index goes back to 0 whenever it no longer fits.
void BlockyGranadeLauncher::CreatPool() {
    for (const auto& old : granadeObject)
        if (engine::GameObject* g = old.Alive()) Destroy(g);
    granadeObject.clear();
    for (int i = 0; i < poolSize; ++i)
        if (engine::GameObject* copy = NewCopy()) granadeObject.push_back(copy);
    if (currentGranade >= static_cast<int>(granadeObject.size())) currentGranade = 0;
    ShowCount();
}

void BlockyGranadeLauncher::Update() {
    // Only the first slot is checked here; a copy lost from another slot is replaced by
    // NextGranade when its turn comes.
    if (granadeObject.empty() || !granadeObject.front().Alive()) {
        // Without a template the pool stays empty; retrying every frame would only log again.
        if (granadePrefab) CreatPool();
    }
}

engine::GameObject* BlockyGranadeLauncher::NextGranade() {
    int size = static_cast<int>(granadeObject.size());
    // Also covers an empty pool: the index becomes 0, which is a valid place for the insert below.
    if (currentGranade >= size) currentGranade = 0;
    engine::GameObject* g = size > 0 ? granadeObject[static_cast<size_t>(currentGranade)].Alive() : nullptr;
    if (g && !g->activeSelf()) return g;
    // Busy (flying or exploding) or gone: a fresh copy takes this place in the rotation.
    engine::GameObject* copy = NewCopy();
    if (!copy) return nullptr;
    // A busy copy keeps its place in the list behind the new one, while a destroyed copy is
    // overwritten. With three copies and index 1 busy, the new one goes in at 1, the busy one
    // moves to 2 and the pool holds four.
    if (g || size == 0)
        granadeObject.insert(granadeObject.begin() + currentGranade, copy);
    else
        granadeObject[static_cast<size_t>(currentGranade)] = copy;
    // Keeps the grown size, so a later CreatPool makes as many copies again.
    poolSize = static_cast<int>(granadeObject.size());
    return copy;
}

void BlockyGranadeLauncher::LaunchGranade() {
    if (granades > 0) {
        engine::Camera* cam = engine::Camera::main();
        // With no camera or no copy nothing is thrown, and neither the count nor the index
        // changes.
        engine::GameObject* g = cam ? NextGranade() : nullptr;
        if (!cam) missing.Error("BlockyGranadeLauncher: no main camera to throw from", this);
        if (g) {
            if (engine::AudioSource* source = audioSource.Alive()) {
                if (source->clip) source->Play();
            }
            engine::Transform* from = cam->transform();
            g->transform()->SetPosition(from->position());
            g->transform()->SetRotation(from->rotation());
            // The rotation has to be set first, because forward() is read from it; the grenade
            // then starts one unit in front of the camera.
            g->transform()->SetPosition(from->position() + g->transform()->forward());
            g->SetActive(true);
            auto* grenade = g->GetComponent<BlockyGranadeController>();
            if (engine::Rigidbody* body = g->GetComponent<engine::Rigidbody>()) {
                // A grenade that stopped on an enemy last time must fly again.
                body->SetIsKinematic(false);
                // Removes the speed left from the last throw, so the impulse alone sets the new
                // one.
                body->SetVelocity(engine::Vector3::zero());
                body->AddRelativeForce({0.0f, 0.0f, granadeForce}, engine::ForceMode::Impulse);
            }
            if (grenade) {
                // Read by the controller's next Update, which starts the fuse. Damage is switched
                // off until that fuse runs out.
                grenade->activate = true;
                grenade->activateDamage = false;
            } else {
                missing.Error("BlockyGranadeLauncher: the grenade template has no grenade component", this);
            }
            // Moves on after the size is final: index 2 of three copies wraps to 0, but goes to 3
            // if the pool has just grown to four.
            currentGranade = (currentGranade + 1) % static_cast<int>(granadeObject.size());
            --granades;
            ShowCount();
        }
    }
    engine::Analytics::CustomEvent("UseHandGranade");
}

void BlockyGranadeLauncher::AddGranades(int number) {
    granades += number;
    ShowCount();
}

}  // namespace game
