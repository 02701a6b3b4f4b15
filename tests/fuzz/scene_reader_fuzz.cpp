// Feeds arbitrary bytes to the scene reader as a scene file. Whatever it gets, it must log and refuse
// or build a scene; a load that succeeds is woken, run for a frame and unloaded again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EventList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace fuzz {
// Has a named namespace so that the name table below can refer to it from global scope. The
// numbers in that table must match the enumerators: Idle 0, Patrol 1, Chase 2.
enum class FuzzMode { Idle, Patrol, Chase };
}  // namespace fuzz
VANTREL_ENUM_NAMES(fuzz::FuzzMode, {0, "Idle"}, {1, "Patrol"}, {2, "Chase"})

namespace {

using fuzz::FuzzMode;

// One field of each kind the codecs read.
class FuzzBehaviour : public engine::MonoBehaviour {
    VANTREL_TYPE(FuzzBehaviour, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<FuzzBehaviour>& b) {
        // The reader reaches a field only through this description, so a new field needs an entry
        // here to be fuzzed. Ping is listed so that an event in the input can name it as its
        // target.
        b.Field("count", &FuzzBehaviour::count)
            .Field("speed", &FuzzBehaviour::speed)
            .Field("flag", &FuzzBehaviour::flag)
            .Field("label", &FuzzBehaviour::label)
            .Field("offset", &FuzzBehaviour::offset)
            .Field("turn", &FuzzBehaviour::turn)
            .Field("tint", &FuzzBehaviour::tint)
            .Field("mask", &FuzzBehaviour::mask)
            .Field("mode", &FuzzBehaviour::mode)
            .Field("target", &FuzzBehaviour::target)
            .Field("peer", &FuzzBehaviour::peer)
            .Field("anchor", &FuzzBehaviour::anchor)
            .Field("targets", &FuzzBehaviour::targets)
            .Field("values", &FuzzBehaviour::values)
            .Field("onHit", &FuzzBehaviour::onHit)
            .Method("Ping", &FuzzBehaviour::Ping);
    }
    int count = 0;
    float speed = 1;
    bool flag = false;
    std::string label;
    engine::Vector3 offset;
    engine::Quaternion turn;
    engine::Color tint;
    engine::LayerMask mask;
    FuzzMode mode = FuzzMode::Idle;
    // Three kinds of reference: an object, a component of this same type, which may be itself, and
    // a built-in component.
    engine::Ref<engine::GameObject> target;
    engine::Ref<FuzzBehaviour> peer;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<engine::Object>> targets;
    std::vector<int> values;
    engine::EventList onHit;
    void Ping() { ++count; }

private:
    // Fires whatever the input bound to onHit, so the one frame also runs calls that were read
    // from the file.
    void Update() override { onHit.Invoke(); }
};

// The engine is built on the first call and shared by all inputs after it. Types are registered
// before it is created, and log echo is off because refused inputs would flood the output.
engine::Engine& FuzzEngine() {
    static std::unique_ptr<engine::Engine> instance = [] {
        engine::Log::SetEcho(false);
        engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
        engine::RegisterEngineTypes(registry);
        registry.Register<FuzzBehaviour>();
        return std::make_unique<engine::Engine>();
    }();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = FuzzEngine();
    engine::Scene& scene = engine.CreateScene("Fuzz");
    // A view without a copy: the bytes have no closing zero, so the reader must go by the length,
    // which may be 0.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::SceneLoader::LoadText(text, "fuzz.json", scene)) engine.Step(0.02f);
    // Outside the condition on purpose: a refused input may leave a half-built scene, and without
    // this scenes would pile up in the shared engine.
    engine.UnloadScene(scene);
    return 0;
}
