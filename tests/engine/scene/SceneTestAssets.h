/*
 * Gives each scene test an engine with its own temporary assets folder, plus reflected types to
 * put into scenes and assets. The fixture registers the types and empties the shared call list,
 * while its AssetsFolder member points VANTREL_ASSETS at the folder until the test ends. Tests
 * write JSON through that member, load it, and then read the probes' calls or the collected error
 * text.
 */
#pragma once
// Test-only assets folder and component types shared by the scene, template and resource tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "support/EngineFixture.h"

namespace scene_test {

/// What the probes saw, in order ("Awake:Name", "Start:Name", "OnDestroy:Name").
inline std::vector<std::string>& Calls() {
    // Being local to an inline function, the list is one object for the whole program, whichever
    // source file appends to it. It outlives a single test, which is why the fixture clears it.
    static std::vector<std::string> calls;
    return calls;
}

// Appends to the shared list from its lifecycle callbacks, so a test can compare the exact order
// across several objects. The name is read at the time of the call, so a renamed object shows its
// new name.
class SceneProbe : public engine::MonoBehaviour {
    VANTREL_TYPE(SceneProbe, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<SceneProbe>& b) { b.Field("label", &SceneProbe::label); }
    std::string label = "probe";

private:
    void Awake() override { Calls().push_back("Awake:" + GetName()); }
    void Start() override { Calls().push_back("Start:" + GetName()); }
    void OnDestroy() override { Calls().push_back("OnDestroy:" + GetName()); }
};

// Has no fields or callbacks of its own: it logs the same lines as its base and differs only in
// its registered type.
class LoudSceneProbe : public SceneProbe {
    VANTREL_TYPE(LoudSceneProbe, SceneProbe)
};

// Covers plain values, a vector, references to an object, to a component and to a transform, and a
// list of references. The value defaults are not zero, so a field left out of the data can be told
// from one written as zero.
class SceneUnit : public engine::MonoBehaviour {
    VANTREL_TYPE(SceneUnit, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<SceneUnit>& b) {
        b.Field("health", &SceneUnit::health)
            .Field("speed", &SceneUnit::speed)
            .Field("label", &SceneUnit::label)
            .Field("offset", &SceneUnit::offset)
            .Field("target", &SceneUnit::target)
            .Field("buddy", &SceneUnit::buddy)
            .Field("anchor", &SceneUnit::anchor)
            .Field("spawn", &SceneUnit::spawn)
            .Field("path", &SceneUnit::path);
    }
    int health = 100;
    float speed = 2.5f;
    std::string label = "unset";
    engine::Vector3 offset{1, 2, 3};
    engine::Ref<engine::GameObject> target;
    engine::Ref<SceneUnit> buddy;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<engine::GameObject> spawn;
    std::vector<engine::Ref<engine::GameObject>> path;
};

// The asset counterpart of SceneUnit: it can refer to a scene object type and, through next, to
// another asset of its own type, so assets can form a chain.
class SceneTestSettings : public engine::ScriptableObject {
    VANTREL_TYPE(SceneTestSettings, engine::ScriptableObject)
    static void Describe(engine::TypeBuilder<SceneTestSettings>& b) {
        b.Field("lives", &SceneTestSettings::lives)
            .Field("gravity", &SceneTestSettings::gravity)
            .Field("title", &SceneTestSettings::title)
            .Field("pickup", &SceneTestSettings::pickup)
            .Field("next", &SceneTestSettings::next);
    }
    int lives = 3;
    float gravity = -9.81f;
    std::string title = "untitled";
    engine::Ref<engine::GameObject> pickup;
    engine::Ref<SceneTestSettings> next;
};

// Runs for each test through the fixture constructor, against a registry shared by the whole
// process, so the same types are registered again and again. The base SceneProbe goes in before
// LoudSceneProbe.
inline void RegisterTestTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<SceneProbe>();
    r.Register<LoudSceneProbe>();
    r.Register<SceneUnit>();
    r.Register<SceneTestSettings>();
}

/// A temporary assets folder that the engine finds through VANTREL_ASSETS while the test runs.
class AssetsFolder {
public:
    AssetsFolder() {
        // Copies the old value at once, because the pointer from getenv may not survive the setenv
        // that follows.
        if (const char* v = std::getenv("VANTREL_ASSETS")) previous = v;
        setenv("VANTREL_ASSETS", folder.path().c_str(), 1);
        for (const char* sub : {"scenes", "prefabs", "resources"})
            std::filesystem::create_directories(std::filesystem::path(folder.path()) / sub);
    }
    // The destructor body runs before the members are destroyed, so the variable stops pointing at
    // the folder before the folder object goes away.
    ~AssetsFolder() {
        if (previous)
            setenv("VANTREL_ASSETS", previous->c_str(), 1);
        else
            unsetenv("VANTREL_ASSETS");
    }
    /// Writes <assets>/<relative>, making folders as needed.
    void Write(const std::string& relative, const std::string& text) const {
        auto path = std::filesystem::path(folder.path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is in the file when
        // Write returns. An existing file is replaced, which lets a test change a scene it has
        // already loaded.
        std::ofstream(path) << text;
    }
    std::string Path(const std::string& relative) const { return folder.path() + "/" + relative; }
    void Scene(const std::string& name, const std::string& text) const {
        Write("scenes/" + name + ".json", text);
    }
    // Names A and B give {"scenes": ["A", "B"]}, and an empty list gives an empty array. The names
    // are not escaped, so they must not contain quotes or backslashes.
    void BuildList(const std::vector<std::string>& names) const {
        std::string text = "{\"scenes\": [";
        for (size_t i = 0; i < names.size(); ++i) text += (i ? ", \"" : "\"") + names[i] + "\"";
        Write("scenes/build.json", text + "]}");
    }

private:
    testing_support::TempFolder folder;
    // No value means that the variable was not set before, which is different from being set to an
    // empty string.
    std::optional<std::string> previous;
};

/// An engine with the test types registered and an empty assets folder of its own.
class SceneFixture : public testing_support::EngineFixture {
protected:
    // The EngineFixture base is built before the assets member, so VANTREL_ASSETS does not yet
    // point at this folder while the base constructor runs. Whatever reads the folder has to be
    // started later, from a derived constructor or the test.
    SceneFixture() {
        RegisterTestTypes();
        Calls().clear();
    }
    int Errors() const { return log->Count(engine::LogLevel::Error); }
    // Joins the error entries, one per line, and is empty when there were none. Tests stream it
    // into their assertions so that a failed load shows its reason.
    std::string ErrorText() const {
        std::string all;
        for (auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) all += e.text + "\n";
        return all;
    }

    AssetsFolder assets;
};

}  // namespace scene_test
