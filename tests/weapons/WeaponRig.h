#pragma once
// The player with a real weapon holder: templates of each kind of weapon, the holder's two sound
// sources, the HUD's ammunition text, bar, hit crosshair and earn-ammo button, and a connectivity
// probe.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "game/weapons/IConnectivity.h"
#include "game/weapons/IEarnAmmo.h"
#include "game/weapons/PlayerWeaponSettings.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "player/PlayerRig.h"

namespace testing_support {

/// The earn-ammo button: counts its rewards and refills the weapon it is told about.
class FakeEarnAmmo : public engine::MonoBehaviour, public game::IEarnAmmo {
    VANTREL_TYPE(FakeEarnAmmo, engine::MonoBehaviour)

    int rewards = 0;
    engine::Ref<game::PlayerWeapons> inventory;
    void RewardAmmo() override {
        ++rewards;
        if (game::PlayerWeapons* w = inventory.Alive())
            if (game::Weapon* active = w->activeWeapon.Alive()) active->ammo = active->bulletsPerClip;
    }
    engine::GameObject* ButtonObject() override { return gameObject(); }
};

class FakeProbe : public engine::MonoBehaviour, public game::IConnectivity {
    VANTREL_TYPE(FakeProbe, engine::MonoBehaviour)

    bool online = true;
    bool InternetAvailable() const override { return online; }

private:
    void Awake() override { game::IConnectivity::Offer(this); }
};

class WeaponFixture : public PlayerFixture {
protected:
    WeaponFixture() {
        auto& registry = engine::TypeRegistry::Instance();
        registry.Register<FakeEarnAmmo>();
        registry.Register<FakeProbe>();
    }

    /// An inactive weapon object that the holder copies at level start.
    game::Weapon* Template(const std::string& name, game::WeaponID id,
                           const std::function<void(game::Weapon&)>& setup = {}) {
        GameObject* g = Make("Template " + name);
        g->SetActive(false);
        auto* w = g->AddComponent<game::Weapon>();
        g->name = name;
        w->id = id;
        w->bulletsToReload = w->bulletsPerClip;
        w->bulletsLeft = w->bulletsPerClip;
        w->_values = {10, 0.1f, 100.0f, 60.0f};
        w->bulletMask = ~0;
        if (setup) setup(*w);
        templates.push_back(g);
        return w;
    }
    game::Weapon* Unarmed() {
        return Template("Unarmed", game::WeaponID::Unarmed, [](game::Weapon& w) {
            w.unarmed = true;
            w.startedWeapon = true;
            w.droppable = false;
            w.bulletsPerClip = w.bulletsToReload = w.bulletsLeft = w.ammo = 0;
        });
    }
    game::Weapon* Rifle(game::WeaponID id = game::WeaponID::M4) {
        return Template(std::string(engine::EnumToName(id)), id, [](game::Weapon& w) { w.startedWeapon = true; });
    }

    /// Builds the level and the player and hands the templates to a fresh holder; the weapons
    /// are created when it wakes.
    PlayerRig& Arm(bool keyboard = false) {
        Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        BuildPlayer({0, 0, 0}, keyboard);
        GameObject* holder = rig.weapons->gameObject();
        holder->SetActive(false);
        engine::Object::DestroyImmediate(rig.weapon->gameObject());
        engine::Object::DestroyImmediate(rig.weapons);
        rig.weapon = nullptr;
        for (int i = 0; i < 2; ++i) holder->AddComponent<engine::AudioSource>()->playOnAwake = false;
        settings = std::make_unique<game::PlayerWeaponSettings>();
        for (GameObject* t : templates) settings->weapons.push_back(t);
        auto* weapons = holder->AddComponent<game::PlayerWeapons>();
        weapons->settings = settings.get();
        weapons->playerObj = rig.player;
        weapons->cameraObj = rig.camera->gameObject();
        rig.weapons = weapons;
        earn = rig_detail::Child<FakeEarnAmmo>(rig.hud->gameObject(), "EarnAmmo");
        earn->inventory = weapons;
        rig.hud->earnAmmo = earn;
        probe = Make("InternetPing")->AddComponent<FakeProbe>();
        holder->SetActive(true);
        return rig;
    }
    /// Runs past the first 2 s of the level, when switches start to take their time.
    void PastStart() { RunUntil([] { return engine::Time::timeSinceLevelLoad() > 2.1f; }, 5.0f); }
    game::Weapon* Active() const { return rig.weapons->activeWeapon.Alive(); }
    /// Switches to the weapon with that id and waits until it is ready to fire.
    game::Weapon* Take(game::WeaponID id) {
        rig.weapons->SelectWeapon(id);
        RunUntil([&] { return Active() && Active()->id == id && !rig.weapons->switching; }, 3.0f);
        RunFor(0.7f);
        return Active();
    }
    int ActiveCount() const {
        int n = 0;
        for (const auto& w : rig.weapons->weapons)
            if (w.Alive() && w->gameObject()->activeSelf()) ++n;
        return n;
    }
    void HoldFire(bool down) { rig.fireButton->m_Status = down; }
    void TapReload() { rig.reloadButton->m_Status = true; }

    std::vector<GameObject*> templates;
    std::unique_ptr<game::PlayerWeaponSettings> settings;
    FakeEarnAmmo* earn = nullptr;
    FakeProbe* probe = nullptr;
};

}  // namespace testing_support
