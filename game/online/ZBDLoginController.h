#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The payment service's browser login: OAuth 2.0 authorization code with PKCE (S256). The code
/// comes back through a deep link and is exchanged by the backend, which answers with the player's
/// gamer tag and e-mail. Neither the code, the state nor the e-mail is written to the log.
class ZBDLoginController : public engine::MonoBehaviour {
    VANTREL_TYPE(ZBDLoginController, engine::MonoBehaviour)

    static inline engine::Ref<ZBDLoginController> instance;

    /// The payment service, ending in "/"; empty means the backend, which stands in for it.
    std::string baseUrl;
    std::string clientId;
    std::string redirectUrl;
    std::string zbdTag;
    std::string zbdEmail;
    engine::Ref<engine::Text> emailText;
    engine::Ref<engine::Text> GamerTagText;
    /// The payment login of this run succeeded.
    bool LoggedIn = false;
    bool WannaUseFirebase = false;

    void LoginViaBrowser();
    void onDeepLinkActivated(const std::string& url);
    void ContinueLogin(const std::string& url);
    /// The value of `param` in the link's query: the parameter whose whole name matches (ignoring
    /// case), up to the next "&"; nullopt when there is none.
    static std::optional<std::string> getParam(const std::string& url, const std::string& param);
    /// The PKCE pair: verifier (43 characters) and challenge.
    static std::pair<std::string, std::string> GeneratePKCE();
    /// Base64 to Base64url without padding.
    static std::string URLEncode(std::string base64);
    static std::array<std::uint8_t, 32> Sha256(const std::string& text);

    static void Describe(engine::TypeBuilder<ZBDLoginController>& t);

private:
    void Awake() override;
    void OnDestroy() override;
    void StartLogin();

    bool duplicate = false;
};

/// The player's gamer tag and e-mail copied to the backend's user record, with the session ticket.
class FireBaseDatabaseController : public engine::MonoBehaviour {
    VANTREL_TYPE(FireBaseDatabaseController, engine::MonoBehaviour)

    static inline engine::Ref<FireBaseDatabaseController> instance;
    void PostToDatabase();
    static void Describe(engine::TypeBuilder<FireBaseDatabaseController>&) {}

private:
    void Start() override { instance = engine::Ref<FireBaseDatabaseController>(this); }
};

}  // namespace game
