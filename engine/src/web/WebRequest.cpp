/*
 * Carries one HTTP request from its building to its outcome. The factories fill in method, address
 * and body, Send hands the request to the engine's WebSystem, and the system later calls Finish
 * with a reply, or FinishAborted when there is none. Callers learn of the end through the handler,
 * by blocking in WaitForCompletion, or by awaiting in a routine, where WebRequestWait sends the
 * request if needed and RequestDone polls it. The default time-out and the offline switch are
 * shared by the whole process.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Object.h"
#include "web/WebSystem.h"

namespace engine {

namespace {

float defaultTimeout = 20.0f;
bool offlineRun = false;

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Header names are RFC 9110 tokens.
bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) ||
              std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos))
            return false;
    return true;
}

// A line break in a value would end the header and start another, so control characters are
// refused. Tab passes, and so do bytes from 0x80 up, because the loop reads them as unsigned.
bool IsHeaderValue(std::string_view value) {
    for (unsigned char c : value)
        if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
    return true;
}

// Null without a current engine; otherwise the system is added on first use. InFlight looks it up
// without adding, so a mere count does not create it.
WebSystem* Web() {
    if (!Engine::HasCurrent()) return nullptr;
    return &Engine::Current().SystemOrAdd<WebSystem>(WebSystem::kName);
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : verb(std::move(method)), address(std::move(url)) {}

WebRequest::Ptr WebRequest::Get(std::string url) { return Ptr(new WebRequest("GET", std::move(url))); }

WebRequest::Ptr WebRequest::Post(std::string url, const WebForm& form) {
    Ptr r(new WebRequest("POST", std::move(url)));
    if (form.IsMultipart()) {
        // A multipart form travels as parts and leaves the payload unset, because curl builds the
        // body and its boundary from them in WebWorker::Start.
        r->multipart = form;
    } else {
        r->payload = {form.UrlEncoded(), "application/x-www-form-urlencoded", true};
    }
    return r;
}

WebRequest::Ptr WebRequest::Post(std::string url, std::string body, std::string contentType) {
    Ptr r(new WebRequest("POST", std::move(url)));
    r->payload = {std::move(body), std::move(contentType), true};
    return r;
}

WebRequest::Ptr WebRequest::Put(std::string url, std::string body, std::string contentType) {
    Ptr r(new WebRequest("PUT", std::move(url)));
    r->payload = {std::move(body), std::move(contentType), true};
    return r;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!IsToken(name) || !IsHeaderValue(value)) {
        Log::Error("Web request header refused: a name must be a plain token and a value a single line");
        return;
    }
    // Names match without regard to case, so setting "accept" after "Accept" replaces the value
    // and keeps the first spelling.
    for (auto& [n, v] : sendHeaders)
        if (SameText(n, name)) {
            v = std::string(value);
            return;
        }
    sendHeaders.emplace_back(std::string(name), std::string(value));
}

float WebRequest::timeout() const { return timeoutSeconds > 0 ? timeoutSeconds : defaultTimeout; }
float WebRequest::DefaultTimeout() { return defaultTimeout; }
void WebRequest::SetOffline(bool offline) { offlineRun = offline; }
bool WebRequest::Offline() { return offlineRun; }
void WebRequest::SetDefaultTimeout(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(seconds > 0)) {
        Log::Error("The default web time-out must be positive");
        return;
    }
    defaultTimeout = seconds;
}

WebRequest::Ptr WebRequest::Send(const Object* owner, Handler onComplete) {
    Ptr self = shared_from_this();
    if (wasSent) {
        Log::Error("Web request to " + WithoutQuery(address) + " was already sent");
        return self;
    }
    // Set before anything can fail: a request that found no engine counts as sent and cannot be
    // tried again.
    wasSent = true;
    handler = std::move(onComplete);
    if (owner) {
        hasOwner = true;
        ownerControl = owner->Control();
    }
    WebSystem* web = Web();
    if (!web) {
        Log::Error("Web request needs a running engine");
        FinishAborted();
        return self;
    }
    web->Send(self);
    return self;
}

bool WebRequest::replyWaiting() const { return !done && system && system->ReplyWaiting(*this); }

long long WebRequest::SentCount() { return WebSystem::SentCount(); }

int WebRequest::InFlight() {
    if (!Engine::HasCurrent()) return 0;
    WebSystem* web = Engine::Current().System<WebSystem>(WebSystem::kName);
    return web ? web->InFlightCount() : 0;
}

// True means that the request has ended, not that it succeeded: an aborted one gives true as well.
// When the wait itself runs out, the system aborts the request and this returns false.
bool WebRequest::WaitForCompletion() {
    if (!wasSent) Send();
    if (done) return true;
    return system && system->WaitFor(*this);
}

void WebRequest::Abort() {
    if (done) return;
    if (system)
        system->Abort(*this);
    else
        FinishAborted();
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    std::string joined;
    // Two headers of the same name with values a and b give "a, b"; a name that is absent gives an
    // empty string.
    for (auto& [n, v] : replyHeaders)
        if (SameText(n, name)) joined += (joined.empty() ? "" : ", ") + v;
    return joined;
}

void WebRequest::Finish(WebReply reply) {
    done = true;
    outcome = reply.result;
    status = reply.status;
    body = std::move(reply.body);
    errorText = std::move(reply.error);
    replyHeaders = std::move(reply.headers);
    // Moved out and cleared before the call, so the handler runs at most once and what it captured
    // is released when this function ends, even if that is the request itself.
    Handler h = std::move(handler);
    handler = nullptr;
    if (!h) return;
    Ptr keep = shared_from_this();
    try {
        h(*this);
    } catch (const std::exception& e) {
        Log::Error("Web request handler failed: " + std::string(e.what()));
    } catch (...) {
        Log::Error("Web request handler failed");
    }
}

// Drops the handler without calling it. Setting done still ends the wait of a routine whose owner
// is alive.
void WebRequest::FinishAborted() {
    done = true;
    outcome = WebResult::ConnectionError;
    errorText = "Request aborted";
    body.clear();
    handler = nullptr;
}

namespace {
// Done once the request is; a routine whose component was destroyed meanwhile is not woken (it is
// released at the end of the frame), just as a handler of a dead owner does not run.
class RequestDone : public CustomWait {
public:
    RequestDone(WebRequest::Ptr r, const Object* owner) : request(std::move(r)) {
        if (owner) ownerControl = owner->Control();
    }
    bool keepWaiting() override { return !request->isDone() || (ownerControl && ownerControl->destroyed); }

private:
    WebRequest::Ptr request;
    std::shared_ptr<ObjectControl> ownerControl;
};
}  // namespace

void WebRequestWait::await_suspend(Routine::Handle h) {
    RoutineEntry* entry = h.promise().entry;
    const Object* owner = entry ? entry->owner : nullptr;
    if (!request->sent()) request->Send(owner);
    detail::SetCustom(h.promise(), std::make_shared<RequestDone>(request, owner));
}

}  // namespace engine
