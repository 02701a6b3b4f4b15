/*
 * Links requests on the main thread with transfers on the curl worker. Send copies a request into
 * a WebTransfer under a fresh id and files the request in inFlight; Deliver matches a returning
 * reply to it by that id. Removing the inFlight entry goes with ending the request, so a reply
 * whose entry is gone is dropped. Offline runs take the same path, with a ready-made failure reply
 * in place of the worker. Handlers run from BeforeUpdate or from within a blocking WaitFor.
 */
#include "web/WebSystem.h"

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<long long> nextId{0};
}

WebSystem::~WebSystem() {
    worker.reset();  // joins; unfinished transfers are dropped
    for (auto& [id, request] : inFlight) {
        request->Detach();
        request->FinishAborted();
    }
}

WebWorker& WebSystem::Worker() {
    if (!worker) worker = std::make_unique<WebWorker>();
    return *worker;
}

void WebSystem::Send(const WebRequest::Ptr& request) {
    WebRequest& r = *request;
    r.requestId = ++nextId;
    r.system = this;
    WebTransfer t;
    t.id = r.requestId;
    t.method = r.verb;
    t.url = r.address;
    t.headers = r.sendHeaders;
    t.body = r.payload.bytes;
    t.contentType = r.payload.contentType;
    t.hasBody = r.payload.present;
    t.form = r.multipart;
    t.timeoutMs = std::lround(r.timeout() * 1000.0f);
    // curl reads a time-out of 0 as no limit, so 0.0004 s, which rounds to 0 ms, becomes 1 ms.
    if (t.timeoutMs < 1) t.timeoutMs = 1;
    inFlight.emplace(r.requestId, request);
    if (WebRequest::Offline()) {
        WebReply reply;
        reply.id = r.requestId;
        reply.result = WebResult::ConnectionError;
        reply.error = "offline run";
        // Queued and not delivered here, so the handler does not run inside Send.
        offlineReplies.push_back(std::move(reply));
        return;
    }
    Worker().Submit(std::move(t));
}

// Ids start at 1 and go up by one per send, so the last id is also the number of sends, offline
// ones included.
long long WebSystem::SentCount() { return nextId.load(); }

bool WebSystem::ReplyWaiting(const WebRequest& request) {
    return worker && inFlight.count(request.requestId) && worker->HasFinished(request.requestId);
}

void WebSystem::Abort(WebRequest& request) {
    auto it = inFlight.find(request.requestId);
    if (it == inFlight.end()) return;
    // The map may hold the last reference; this one keeps the request alive for the calls after
    // the erase.
    WebRequest::Ptr keep = it->second;
    inFlight.erase(it);
    if (worker) worker->Cancel(request.requestId);
    request.Detach();
    request.FinishAborted();
}

bool WebSystem::WaitFor(WebRequest& request) {
    auto it = inFlight.find(request.requestId);
    if (it == inFlight.end()) return request.isDone();
    // Offline replies do not pass through the worker, so waiting there for one would run to the
    // deadline.
    if (TakeOffline(request.requestId)) return true;
    // The transfer's own time-out ends it; the margin only guards against a stuck worker.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(std::lround(request.timeout() * 1000.0f) + 2000);
    WebReply reply;
    if (!Worker().WaitFor(request.requestId, deadline, reply)) {
        Log::Error("Web request to " + WithoutQuery(request.url()) + " did not end within its time-out");
        Abort(request);
        return false;
    }
    Deliver(std::move(reply));
    return true;
}

bool WebSystem::TakeOffline(long long id) {
    for (auto it = offlineReplies.begin(); it != offlineReplies.end(); ++it) {
        if (it->id != id) continue;
        WebReply reply = std::move(*it);
        offlineReplies.erase(it);
        Deliver(std::move(reply));
        return true;
    }
    return false;
}

void WebSystem::BeforeUpdate(float) {
    if (inFlight.empty()) return;
    // Owners destroyed since the last frame: cancel first, so their replies are never delivered.
    std::vector<long long> dead;
    // Ids are gathered first, because erasing from the map inside this loop would invalidate its
    // iterator.
    for (auto& [id, request] : inFlight)
        if (!request->OwnerAlive()) dead.push_back(id);
    for (long long id : dead) {
        WebRequest::Ptr request = inFlight[id];
        inFlight.erase(id);
        if (worker) worker->Cancel(id);
        request->Detach();
        request->FinishAborted();
    }
    // Replies of an offline run, in the order sent; a cancelled one finds no request and is dropped.
    std::vector<WebReply> offline = std::move(offlineReplies);
    offlineReplies.clear();
    for (WebReply& reply : offline) Deliver(std::move(reply));
    if (worker)
        for (WebReply& reply : worker->TakeFinished()) Deliver(std::move(reply));
}

void WebSystem::Deliver(WebReply reply) {
    auto it = inFlight.find(reply.id);
    if (it == inFlight.end()) return;  // cancelled after the worker finished it
    WebRequest::Ptr request = it->second;
    inFlight.erase(it);
    request->Detach();
    if (!request->OwnerAlive()) {
        request->FinishAborted();
        return;
    }
    // A broken reply is bad input from outside: say so once here, whatever the caller does with it.
    if (reply.result == WebResult::ProtocolError)
        Log::Warning("Web request to " + WithoutQuery(request->url()) + " failed: " + reply.error);
    request->Finish(std::move(reply));
}

}  // namespace engine
