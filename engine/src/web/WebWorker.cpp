/*
 * Runs HTTP transfers on one thread through curl's multi interface. Submit and Cancel leave work
 * in queues and wake the thread; Loop takes the queues, starts and cancels transfers and lets curl
 * move data, and Complete turns an ended transfer into a WebReply in finished, where TakeFinished
 * or WaitFor picks it up. The mutex guards the queues and the stopping flag, while running and its
 * easy handles belong to the worker thread until it is joined. What curl points into lives in a
 * Running for as long as its handle does.
 */
#include "web/WebWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

// curl wants its global set-up done before other use; the flag makes it run once, however many
// workers are created.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// Which outcome a curl failure is, and the text callers see.
struct Failure {
    WebResult result;
    const char* text;
};
// Failing to reach the host is a ConnectionError; a reply or address that cannot be used is a
// ProtocolError, which WebSystem also logs as a warning.
Failure Classify(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return {WebResult::ConnectionError, "Request timeout"};
        case CURLE_COULDNT_CONNECT:
            return {WebResult::ConnectionError, "Cannot connect to destination host"};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return {WebResult::ConnectionError, "Cannot resolve destination host"};
        case CURLE_PARTIAL_FILE:
            return {WebResult::ProtocolError, "Reply body ended before its announced length"};
        case CURLE_WEIRD_SERVER_REPLY:
            return {WebResult::ProtocolError, "Malformed reply"};
        case CURLE_BAD_CONTENT_ENCODING:
            return {WebResult::ProtocolError, "Reply body could not be decoded"};
        case CURLE_TOO_MANY_REDIRECTS:
            return {WebResult::ProtocolError, "Too many redirects"};
        case CURLE_URL_MALFORMAT:
            return {WebResult::ProtocolError, "Malformed URL"};
        case CURLE_UNSUPPORTED_PROTOCOL:
            return {WebResult::ProtocolError, "Unsupported protocol"};
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
            return {WebResult::ProtocolError, "Malformed reply"};
        default:
            // No text of its own: Complete then takes curl's error buffer, or curl_easy_strerror
            // if that is empty.
            return {WebResult::ConnectionError, nullptr};
    }
}

}  // namespace

// One transfer under way. It is held by unique_ptr, so its address stays put while the running
// vector grows or shrinks; curl keeps raw pointers to it.
struct WebWorker::Running {
    WebTransfer transfer;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    WebReply reply;
    std::string reason;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first, since it refers to the mime and the header list. It must have
    // left the multi handle by then, which Loop and Complete see to.
    ~Running() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        static_cast<Running*>(self)->reply.body.append(data, size * count);
        return size * count;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& r = *static_cast<Running*>(self);
        std::string_view line(data, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line: the headers of a redirect or a 100-continue before it do not count.
            r.reply.headers.clear();
            // In "HTTP/1.1 404 Not Found" the second space is at index 12, so the reason becomes
            // "Not Found". HTTP/2 has no reason phrase, which leaves it empty.
            size_t sp = line.find(' ');
            sp = sp == std::string_view::npos ? sp : line.find(' ', sp + 1);
            r.reason = sp == std::string_view::npos ? std::string() : Trim(line.substr(sp + 1));
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            r.reply.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size * count;
    }
};

WebWorker::WebWorker() {
    GlobalInit();
    // Made before the thread starts, because Loop reads it at once.
    multi = curl_multi_init();
    thread = std::thread([this] { Loop(); });
}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    Wake();
    if (thread.joinable()) thread.join();
    running.clear();  // removed from the multi handle in Loop's exit
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

// curl allows this multi call from other threads. A wake-up sent while the worker is not polling
// makes its next poll return at once, so it is not lost.
void WebWorker::Wake() { curl_multi_wakeup(static_cast<CURLM*>(multi)); }

void WebWorker::Submit(WebTransfer transfer) {
    {
        std::lock_guard lock(mutex);
        submitted.push_back(std::move(transfer));
    }
    Wake();
}

void WebWorker::Cancel(long long id) {
    {
        std::lock_guard lock(mutex);
        // The transfer may be queued, ended or running. The first two are erased here; a running
        // one is left to the worker, which ignores ids it does not find.
        std::erase_if(submitted, [id](const WebTransfer& t) { return t.id == id; });
        std::erase_if(finished, [id](const WebReply& r) { return r.id == id; });
        cancelled.push_back(id);
    }
    Wake();
}

std::vector<WebReply> WebWorker::TakeFinished() {
    std::lock_guard lock(mutex);
    std::vector<WebReply> out(std::make_move_iterator(finished.begin()),
                              std::make_move_iterator(finished.end()));
    finished.clear();
    return out;
}

bool WebWorker::HasFinished(long long id) {
    std::lock_guard lock(mutex);
    return std::any_of(finished.begin(), finished.end(), [id](const WebReply& r) { return r.id == id; });
}

bool WebWorker::WaitFor(long long id, std::chrono::steady_clock::time_point deadline, WebReply& out) {
    std::unique_lock lock(mutex);
    auto mine = [&] {
        return std::find_if(finished.begin(), finished.end(), [id](auto& r) { return r.id == id; });
    };
    // The condition is tested before sleeping, so a reply that is already in returns at once. It
    // is tested again after a notice, which may concern another id.
    if (!finishedChanged.wait_until(lock, deadline, [&] { return mine() != finished.end(); })) return false;
    auto it = mine();
    out = std::move(*it);
    finished.erase(it);
    return true;
}

void WebWorker::Loop() {
    auto* m = static_cast<CURLM*>(multi);
    for (;;) {
        std::vector<WebTransfer> toStart;
        std::vector<long long> toCancel;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Swapped out so that the lock is not held while curl works. Once stopping is set the
            // loop leaves before this point, and queued transfers are not started.
            toStart.swap(submitted);
            toCancel.swap(cancelled);
        }
        for (auto& t : toStart) Start(std::move(t));
        for (long long id : toCancel) {
            auto it =
                std::find_if(running.begin(), running.end(), [id](auto& r) { return r->transfer.id == id; });
            if (it == running.end()) continue;
            curl_multi_remove_handle(m, (*it)->easy);
            running.erase(it);
        }
        int active = 0;
        curl_multi_perform(m, &active);
        int left = 0;
        // The message belongs to curl and is no longer valid once Complete removes the handle, so
        // its fields are passed on by value.
        while (CURLMsg* msg = curl_multi_info_read(m, &left))
            if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
        // Sleeps until a socket is ready, a wake-up comes or a second has passed; curl cuts this
        // short for its own timers.
        curl_multi_poll(m, nullptr, 0, 1000, nullptr);
    }
    for (auto& r : running) curl_multi_remove_handle(m, r->easy);
}

void WebWorker::Start(WebTransfer transfer) {
    auto r = std::make_unique<Running>();
    // Moved in first, so that the pointers taken below, such as the body's, point into the Running
    // and not into the parameter.
    r->transfer = std::move(transfer);
    r->reply.id = r->transfer.id;
    const WebTransfer& t = r->transfer;
    CURL* e = curl_easy_init();
    r->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t.timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t.timeoutMs);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Vantrel");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Running::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Running::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, r.get());

    // No "Expect: 100-continue" round trip before a body.
    r->headerList = curl_slist_append(r->headerList, "Expect:");
    for (auto& [name, value] : t.headers)
        r->headerList = curl_slist_append(r->headerList, (name + ": " + value).c_str());

    // For a mime body curl chooses POST and writes the multipart Content-Type with its boundary,
    // so no type is added here. Another method just replaces the verb.
    if (!t.form.Empty() && t.form.IsMultipart()) {
        r->mime = curl_mime_init(e);
        for (const WebForm::Part& p : t.form.Parts()) {
            curl_mimepart* part = curl_mime_addpart(r->mime);
            curl_mime_name(part, p.name.c_str());
            curl_mime_data(part, p.data.data(), p.data.size());
            if (p.file) {
                curl_mime_filename(part, p.fileName.c_str());
                curl_mime_type(part, p.mimeType.c_str());
            }
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, r->mime);
        if (t.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.method.c_str());
    } else if (t.hasBody) {
        // curl does not copy these bytes but reads them from the transfer while sending. The
        // explicit size lets a body contain zero bytes, at which curl would otherwise stop
        // counting.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        if (t.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        // An empty type removes the one curl would add.
        std::string type = "Content-Type: " + t.contentType;
        if (t.contentType.empty()) type = "Content-Type:";
        r->headerList = curl_slist_append(r->headerList, type.c_str());
    } else if (t.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.method.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, r->headerList);

    curl_multi_add_handle(static_cast<CURLM*>(multi), e);
    running.push_back(std::move(r));
}

void WebWorker::Complete(void* easy, int codeValue) {
    auto it = std::find_if(running.begin(), running.end(), [easy](auto& r) { return r->easy == easy; });
    if (it == running.end()) return;
    // Owned locally from here on: the reply is moved out below, and the handle and its lists are
    // freed when the function returns.
    std::unique_ptr<Running> r = std::move(*it);
    running.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi), r->easy);

    auto code = static_cast<CURLcode>(codeValue);
    WebReply& reply = r->reply;
    long status = 0;
    curl_easy_getinfo(r->easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = status;
    if (code == CURLE_OK) {
        // To curl a 404 is a completed transfer, so the status decides here. 404 with reason "Not
        // Found" gives "HTTP 404 Not Found" and keeps the body; codes below 400 are a Success.
        if (status >= 400) {
            reply.result = WebResult::HttpError;
            reply.error = "HTTP " + std::to_string(status) + (r->reason.empty() ? "" : " " + r->reason);
        } else {
            reply.result = WebResult::Success;
        }
    } else {
        Failure f = Classify(code);
        reply.result = f.result;
        reply.error = f.text ? f.text : (r->errorBuffer[0] ? r->errorBuffer : curl_easy_strerror(code));
        // Whatever part of a body arrived is not the body: callers must not take it for one.
        reply.body.clear();
    }
    {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(reply));
    }
    finishedChanged.notify_all();
}

}  // namespace engine
