#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/web/WebForm.h"

namespace engine {

class Object;
class WebSystem;
struct WebReply;

/// How a finished request ended.
enum class WebResult {
    InProgress,
    Success,
    /// No usable connection: host unknown, refused, time-out, TLS failure, aborted.
    ConnectionError,
    /// A reply arrived but broke the protocol: truncated body, malformed reply, bad URL.
    ProtocolError,
    /// A whole reply with a status of 400 or more.
    HttpError,
};

/// One HTTP request. The transfer runs on the engine's web worker; completion is delivered on the
/// main thread at the start of a frame (before Update), never inside Send and never on the worker.
///
///     auto request = WebRequest::Get(url);
///     co_await request;                          // in a routine; sent on first await
///     if (request->result() == WebResult::Success) Use(request->text());
///
/// or `WebRequest::Post(url, form)->Send(this, [](WebRequest& r) { ... });`. A request with an
/// owner is cancelled when the owner is destroyed, and its handler never runs.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Ptr = std::shared_ptr<WebRequest>;
    using Handler = std::function<void(WebRequest&)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static Ptr Get(std::string url);
    /// URL-encoded fields, or a multipart body when the form holds a file part.
    static Ptr Post(std::string url, const WebForm& form);
    /// The body as given. `contentType` empty sends no Content-Type header at all.
    static Ptr Post(std::string url, std::string body, std::string contentType = "application/octet-stream");
    static Ptr Put(std::string url, std::string body, std::string contentType = "application/json");

    /// A header line to send. Names must be plain tokens and values free of line breaks; anything
    /// else is refused with a logged error (it could smuggle extra header lines).
    void SetRequestHeader(std::string_view name, std::string_view value);
    /// Seconds the whole transfer may take; 0 or less takes DefaultTimeout().
    void SetTimeout(float seconds) { timeoutSeconds = seconds; }
    /// The time-out that applies to this request.
    float timeout() const;
    static float DefaultTimeout();
    static void SetDefaultTimeout(float seconds);
    /// While set, nothing leaves the machine: every request sent ends with a connection error
    /// "offline run", delivered at the start of the next frame (so a run never waits on a network).
    static void SetOffline(bool offline);
    static bool Offline();

    /// Starts the transfer. `onComplete` runs on the main thread once it ends, unless `owner` was
    /// destroyed meanwhile (then the transfer is cancelled and nothing runs). Returns this request.
    Ptr Send(const Object* owner = nullptr, Handler onComplete = {});
    /// Blocks the main thread until the transfer ends (bounded by its time-out), then delivers
    /// its completion at once. Sends first when not yet sent. True when it finished.
    bool WaitForCompletion();
    /// Cancels the transfer: done with a connection error "Request aborted"; the handler does not run.
    void Abort();

    bool sent() const { return wasSent; }
    /// The transfer has ended on the web worker; its completion comes with the next frame.
    bool replyWaiting() const;
    /// Requests handed to the web worker so far (all engines, whole run): what tests compare to
    /// show that nothing was sent.
    static long long SentCount();
    /// Requests of the current engine sent and not yet delivered (0 without an engine).
    static int InFlight();
    bool isDone() const { return done; }
    WebResult result() const { return outcome; }
    bool isNetworkError() const {
        return outcome == WebResult::ConnectionError || outcome == WebResult::ProtocolError;
    }
    bool isHttpError() const { return outcome == WebResult::HttpError; }
    /// The reply's status code; 0 when no reply arrived.
    long responseCode() const { return status; }
    /// The reply body. Empty after a connection or protocol error (a truncated body is never
    /// handed out); kept for an HTTP error, which usually carries the server's error page.
    const std::string& text() const { return body; }
    std::vector<std::uint8_t> data() const { return {body.begin(), body.end()}; }
    /// A reply header by name, ignoring case; repeated headers are joined with ", ".
    std::string GetResponseHeader(std::string_view name) const;
    const Headers& GetResponseHeaders() const { return replyHeaders; }
    /// What went wrong, empty on success.
    const std::string& error() const { return errorText; }

    const std::string& url() const { return address; }
    const std::string& method() const { return verb; }

private:
    friend class WebSystem;
    struct Body {
        std::string bytes;
        std::string contentType;
        bool present = false;
    };

    WebRequest(std::string method, std::string url);
    bool OwnerAlive() const { return !hasOwner || (ownerControl && !ownerControl->destroyed); }
    /// Records the outcome and runs the handler when the owner lives.
    void Finish(WebReply reply);
    /// Done with "Request aborted"; no handler.
    void FinishAborted();
    void Detach() { system = nullptr; }

    std::string verb, address;
    Headers sendHeaders;
    Body payload;
    WebForm multipart;
    float timeoutSeconds = 0;

    bool wasSent = false, done = false, hasOwner = false;
    std::shared_ptr<ObjectControl> ownerControl;
    Handler handler;
    WebSystem* system = nullptr;
    long long requestId = 0;

    WebResult outcome = WebResult::InProgress;
    long status = 0;
    std::string body, errorText;
    Headers replyHeaders;
};

/// The routine wait on a request: resumes once the request is done. An unsent request is sent
/// first, owned by the routine's component.
struct WebRequestWait {
    WebRequest::Ptr request;
    bool await_ready() const noexcept { return !request || request->isDone(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline WebRequestWait operator co_await(const WebRequest::Ptr& request) { return {request}; }

}  // namespace engine
