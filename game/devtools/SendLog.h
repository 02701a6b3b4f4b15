#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Posts one line to the developer log server's append script when it starts. Off (nothing sent)
/// unless the developer log server is set; the address must lie on that server.
class SendLog : public engine::MonoBehaviour {
    VANTREL_TYPE(SendLog, engine::MonoBehaviour)

    /// The append script; defaults to the configured server's "/Zelvix/PlayerAI/WriteLog.php".
    std::string postDataURL;
    /// The text posted when the component starts.
    std::string log = "No log added";

    SendLog();

    /// Starts the post of `log`, as at start.
    void SendPlayerAILog();
    /// The last address used, with its query.
    const std::string& LastURL() const { return URL; }

    static void Describe(engine::TypeBuilder<SendLog>& t);

private:
    void Start() override;
    engine::Routine PostData(std::string action);

    std::string URL;
};

}  // namespace game
