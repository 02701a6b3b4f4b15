#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Checks a withdrawal amount for a currency symbol. The game has no validator of its own.
class Validator : public engine::MonoBehaviour {
    VANTREL_TYPE(Validator, engine::MonoBehaviour)

    virtual bool Validate(std::string symbol, std::string amount) = 0;
    static void Describe(engine::TypeBuilder<Validator>&) {}
};

class CryptoTavroManager : public engine::MonoBehaviour {
    VANTREL_TYPE(CryptoTavroManager, engine::MonoBehaviour)

    engine::Ref<Validator> validator;
    static void Describe(engine::TypeBuilder<CryptoTavroManager>& t) {
        t.Field("validator", &CryptoTavroManager::validator);
    }
};

// Records of the wallet service's messages; the game neither fills nor reads them.
struct GamerTagSend {
    std::string gamertag, amount, description;
};

struct AccessTokenRequest {
    std::string code, client_secret, client_id, code_verifier, grant_type, redirect_uri, refresh_token;
};

struct ActionResponse {
    bool error = false;
    std::string response, type, data;
    std::int64_t responseCode = 0;
};

}  // namespace game
