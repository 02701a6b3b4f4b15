#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace game {

class EnemyCounter;

/// The level-6 transition video: the level end shows its object, the HUD hides, the clip plays
/// and at its end the result sequence starts and the object hides again.
class CinematicManager : public engine::MonoBehaviour {
    VANTREL_TYPE(CinematicManager, engine::MonoBehaviour)

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::VideoClip> clip;
    /// The clip's resource name, loaded when no clip is set (scenes name the video this way).
    std::string clipResource;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<EnemyCounter> enemyCounter;

    void EndReached(engine::VideoPlayer* source);

    static void Describe(engine::TypeBuilder<CinematicManager>& t);

private:
    void OnEnable() override;
    void Start() override;
    bool ended = false;
};

}  // namespace game
