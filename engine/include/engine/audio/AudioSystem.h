#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Engine.h"

namespace engine {

class AudioSource;
class TypeRegistry;

/// One one-shot that was started: PlayOneShot on a source, or PlayClipAtPoint.
struct OneShotRecord {
    std::string clip;
    float volume = 1.0f;
    /// Where it sounded (the source's object position).
    Vector3 position;
    bool atPoint = false;
    /// Name of the object that played it.
    std::string source;
    /// Scaled time when it started.
    float time = 0.0f;
};

/// Advances every playing source once per frame (after the updates and routines) by scaled time,
/// and holds the listener's global volume and pause and the log of one-shots.
class AudioSystem : public EngineSystem {
public:
    static constexpr const char* Name = "audio";
    /// The log keeps the most recent ones only.
    static constexpr size_t kOneShotLogSize = 1024;

    /// The current engine's system, added on first use.
    static AudioSystem& Current();

    void Add(AudioSource* source);
    void Remove(AudioSource* source);

    float listenerVolume = 1.0f;
    bool listenerPaused = false;

    const std::deque<OneShotRecord>& OneShots() const { return oneShots; }
    void ClearOneShots() { oneShots.clear(); }
    void RecordOneShot(OneShotRecord record);

    void AfterUpdate(float dt) override;

private:
    std::vector<Ref<AudioSource>> sources;
    std::deque<OneShotRecord> oneShots;
};

/// Adds the audio system to the engine (it is also added on first use).
void InstallAudio(Engine& engine);
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
