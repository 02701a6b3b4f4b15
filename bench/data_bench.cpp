/*
 * Measures a bulk preferences save and the load of a large generated scene. Both scene benchmarks
 * get their file from GeneratedScenePath, so the parse-only time can be set directly against the
 * full load. Setup such as key names, type registration and file generation stays outside the
 * timed loops. The Bench behaviours exist only to give the loader fields and references to fill.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Preferences

// The game's bulk save: many keys changed, then one Save (one transaction, synced to disk).
void BM_PrefsSaveBatch(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "vantrel-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer. The new
    // folder keeps the run away from existing preferences.
    std::string folder = mkdtemp(pattern.data());
    {
        // The enclosing block ends the store variable's life before the folder is removed.
        auto store = engine::PrefsStore::Open(folder);
        const int count = static_cast<int>(state.range(0));
        std::vector<std::string> keys;
        keys.reserve(static_cast<size_t>(count));
        // Built ahead of the loop, so making strings is not part of the measured save.
        for (int i = 0; i < count; ++i) keys.push_back(std::string("WeaponWon").append(std::to_string(i)));
        int generation = 0;
        for (auto _ : state) {
            ++generation;  // new values each time, or Save would have nothing to write
            // Every key changes by one each pass: key 5 gets 6, then 7, then 8.
            for (int i = 0; i < count; ++i) store->SetInt(keys[i], generation + i);
            if (!store->Save()) state.SkipWithError("Save failed");
        }
        // An item is one key, so the reported rate is keys per second, not saves.
        state.SetItemsProcessed(state.iterations() * count);
    }
    std::error_code ec;
    // The error_code overload reports a failed cleanup through ec instead of throwing.
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_PrefsSaveBatch)->Arg(1000)->Unit(benchmark::kMillisecond);

// Scenes

class BenchMover : public engine::MonoBehaviour {
    VANTREL_TYPE(BenchMover, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<BenchMover>& b) {
        b.Field("speed", &BenchMover::speed).Field("direction", &BenchMover::direction);
    }
    float speed = 1;
    engine::Vector3 direction;
};

// The generated file sets health and label but not maxHealth.
class BenchHealth : public engine::MonoBehaviour {
    VANTREL_TYPE(BenchHealth, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<BenchHealth>& b) {
        b.Field("health", &BenchHealth::health).Field("maxHealth", &BenchHealth::maxHealth).Field("label", &BenchHealth::label);
    }
    int health = 100;
    int maxHealth = 100;
    std::string label;
};

// Holds both kinds of reference the file contains: an object named by id, and a component named by
// id and type.
class BenchLink : public engine::MonoBehaviour {
    VANTREL_TYPE(BenchLink, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<BenchLink>& b) {
        b.Field("target", &BenchLink::target).Field("health", &BenchLink::health);
    }
    engine::Ref<engine::GameObject> target;
    engine::Ref<BenchHealth> health;
};

// A level-sized scene: groups of ten under a root, three behaviours per object, references between them.
std::string GeneratedScenePath(int count) {
    namespace fs = std::filesystem;
    // Static, so the folder is made once per process and shared by the scene benchmarks.
    static std::string folder;
    if (folder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "vantrel-bench-scene-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    std::string path = folder + "/Generated" + std::to_string(count) + ".json";
    // The count is part of the name, so whichever benchmark asks first writes the file and the
    // other reuses it.
    if (fs::exists(path)) return path;
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // Ids start at 1, one above the index.
        int id = i + 1;
        nlohmann::json o = {{"id", id}, {"name", "Object " + std::to_string(i)}, {"tag", i % 7 ? "Untagged" : "Enemy"},
                            {"layer", i % 32}, {"position", {i * 0.5, 0, -i * 0.25}}, {"rotation", {0, i % 360, 0}}};
        // Objects whose index is a multiple of ten have no parent; the next nine hang under them.
        // Index 13 has id 14, and 14 - 3 = 11 is the id of index 10. A parent is therefore listed
        // before its children.
        if (i % 10) o["parent"] = id - i % 10;
        // Links point one object back; the first has none before it and points to itself.
        int previous = i ? id - 1 : id;
        o["components"] = {
            {{"type", "BenchMover"}, {"fields", {{"speed", 1.5 + i % 5}, {"direction", {0, 0, 1}}}}},
            {{"type", "BenchHealth"}, {"fields", {{"health", 50 + i % 50}, {"label", "unit"}}}},
            {{"type", "BenchLink"},
             {"fields", {{"target", {{"id", previous}}}, {"health", {{"id", previous}, {"type", "BenchHealth"}}}}}}};
        objects.push_back(std::move(o));
    }
    engine::Files::WriteAllText(path, nlohmann::json{{"objects", objects}}.dump(1));
    return path;
}

void BM_SceneLoad(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto& registry = engine::TypeRegistry::Instance();
    // The scene file names its behaviours by type, so the types are registered before any load.
    engine::RegisterEngineTypes(registry);
    registry.Register<BenchMover>();
    registry.Register<BenchHealth>();
    registry.Register<BenchLink>();
    std::string path = GeneratedScenePath(static_cast<int>(state.range(0)));
    engine::Engine engine;
    for (auto _ : state) {
        engine::Scene& scene = engine.CreateScene("Generated");
        if (!engine::SceneLoader::LoadFile(path, scene)) state.SkipWithError("load failed");
        // Unloading is kept out of the timing, which covers creating the scene and loading the
        // file.
        state.PauseTiming();
        engine.UnloadScene(scene);
        state.ResumeTiming();
    }
    // Items are scene objects, counted the same way in the parse benchmark so the two rates
    // compare.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneLoad)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor for the load: reading the same file into a JSON value and nothing else.
void BM_SceneJsonParse(benchmark::State& state) {
    std::string path = GeneratedScenePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text;
        engine::Files::ReadAllText(path, text);
        // The two flags let bad JSON throw and make the parser skip comments.
        auto doc = nlohmann::json::parse(text, nullptr, true, true);  // as the loader parses
        // Keeps the compiler from dropping the parse, since nothing else reads the result.
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneJsonParse)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
