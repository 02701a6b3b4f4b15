#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The developer settings that switch the test bot's reporting and the playtest posts on. All of it
/// is off unless the environment names a server: a default run contacts nobody and writes no
/// developer files. No host is built in.
///
///   VANTREL_DEVLOG_URL        the developer log server, "http://host:port" (scripts under
///                             "/Zelvix/PlayerAI/" on it)
///   VANTREL_PLAYTEST_FORM_URL the playtest web form's response address
///   VANTREL_PLAYTEST_FIELDS   the form's 26 question identifiers, comma-separated, in row order
struct DevToolsSettings {
    static constexpr int kFormFields = 26;

    /// Base address of the developer log server without a trailing slash; empty: off.
    std::string logServer;
    /// The web form's response address; empty: off.
    std::string formAddress;
    /// The numeric question identifiers of the form, one per posted value.
    std::vector<std::string> formFields;
    /// Seconds any developer request may take.
    float requestTimeout = 10.0f;

    bool remoteLogOn() const { return !logServer.empty(); }
    bool formOn() const { return !formAddress.empty() && static_cast<int>(formFields.size()) == kFormFields; }

    /// A script's address on the log server: logServer + "/Zelvix/PlayerAI/" + script; empty when off.
    std::string LogScript(std::string_view script) const;
    /// True when `url` is `base` itself or lies below it (a path, or a query, after it). Requests
    /// only go to the configured servers, whatever a scene put in an address field.
    static bool Within(std::string_view url, std::string_view base);

    /// Reads the environment; a malformed value is logged and leaves its part off.
    static DevToolsSettings FromEnvironment();
    /// The settings in force, read from the environment on first use.
    static const DevToolsSettings& Current();
    /// Replaces the settings in force (tests, tools).
    static void Use(DevToolsSettings settings);
    /// Forgets the settings in force; the next Current() reads the environment again.
    static void Reset();

    /// Checks and normalises a server address: http or https, a host, no query, fragment,
    /// blanks or control characters; the trailing slash is dropped. Empty when unusable.
    static std::string CleanServerAddress(std::string_view text);
    /// Splits and checks the question identifiers (digits only, exactly kFormFields of them);
    /// empty when unusable.
    static std::vector<std::string> ParseFormFields(std::string_view text);
};

}  // namespace game
