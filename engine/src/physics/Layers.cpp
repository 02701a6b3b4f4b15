/*
 * Holds the names of the 32 layers and the matrix of which layers collide, read from a JSON
 * settings file on first use. Load starts from built-in names with every pair colliding, then lets
 * the file replace the names and switch off pairs. Whatever is malformed is logged and skipped, so
 * a usable table always results. The name lookups and the default collision matrix all read that
 * one cached table.
 */
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/resources/Files.h"
#include "physics/PhysicsSettings.h"

namespace engine {

namespace {

// Bit b of matrix[a] is set when layers a and b collide. An empty name marks an unnamed layer.
struct LayerTable {
    std::array<std::string, 32> names;
    std::array<uint32_t, 32> matrix;
};

// The same names as the settings asset, for a build that runs without its assets folder.
LayerTable BuiltIn() {
    LayerTable t;
    const std::pair<int, const char*> named[] = {
        {0, "Default"},       {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},
        {5, "UI"},            {9, "AppleTargets"},  {11, "Player"},        {13, "NPCs"},
        {14, "Static"},       {15, "Platforms"},    {18, "WaterIgnore"},   {19, "Breakables"},
        {20, "PlayerLean"},   {29, "EnemyHead"},    {30, "PlayerShootables"}, {31, "Pickups"}};
    for (auto& [i, n] : named) t.names[static_cast<size_t>(i)] = n;
    t.matrix.fill(0xFFFFFFFFu);
    return t;
}

// Accepts a layer number or a name and returns -1 for anything else. Numbers work for unnamed
// layers too; for a repeated name the lowest layer wins.
int LayerOf(const LayerTable& t, const nlohmann::json& j) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        return v >= 0 && v < 32 ? v : -1;
    }
    if (j.is_string())
        for (int i = 0; i < 32; ++i)
            if (!t.names[static_cast<size_t>(i)].empty() && t.names[static_cast<size_t>(i)] == j.get<std::string>())
                return i;
    return -1;
}

// Clears the bit in both rows so the matrix stays symmetric. For layers 2 and 5, row 2 loses 0x20
// and row 5 loses 0x04.
void Ignore(LayerTable& t, int a, int b) {
    t.matrix[static_cast<size_t>(a)] &= ~(1u << b);
    t.matrix[static_cast<size_t>(b)] &= ~(1u << a);
}

LayerTable Load() {
    LayerTable t = BuiltIn();
    std::string path = Files::Combine(Files::DataPath(), "resources/LayerSettings.json");
    std::string text;
    if (!Files::Exists(path) || !Files::ReadAllText(path, text)) {
        Log::Error("Layer settings '" + path + "' could not be read; using the built-in layer names");
        return t;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is checked next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Layer settings '" + path + "' is not a JSON object; using the built-in layer names");
        return t;
    }
    if (j.contains("layers")) {
        const auto& layers = j["layers"];
        if (!layers.is_object()) {
            Log::Error("Layer settings '" + path + "': \"layers\" must map layer numbers to names");
        } else {
            // The file's names replace the built-in set as a whole. This has to happen before the
            // ignored pairs are read, because those may refer to layers by the new names.
            t.names = {};
            for (auto& [key, value] : layers.items()) {
                int index = -1;
                try {
                    size_t used = 0;
                    index = std::stoi(key, &used);
                    // stoi stops at the first non-digit, so "12abc" would pass as 12; comparing
                    // the length used rejects it.
                    if (used != key.size()) index = -1;
                } catch (const std::exception&) {
                    // stoi throws on text without a number or out of int range; both end up as a
                    // bad index.
                    index = -1;
                }
                if (index < 0 || index > 31 || !value.is_string()) {
                    Log::Error("Layer settings '" + path + "': layer \"" + key + "\" needs a number 0-31 and a name");
                    continue;
                }
                t.names[static_cast<size_t>(index)] = value.get<std::string>();
            }
        }
    }
    if (j.contains("ignoreCollisions")) {
        const auto& pairs = j["ignoreCollisions"];
        if (!pairs.is_array()) {
            Log::Error("Layer settings '" + path + "': \"ignoreCollisions\" must be a list of layer pairs");
        } else {
            for (const auto& p : pairs) {
                // Anything but a two-element array yields -1 and is reported below with the bad
                // layer names.
                int a = p.is_array() && p.size() == 2 ? LayerOf(t, p[0]) : -1;
                int b = p.is_array() && p.size() == 2 ? LayerOf(t, p[1]) : -1;
                if (a < 0 || b < 0) {
                    Log::Error("Layer settings '" + path + "': ignored pair " + p.dump() + " names no two layers");
                    continue;
                }
                Ignore(t, a, b);
            }
        }
    }
    return t;
}

const LayerTable& Table() {
    // Read-only project settings, loaded once.
    static const LayerTable table = Load();
    return table;
}

}  // namespace

std::array<uint32_t, 32> DefaultCollisionMatrix() { return Table().matrix; }

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const LayerTable& t = Table();
    for (int i = 0; i < 32; ++i)
        if (t.names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Table().names[static_cast<size_t>(layer)];
}

// Unknown or null names are logged and left out, and the rest still count. With the built-in
// names, "Default" and "Water" are layers 0 and 4, giving 1 | 16 = 17.
LayerMask LayerMask::GetMask(std::initializer_list<const char*> names) {
    unsigned mask = 0;
    for (const char* n : names) {
        int layer = n ? NameToLayer(n) : -1;
        if (layer < 0) {
            Log::Error(std::string("LayerMask.GetMask: there is no layer named \"") + (n ? n : "") + "\"");
            continue;
        }
        // The mask is built unsigned because layer 31 uses the top bit, which is the sign bit of
        // the int stored at the end.
        mask |= 1u << layer;
    }
    return LayerMask(static_cast<int>(mask));
}

}  // namespace engine
