#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/player/LogOnce.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace game {

class EnemyManager;
class FPSPlayer;

/// The HUD radar of mission and tutorial scenes: one blip per enemy of the level's container (and
/// per tank or helicopter under "NPCVehicles"), placed around the player in world metres, turned
/// with the player, pinned to the rim or hidden when out of range, and shown as an up or down
/// arrow when the target is far above or below. It configures itself 1 s after each scene load.
class NewRadarScript : public engine::MonoBehaviour {
    VANTREL_TYPE(NewRadarScript, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;
    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<engine::GameObject> vehicleManager;
    /// Range in world units, also the rim radius in radar units.
    int distance = 30;
    /// True: the radar turns with the player; false: the compass turns.
    bool mapRotation = true;
    /// Out-of-range targets stay pinned to the rim.
    bool shouldEdge = true;
    engine::Ref<engine::Sprite> navSprites;
    engine::Ref<engine::Image> navCompass;
    /// The radar disc; blips are its children.
    engine::Ref<engine::Image> navRadar;
    /// Seconds between height checks.
    float timeForChecking = 0.5f;
    /// Height difference (world units) that turns a blip into an arrow.
    float heightToCheck = 5.0f;
    engine::Color upArrowColor = engine::Color::white(), downArrowColor = engine::Color::white();
    engine::Ref<engine::Sprite> upArrow, downArrow;
    float arrowsSize = 1.0f;
    /// The level has tanks or helicopters to show.
    bool hasSpecialEnemy = false;
    engine::Color specialEnemyColor = engine::Color::red(), specialUpArrowColor = engine::Color::red(),
                  specialDownArrowColor = engine::Color::red();
    float specialArrowSize = 1.0f;
    std::vector<engine::Ref<engine::Transform>> vehicleChildren;
    std::vector<engine::Ref<engine::Transform>> vehicles;
    bool npcVehiclesExist = false;
    bool radarBufferTimeActivated = false;
    bool activeRadar = false;
    float checkHeightCounter = 0.0f;
    /// Seconds to wait after a scene load before configuring.
    float radarBufferTime = 1.0f;
    float startRadarTimeCounter = 0.0f;

    int Distance() const { return distance; }
    void Distance(int value) { distance = value; }

    void ConfigureTheRadar();
    /// Destroys every child of this object.
    void ClearRadar();
    void StartTheRadar();
    void DrawNav();
    void DrawSpecialNav();
    void CheckHeight();
    void UpdateNav();
    /// (x, z) of the position relative to the player, in world metres.
    engine::Vector2 GetNavPosition(const engine::Vector3& worldPosition) const;
    void OnLevelFinishedLoading(engine::Scene& scene, engine::LoadSceneMode mode);

    static void Describe(engine::TypeBuilder<NewRadarScript>& t);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Back to waiting out the buffer time.
    void Rest();
    void MakeBlip(engine::Transform* target, float scale, const engine::Color& tint, float arrowScale,
                  const engine::Color& arrowTint);
    /// Blips under the disc that are not being destroyed, taken before any of them changes.
    std::vector<engine::Transform*> Blips() const;
    float SquaredRange(const engine::Vector3& worldPosition) const;

    int sceneListener = 0;
    LogOnce missing;
};

}  // namespace game
