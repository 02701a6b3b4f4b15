/*
 * Fetches the balance settings, keeps them in a cache file and reads them into per-level
 * percentages, from which the getters answer for the open scene. Awake works out the address and
 * the cache path that the download needs, so it has to run before LoadBalanceSettings::Start. The
 * reply handler chooses a text, which UseNewSettings or UseCurrentSettings leaves in jsonToRead;
 * the fields change only when ParseJson follows. JSON names reach a field through FieldOf and
 * scenes through ForScene, and both end in Slot and its member table.
 */
#include "game/flow/BalanceCentral.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Application.h"
#include "engine/system/DateTime.h"
#include "engine/web/WebRequest.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UrlEscape.h"

namespace game {

namespace {
constexpr int kLevels = 6;
constexpr int kKinds = 6;
// The order is shared: the macro rows of kMembers, the names in Describe and the numbers the
// getters pass to ForScene must follow it, or a value lands in another kind's field.
constexpr const char* kKindNames[kKinds] = {"NUMBEROFCLIPS", "AMMODROPS",   "AIDAMAGE",
                                            "AIHEALTHPOINTS", "HEALTHPACKS", "PLAYERSPEED"};

std::string Upper(std::string_view text) {
    std::string out(text);
    // The cast matters: toupper is undefined for a negative char, which a non-ASCII byte can be.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

/// A member's value in its text form: a string as written, anything else as JSON.
std::string TextOf(const nlohmann::ordered_json& value) {
    // Lets a number be written as 10 or "10"; true or null turns into a word that ParseNumber then
    // rejects.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The whole text as a number in the C locale, whatever the device's language.
template <typename T>
bool ParseNumber(std::string text, T& out) {
    // from_chars takes neither leading blanks nor a plus sign, so both are removed first. A text
    // of blanks only becomes empty and fails.
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must use up the whole text: "12abc" stops at the a and is refused, as is "3.5"
    // for an integer.
    return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

std::string BalanceCentral::bundleId() { return engine::Application::identifier(); }

std::string BalanceCentral::TimeStamp() {
    std::string stamp = engine::DateTime::Now().ToString();
    for (const char* drop : {"/", ":", " ", "PM"})
        for (size_t at; (at = stamp.find(drop)) != std::string::npos;) stamp.erase(at, std::string_view(drop).size());
    return stamp;
}

void BalanceCentral::Awake() {
    // Only the first copy is offered as the settings source; a later one removes its object,
    // though the rest of Awake still runs for it.
    if (!instance) {
        instance = engine::Ref<BalanceCentral>(this);
        IBalanceSettings::Offer(this);
    } else
        engine::Object::Destroy(gameObject());
    engine::Log::Info("Balance Settings package name: " + bundleId(), this);
    dynamicBalanceURL = balanceHost + "/DynamicVariables/" + UrlEscape(bundleId()) +
                        "/balance-settings.json?q=" + UrlEscape(TimeStamp());
    engine::Log::Info("Balance Settings URL: " + dynamicBalanceURL, this);
    dataPath = engine::Files::PersistentDataPath() + "/" + balanceSettingsFileName + ".json";
    engine::Log::Info("PATH " + dataPath, this);
}

void BalanceCentral::Start() {
    // A later copy is not kept across scenes, since its object is on its way out.
    if (instance.get() == this) engine::Object::DontDestroyOnLoad(gameObject());
}

void BalanceCentral::UseNewSettings(const std::string& jsonText) {
    // Kept in memory before the write, so a failed write costs only the cache and this run still
    // has the new settings.
    jsonToRead = jsonText;
    if (!engine::Files::WriteAllText(dataPath, jsonText))
        engine::Log::Error("BalanceCentral: cannot write the cache " + dataPath, this);
}

bool BalanceCentral::IsSettingsObject(const std::string& text) {
    // With exceptions switched off, bad JSON comes back as a discarded value. A valid array or a
    // bare number parses but is still refused, because ParseJson needs named members.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_object();
}

void BalanceCentral::UseCurrentSettings() {
    std::string cached;
    if (engine::Files::Exists(dataPath) && engine::Files::ReadAllText(dataPath, cached)) {
        if (IsSettingsObject(cached)) {
            jsonToRead = cached;
            return;
        }
        engine::Log::Error("BalanceCentral: the cache " + dataPath + " is not a settings object; using the built-in copy",
                           this);
    }
    engine::TextAsset* builtIn = engine::Resources::LoadText(balanceSettingsFileName);
    if (!builtIn) {
        engine::Log::Error("BalanceCentral: no built-in resource DynamicBalanceSettings; the scene's values stand", this);
        // An empty text makes ParseJson fail before it touches a field, which is how the scene's
        // values stay.
        jsonToRead.clear();
        return;
    }
    jsonToRead = builtIn->text;
}

float* BalanceCentral::FieldOf(std::string_view upperName) {
    // Builds each of the 36 names and compares: "LEVEL3_AIDAMAGE" matches level 3, kind 2. An
    // unknown name gives nullptr, and ParseJson passes over it without an error.
    for (int level = 1; level <= kLevels; ++level)
        for (int kind = 0; kind < kKinds; ++kind)
            if (upperName == "LEVEL" + std::to_string(level) + "_" + kKindNames[kind]) return Slot(level, kind);
    return nullptr;
}

bool BalanceCentral::ParseJson() {
    // The ordered form keeps the members as written in the text, so "reading stops there" means
    // the place in the document and not in the alphabet.
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(jsonToRead, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        engine::Log::Error("BalanceCentral: the balance settings are not a JSON object; nothing read", this);
        return false;
    }
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        std::string name = Upper(it.key());
        bool ok = true;
        if (name == "OTHERS_INVULNERABILITYDURATION") {
            ok = ParseNumber(TextOf(it.value()), others_invulnerabilityDuration);
        } else if (float* field = FieldOf(name)) {
            // Parsed into a local first, so a bad value leaves the level's field as it was.
            float value = 0;
            ok = ParseNumber(TextOf(it.value()), value);
            if (ok) *field = value;
        }
        if (!ok) {
            engine::Log::Error("BalanceCentral: " + it.key() + " is not a number; reading stops there", this);
            return false;
        }
    }
    return true;
}

using Member = float BalanceCentral::*;
// One table row per level; the level number is pasted into the member names, so a renamed field
// breaks the build here.
#define VANTREL_BALANCE_LEVEL(n)                                                                        \
    {&BalanceCentral::level##n##_numberOfClips, &BalanceCentral::level##n##_ammoDrops,                 \
     &BalanceCentral::level##n##_aiDamage, &BalanceCentral::level##n##_aiHealthPoints,                \
     &BalanceCentral::level##n##_healthPacks, &BalanceCentral::level##n##_playerSpeed}
static const Member kMembers[kLevels][kKinds] = {VANTREL_BALANCE_LEVEL(1), VANTREL_BALANCE_LEVEL(2),
                                                 VANTREL_BALANCE_LEVEL(3), VANTREL_BALANCE_LEVEL(4),
                                                 VANTREL_BALANCE_LEVEL(5), VANTREL_BALANCE_LEVEL(6)};
#undef VANTREL_BALANCE_LEVEL

// Level counts from 1 and kind from 0, so level 2, kind 1 is kMembers[1][1]. Nothing checks the
// range; callers must stay within 1 to 6 and 0 to 5.
float* BalanceCentral::Slot(int level, int kind) { return &(this->*kMembers[level - 1][kind]); }

const float* BalanceCentral::Slot(int level, int kind) const { return &(this->*kMembers[level - 1][kind]); }

float BalanceCentral::ForScene(int kind) const {
    std::string name = SceneManagement::Name();
    for (int level = 1; level <= kLevels; ++level)
        if (name == "Level" + std::to_string(level)) return *Slot(level, kind);
    return 0.0f;
}

void BalanceCentral::Describe(engine::TypeBuilder<BalanceCentral>& t) {
    t.Field("balanceHost", &BalanceCentral::balanceHost)
        .Field("others_invulnerabilityDuration", &BalanceCentral::others_invulnerabilityDuration);
    static const char* const kinds[kKinds] = {"numberOfClips", "ammoDrops", "aiDamage",
                                              "aiHealthPoints", "healthPacks", "playerSpeed"};
    // Registers the fields under their mixed-case names, such as "level2_ammoDrops"; the
    // upper-case forms serve only the JSON lookup.
    for (int level = 1; level <= kLevels; ++level)
        for (int kind = 0; kind < kKinds; ++kind)
            t.Field("level" + std::to_string(level) + "_" + kinds[kind], kMembers[level - 1][kind]);
}

void LoadBalanceSettings::Start() {
    BalanceCentral* central = BalanceCentral::instance.Alive();
    if (!central) {
        engine::Log::Error("LoadBalanceSettings: no BalanceCentral to fill", this);
        return;
    }
    engine::Log::Info("Dynamic Balance URL: " + central->DynamicBalanceURL(), this);
    engine::Log::Info("<color=blue><b>waiting for response...</b></color>", this);
    auto request = engine::WebRequest::Get(central->DynamicBalanceURL());
    request->SetTimeout(timeout);
    // The reply comes later, when the settings object may be gone, so the handler holds a Ref and
    // asks again whether it is alive.
    engine::Ref<BalanceCentral> target = central;
    request->Send(this, [this, target](engine::WebRequest& reply) {
        BalanceCentral* settings = target.Alive();
        if (!settings) return;
        engine::Log::Info("<color=blue><b>JSON downloaded...</b></color>", this);
        // Only a whole, successful reply that is a settings object replaces the cache: an error
        // page, a captive portal or a cut-off body would otherwise overwrite good settings.
        const std::string& text = reply.result() == engine::WebResult::Success ? reply.text() : std::string();
        if (!text.empty() && BalanceCentral::IsSettingsObject(text)) {
            settings->UseNewSettings(text);
            engine::Log::Info("Dynamic Balance text: " + text, this);
        } else {
            if (!text.empty()) engine::Log::Warning("LoadBalanceSettings: the reply is not a settings object; ignored", this);
            settings->UseCurrentSettings();
            engine::Log::Info("Dynamic Balance text equals zero", this);
        }
        // Runs after both branches, since either one only chooses the text.
        settings->ParseJson();
        done = true;
    });
}

}  // namespace game
