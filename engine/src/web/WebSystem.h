#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/web/WebRequest.h"
#include "web/WebWorker.h"

namespace engine {

/// A URL for the log: without its query, which may carry codes or keys.
inline std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

/// The main-thread side of web requests: hands transfers to the worker (started on first use) and
/// delivers finished ones in BeforeUpdate. Requests of destroyed owners are cancelled there, before
/// delivery, so none of their handlers runs. Destroying the system joins the worker.
class WebSystem : public EngineSystem {
public:
    static constexpr const char* kName = "Web";
    ~WebSystem() override;

    void Send(const WebRequest::Ptr& request);
    bool WaitFor(WebRequest& request);
    void Abort(WebRequest& request);
    bool ReplyWaiting(const WebRequest& request);
    static long long SentCount();
    int InFlightCount() const { return static_cast<int>(inFlight.size()); }

    void BeforeUpdate(float) override;

private:
    WebWorker& Worker();
    void Deliver(WebReply reply);
    /// Delivers the offline reply of request `id` at once; false when none waits.
    bool TakeOffline(long long id);

    std::unique_ptr<WebWorker> worker;
    // Requests in flight stay alive here, so a request sent and forgotten still completes.
    std::unordered_map<long long, WebRequest::Ptr> inFlight;
    std::vector<WebReply> offlineReplies;
};

}  // namespace engine
