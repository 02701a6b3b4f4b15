/*
 * Reads, checks and holds the developer settings. FromEnvironment turns the variables into a
 * DevToolsSettings by way of CleanServerAddress and ParseFormFields, which both return empty for
 * bad input, and empty is what switches a feature off. One process-wide slot holds the result:
 * Current fills it when empty, Use overwrites it and Reset empties it.
 */
#include "game/devtools/DevToolsSettings.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"

namespace game {

namespace {

std::optional<DevToolsSettings>& Slot() {
    static std::optional<DevToolsSettings> settings;
    return settings;
}

// An unset variable reads as empty; building a std::string from the null pointer would be
// undefined.
std::string Environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// `prefix` must be given in lower case, since just `text` is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string DevToolsSettings::LogScript(std::string_view script) const {
    if (!remoteLogOn()) return {};
    return logServer + "/Zelvix/PlayerAI/" + std::string(script);
}

// A plain prefix test is not enough: with base "a/b", "a/b/c" and "a/b?x" pass, but "a/bc" fails
// on its next character. An empty base matches nothing.
bool DevToolsSettings::Within(std::string_view url, std::string_view base) {
    if (base.empty() || url.size() < base.size() || url.substr(0, base.size()) != base) return false;
    if (url.size() == base.size()) return true;
    const char next = url[base.size()];
    return next == '/' || next == '?';
}

std::string DevToolsSettings::CleanServerAddress(std::string_view text) {
    std::string_view rest;
    if (StartsWithNoCase(text, "http://"))
        rest = text.substr(7);
    else if (StartsWithNoCase(text, "https://"))
        rest = text.substr(8);
    else
        return {};
    if (rest.empty() || rest.front() == '/') return {};
    // Unsigned bytes keep values above 0x7f from comparing as negative and being taken for control
    // characters.
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f || c == '?' || c == '#' || c == '\\') return {};
    std::string out(text);
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

std::vector<std::string> DevToolsSettings::ParseFormFields(std::string_view text) {
    std::vector<std::string> fields;
    size_t start = 0;
    // `<=` gives a trailing comma one more pass with an empty part, so a list ending in a comma is
    // rejected whole.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (part.empty() || part.size() > 20) return {};
        for (char c : part)
            if (c < '0' || c > '9') return {};
        fields.emplace_back(part);
        start = comma + 1;
    }
    if (static_cast<int>(fields.size()) != kFormFields) return {};
    return fields;
}

DevToolsSettings DevToolsSettings::FromEnvironment() {
    DevToolsSettings s;
    if (const std::string log = Environment("VANTREL_DEVLOG_URL"); !log.empty()) {
        s.logServer = CleanServerAddress(log);
        if (s.logServer.empty())
            engine::Log::Error("VANTREL_DEVLOG_URL is not an http(s) server address; the test bot's remote log stays off");
    }
    const std::string form = Environment("VANTREL_PLAYTEST_FORM_URL");
    const std::string fields = Environment("VANTREL_PLAYTEST_FIELDS");
    if (!form.empty()) {
        s.formAddress = CleanServerAddress(form);
        s.formFields = ParseFormFields(fields);
        // At most one error is logged here: a bad address hides a bad list. With a good address
        // and a bad list the address stays set, and formOn() is still false.
        if (s.formAddress.empty())
            engine::Log::Error("VANTREL_PLAYTEST_FORM_URL is not an http(s) address; playtest posts stay off");
        else if (s.formFields.empty())
            engine::Log::Error("VANTREL_PLAYTEST_FIELDS must list 26 numeric question identifiers; playtest posts stay off");
    }
    return s;
}

// The reference points into the slot, so do not keep it across Use() or Reset().
const DevToolsSettings& DevToolsSettings::Current() {
    auto& slot = Slot();
    if (!slot) slot = FromEnvironment();
    return *slot;
}

void DevToolsSettings::Use(DevToolsSettings settings) { Slot() = std::move(settings); }

void DevToolsSettings::Reset() { Slot().reset(); }

}  // namespace game
