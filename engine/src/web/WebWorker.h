#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace engine {

/// Everything the worker needs to run one request: a copy, so the worker never touches the
/// main thread's request object.
struct WebTransfer {
    long long id = 0;
    std::string method, url;
    WebRequest::Headers headers;
    std::string body, contentType;
    bool hasBody = false;
    WebForm form;  ///< multipart when it holds parts
    long timeoutMs = 0;
};

/// What came back; filled on the worker, read on the main thread once handed over.
struct WebReply {
    long long id = 0;
    WebResult result = WebResult::InProgress;
    long status = 0;
    std::string body, error;
    WebRequest::Headers headers;
};

/// One background thread driving curl's multi interface. Requests go in with Submit, finished
/// replies come out with TakeFinished or WaitFor; a cancelled transfer reports nothing. The
/// destructor stops and joins the thread, dropping unfinished transfers.
class WebWorker {
public:
    WebWorker();
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void Submit(WebTransfer transfer);
    void Cancel(long long id);
    std::vector<WebReply> TakeFinished();
    /// The reply of `id` is in and not taken yet.
    bool HasFinished(long long id);
    /// Blocks until the reply of `id` is in or the deadline passes; other replies stay queued.
    bool WaitFor(long long id, std::chrono::steady_clock::time_point deadline, WebReply& out);

private:
    struct Running;
    void Loop();
    void Start(WebTransfer transfer);
    void Complete(void* easy, int code);
    void Wake();

    std::mutex mutex;
    std::condition_variable finishedChanged;
    std::vector<WebTransfer> submitted;
    std::vector<long long> cancelled;
    std::deque<WebReply> finished;
    bool stopping = false;

    // Worker-thread only.
    void* multi = nullptr;
    std::vector<std::unique_ptr<Running>> running;

    std::thread thread;
};

}  // namespace engine
