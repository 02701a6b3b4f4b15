/*
 * Runs web requests against a local HTTP server and checks their results, the bytes that travel
 * and the moment at which handlers and routines are called. Transfers proceed on a worker, while
 * replies are delivered when a frame runs or a blocking wait is made, so the helpers either step
 * frames or wait for the worker without stepping. The fixture records the current frame phase and
 * the last echoed request, which the tests compare with what they sent. Timeouts, aborts,
 * destroyed owners, offline mode and engine shutdown are each brought about on purpose.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/web/WebRequest.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RefusingPort.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Records how far its routine got and in which phase it resumed. The phase pointer is read after
// the await, so a test must point it at the fixture's phase before a reply can arrive.
class Fetcher : public MonoBehaviour {
    VANTREL_TYPE(Fetcher, MonoBehaviour)
public:
    static void Describe(TypeBuilder<Fetcher>&) {}
    std::vector<std::string> steps;
    FramePhase* phase = nullptr;
    FramePhase resumedIn = FramePhase::Start;

    // The address is taken by value because a coroutine copies its parameters into its own frame;
    // a reference to the caller's temporary string would dangle once the routine is suspended.
    Routine Fetch(std::string url) {
        auto request = WebRequest::Get(url);
        steps.push_back("sent");
        co_await request;
        resumedIn = *phase;
        steps.push_back(request->result() == WebResult::Success ? "got " + request->text() : "failed");
    }
};

// Produces the same pseudo-random bytes on each run, so a mismatch can be reproduced. The unsigned
// arithmetic wraps by definition, and each character takes the low eight bits left after the shift
// by 16.
std::string Bytes(size_t n) {
    std::string s(n, '\0');
    unsigned x = 12345;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

class WebRequestTest : public testing_support::EngineFixture {
protected:
    WebRequestTest() {
        TypeRegistry::Instance().Register<Fetcher>();
        // The observer notes each phase as it is reached, so a handler that reads the field learns
        // in which phase it is being called.
        engine->phaseObserver = [this](FramePhase p) { phase = p; };
        auto& s = server.server;
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hello", "text/plain");
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "from the redirect");
            res.set_redirect("/ok");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // The delay of 1.5 s is well above the 0.2 s timeouts used with this route, and long
        // enough for a test to act while the transfer is under way.
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.SlowDown(1500ms);
            res.set_content("late", "text/plain");
        });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            // The reply announces 1000 bytes and delivers 10, which gives a valid status of 200
            // with an incomplete body.
            res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                return false;  // closes the connection 990 bytes short
            });
        });
        s.Get("/large", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(large, "application/octet-stream");
        });
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            // Stored while the server handles the request, so tests look at it after their request
            // has ended.
            received = req;
            res.set_content(req.body, "text/plain");
        });
        s.Put("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            received = req;
            res.set_content(req.body, "text/plain");
        });
        // Started last, once the routes exist, so no request can meet a half-configured server.
        server.Start();
    }
    // The server must stop here, before the members go. They are destroyed in reverse order, so
    // the reply body and the stored request would vanish before the server, whose handlers still
    // use them.
    ~WebRequestTest() override { server.Stop(); }

    /// Steps frames (with real time passing) until `done` holds; false after a few seconds.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is measured in real time, since the worker and the server do not follow the
        // engine's clock. The short sleep gives them time to run between frames.
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step(1, 0.01f);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// Waits (without running frames) until the worker holds every request's reply; false after
    /// a few seconds.
    static bool WorkerHolds(const std::vector<WebRequest::Ptr>& requests) {
        // Because no frame runs here, the replies stay undelivered. This lets a test tell a reply
        // that has arrived from one that has been handed over.
        auto end = std::chrono::steady_clock::now() + 5s;
        auto all = [&] {
            for (auto& r : requests)
                if (!r->replyWaiting()) return false;
            return true;
        };
        while (!all() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
        return all();
    }

    testing_support::LoopbackServer server;
    // Just over 6 MiB and not a round size, so the body has to arrive in many pieces with an
    // uneven last one. It is filled before the constructor registers the route that serves it.
    std::string large = Bytes(6 * 1024 * 1024 + 7);
    httplib::Request received;
    FramePhase phase = FramePhase::Start;
};

TEST_F(WebRequestTest, OutcomesOfFinishedRequests) {
    testing_support::RefusingPort refusing;
    struct Case {
        std::string url;
        float timeout;
        WebResult result;
        long status;
        // The error is a fragment to look for, not the full message. An empty one is found in
        // every string, so for such a failing case the message itself is left open.
        std::string body, error;
    };
    const Case cases[] = {
        {server.Url("/ok"), 0, WebResult::Success, 200, "hello", ""},
        {server.Url("/moved"), 0, WebResult::Success, 200, "hello", ""},
        {server.Url("/missing"), 0, WebResult::HttpError, 404, "no such page", "HTTP 404"},
        {server.Url("/slow"), 0.2f, WebResult::ConnectionError, 0, "", "Request timeout"},
        {server.Url("/truncated?code=secret"), 0, WebResult::ProtocolError, 200, "",
         "before its announced length"},
        {"http://127.0.0.1:" + std::to_string(refusing.port) + "/", 0, WebResult::ConnectionError, 0, "",
         "Cannot connect"},
        {"file:///etc/passwd", 0, WebResult::ProtocolError, 0, "", "Unsupported protocol"},
        {"not a url", 0, WebResult::ProtocolError, 0, "", ""},
    };
    std::vector<WebRequest::Ptr> requests;
    // The requests are sent together and then awaited, so they overlap and the slow one does not
    // hold up the others.
    for (const Case& c : cases) {
        auto r = WebRequest::Get(c.url);
        r->SetTimeout(c.timeout);
        requests.push_back(r->Send());
    }
    ASSERT_TRUE(StepUntil([&] {
        for (auto& r : requests)
            if (!r->isDone()) return false;
        return true;
    }));
    for (size_t i = 0; i < requests.size(); ++i) {
        const Case& c = cases[i];
        const WebRequest& r = *requests[i];
        SCOPED_TRACE(c.url);
        EXPECT_EQ(r.result(), c.result) << r.error();
        EXPECT_EQ(r.responseCode(), c.status);
        EXPECT_EQ(r.text(), c.body);
        // Connection and protocol failures both count as network errors. A 404 does not, since the
        // server did answer, and its body stays readable.
        EXPECT_EQ(r.isNetworkError(),
                  c.result == WebResult::ConnectionError || c.result == WebResult::ProtocolError);
        EXPECT_EQ(r.isHttpError(), c.result == WebResult::HttpError);
        if (c.result == WebResult::Success)
            EXPECT_EQ(r.error(), "");
        else
            EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
    // Header names are matched without regard to case: the server sent "X-Reply".
    EXPECT_EQ(requests[0]->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(requests[1]->GetResponseHeader("X-Reply"), "yes");  // the final reply's headers only
    // The broken replies are reported in the log, without the query of their address.
    EXPECT_TRUE(log->Contains("/truncated failed: Reply body ended", LogLevel::Warning));
    EXPECT_FALSE(log->Contains("secret", LogLevel::Warning));
    EXPECT_EQ(requests[0]->GetResponseHeader("Content-Type"), "text/plain");
}

TEST_F(WebRequestTest, LargeBodyArrivesWhole) {
    auto r = WebRequest::Get(server.Url("/large"))->Send();
    ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));
    ASSERT_EQ(r->result(), WebResult::Success) << r->error();
    ASSERT_EQ(r->text().size(), large.size());
    // Compared as a boolean so that a failure does not print megabytes of binary data; the size
    // check before it gives the useful message.
    EXPECT_TRUE(r->text() == large);
    EXPECT_EQ(r->data().size(), large.size());
}

// The values hold the characters that would break a form body if sent as they are: the separators
// & and =, a plus, a space, a percent sign, a line break and bytes above ASCII.
TEST_F(WebRequestTest, FormFieldsAreUrlEncoded) {
    WebForm form;
    const std::vector<std::pair<std::string, std::string>> fields = {{"action", "a&b=c d+e"},
                                                                     {"file", "PlayerAIData_3.html"},
                                                                     {"text", "caf\xc3\xa9 <br>\n100%"},
                                                                     {"empty", ""}};
    for (auto& [k, v] : fields) form.AddField(k, v);
    auto r = WebRequest::Post(server.Url("/echo?var=0.5"), form)->Send();
    ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));
    ASSERT_EQ(r->result(), WebResult::Success) << r->error();
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received.get_param_value("var"), "0.5");
    for (auto& [k, v] : fields) {
        SCOPED_TRACE(k);
        EXPECT_EQ(received.get_param_value(k.c_str()), v);
    }
    // The body keeps the order in which fields were added. A space becomes %20 and not +, each
    // byte of é is escaped on its own, and an empty value still sends its name.
    EXPECT_EQ(r->text(),
              "action=a%26b%3Dc%20d%2Be&file=PlayerAIData_3.html&text=caf%C3%A9%20%3Cbr%3E%0A100%25&empty=");
}

TEST_F(WebRequestTest, MultipartUploadArrivesIntact) {
    // PNG signature, NULs, CR LF pairs and a boundary-like run: all must pass through unchanged.
    std::string png =
        "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR", 8) + "\r\n--\r\n--boundary" + Bytes(70000);
    WebForm form;
    form.AddField("action", "Upload Image");
    form.AddBinaryData("file", std::vector<std::uint8_t>(png.begin(), png.end()),
                       "Screenshot_com.x_1.0_0.png", "image/png");
    // Adding binary data is what turns the form into multipart; the form of plain fields in the
    // test above was sent URL-encoded.
    ASSERT_TRUE(form.IsMultipart());
    auto r = WebRequest::Post(server.Url("/echo"), form)->Send();
    ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));
    ASSERT_EQ(r->result(), WebResult::Success) << r->error();
    // A search that may only match at position 0 tests the prefix, as the boundary after it is not
    // fixed.
    EXPECT_EQ(received.get_header_value("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_TRUE(received.has_file("file"));
    auto file = received.get_file_value("file");
    EXPECT_EQ(file.filename, "Screenshot_com.x_1.0_0.png");
    EXPECT_EQ(file.content_type, "image/png");
    EXPECT_TRUE(file.content == png) << file.content.size() << " bytes, want " << png.size();
    EXPECT_EQ(received.get_file_value("action").content, "Upload Image");
}

TEST_F(WebRequestTest, RawBodiesCarryTheirTypeOrNone) {
    auto put = WebRequest::Put(server.Url("/echo"), R"({"GamerTag":"a","Email":"b"})");
    put->SetRequestHeader("X-Token", "t1");
    put->SetRequestHeader("x-token", "t2");  // same header, replaced
    put->Send();
    ASSERT_TRUE(StepUntil([&] { return put->isDone(); }));
    EXPECT_EQ(put->result(), WebResult::Success);
    EXPECT_EQ(received.method, "PUT");
    EXPECT_EQ(received.body, R"({"GamerTag":"a","Email":"b"})");
    // No type was given to Put, so this is its default.
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(received.get_header_value("X-Token"), "t2");

    // An empty type means that no Content-Type header is sent at all, which is not the same as one
    // with an empty value.
    auto bare = WebRequest::Post(server.Url("/echo"), "entry.1=a&entry.2=b", "")->Send();
    ASSERT_TRUE(StepUntil([&] { return bare->isDone(); }));
    EXPECT_EQ(received.body, "entry.1=a&entry.2=b");
    EXPECT_FALSE(received.has_header("Content-Type"));
}

TEST_F(WebRequestTest, HeaderLinesThatCouldSmuggleHeadersAreRefused) {
    auto r = WebRequest::Post(server.Url("/echo"), "x", "text/plain");
    // A line break in a value would end the header and start another one on the wire. The whole
    // header is dropped, not merely cut at the break, so X-Note is missing as well.
    r->SetRequestHeader("X-Note", "a\r\nX-Evil: 1");
    r->SetRequestHeader("Bad Name", "v");
    r->SetRequestHeader("X-Fine", "tab\tok");
    // One error for the line break and one for the space in the name; the tab in the third value
    // is allowed and arrives unchanged.
    EXPECT_EQ(log->Count(LogLevel::Error), 2);
    r->Send();
    ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));
    EXPECT_FALSE(received.has_header("X-Evil"));
    EXPECT_FALSE(received.has_header("X-Note"));
    EXPECT_EQ(received.get_header_value("X-Fine"), "tab\tok");
}

TEST_F(WebRequestTest, HandlersRunOnTheMainThreadBeforeUpdateNeverInsideSend) {
    const auto mainThread = std::this_thread::get_id();
    struct Seen {
        std::thread::id thread;
        FramePhase phase;
        int frame;
    };
    // Filled without a lock, which relies on the rule under test: handlers run on the main thread,
    // inside the frames stepped below.
    std::vector<Seen> seen;
    std::vector<WebRequest::Ptr> requests;
    // Covers success, an HTTP error, a broken reply and a large body, so that each kind of outcome
    // is shown to take the same way to its handler.
    for (const char* path : {"/ok", "/missing", "/truncated", "/large"})
        requests.push_back(WebRequest::Get(server.Url(path))->Send(nullptr, [&](WebRequest&) {
            seen.push_back({std::this_thread::get_id(), phase, engine->clock().frameCount});
        }));
    // Every reply is in on the worker side; still nothing is delivered until a frame runs.
    ASSERT_TRUE(WorkerHolds(requests));
    for (auto& r : requests) EXPECT_FALSE(r->isDone());
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(StepUntil([&] { return seen.size() == requests.size(); }));
    for (const Seen& s : seen) {
        EXPECT_EQ(s.thread, mainThread);
        EXPECT_EQ(s.phase, FramePhase::BeforeUpdate);
    }
}

// The owner has one request still in transfer and one whose reply has arrived but not been
// delivered. Destroying it must silence both, while the request of another object completes as
// usual.
TEST_F(WebRequestTest, DestroyedOwnerGetsNoCallback) {
    GameObject* doomed = Make("Doomed");
    auto* owner = doomed->AddComponent<Fetcher>();
    GameObject* kept = Make("Kept");
    auto* keeper = kept->AddComponent<Fetcher>();
    int doomedCalls = 0, keptCalls = 0;
    auto a = WebRequest::Get(server.Url("/slow"))->Send(owner, [&](WebRequest&) { ++doomedCalls; });
    auto b = WebRequest::Get(server.Url("/ok"))->Send(owner, [&](WebRequest&) { ++doomedCalls; });
    auto c = WebRequest::Get(server.Url("/ok"))->Send(keeper, [&](WebRequest&) { ++keptCalls; });
    ASSERT_TRUE(WorkerHolds({b}));  // b's reply is in, not yet delivered
    // Nothing has been stepped since the reply came in, so b is caught exactly between arrival and
    // delivery.
    Object::Destroy(doomed);
    ASSERT_TRUE(StepUntil([&] { return a->isDone() && b->isDone() && c->isDone(); }));
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(a->error(), "Request aborted");
    EXPECT_EQ(b->error(), "Request aborted");
    EXPECT_EQ(c->result(), WebResult::Success);
}

TEST_F(WebRequestTest, AnOfflineRunFailsEveryRequestInTheNextFrameWithoutReachingTheServer) {
    // Offline mode is global, so a destructor switches it back; this also covers a test that
    // returns early from a failed assertion.
    struct Offline {
        Offline() { WebRequest::SetOffline(true); }
        ~Offline() { WebRequest::SetOffline(false); }
    } offline;
    GameObject* doomed = Make("Doomed");
    auto* owner = doomed->AddComponent<Fetcher>();
    int calls = 0, doomedCalls = 0, frame = -1;
    auto a = WebRequest::Get(server.Url("/ok"))->Send(nullptr, [&](WebRequest&) {
        ++calls;
        frame = engine->clock().frameCount;
    });
    auto b = WebRequest::Post(server.Url("/echo"), std::string("x"))->Send(owner, [&](WebRequest&) { ++doomedCalls; });
    // Left unsent, so the blocking wait at the end has to send it and still fail at once.
    auto c = WebRequest::Get(server.Url("/ok"));
    int sentIn = engine->clock().frameCount;
    EXPECT_FALSE(a->isDone()) << "never inside Send";
    Object::Destroy(doomed);
    // A single frame is enough here: unlike a real transfer, an offline failure does not depend on
    // elapsed time.
    Step(1, 0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frame, sentIn + 1) << "the frame after it was sent, whatever the clock says";
    EXPECT_EQ(a->result(), WebResult::ConnectionError);
    EXPECT_EQ(a->error(), "offline run");
    EXPECT_EQ(doomedCalls, 0) << "a destroyed owner still gets no callback";
    EXPECT_EQ(b->error(), "Request aborted");
    EXPECT_TRUE(c->WaitForCompletion()) << "a blocking wait ends at once";
    EXPECT_EQ(c->result(), WebResult::ConnectionError);
    // The field has its initial empty method, since neither echo handler ran and stored a request.
    EXPECT_EQ(received.method, "") << "nothing reached the server";
}

TEST_F(WebRequestTest, RoutineAwaitsARequestAndResumesInTheFrameOfItsCompletion) {
    auto* fetcher = Make("Fetcher")->AddComponent<Fetcher>();
    fetcher->phase = &phase;
    fetcher->StartRoutine("Fetch", fetcher->Fetch(server.Url("/ok")));
    // The routine runs up to its await inside StartRoutine, so the first step is there before a
    // frame has passed.
    EXPECT_EQ(fetcher->steps, std::vector<std::string>{"sent"});
    ASSERT_TRUE(StepUntil([&] { return fetcher->steps.size() == 2; }));
    EXPECT_EQ(fetcher->steps[1], "got hello");
    // A handler is called before Update, but a waiting routine resumes later in the same frame, in
    // the phase for routines.
    EXPECT_EQ(fetcher->resumedIn, FramePhase::Routines);

    // An object destroyed while its routine waits: the routine never resumes.
    auto* gone = Make("Gone")->AddComponent<Fetcher>();
    gone->phase = &phase;
    gone->StartRoutine("Fetch", gone->Fetch(server.Url("/ok")));
    // Serves as a yardstick: this fetcher already has two steps, so reaching four shows that an
    // equal request has had time to complete and that the other routine would have resumed by now.
    fetcher->StartRoutine("Fetch", fetcher->Fetch(server.Url("/ok")));  // the same fetch, kept alive
    Object::Destroy(gone->gameObject());
    ASSERT_TRUE(StepUntil([&] { return fetcher->steps.size() == 4; }));
    Step(2);
    EXPECT_EQ(gone->steps, std::vector<std::string>{"sent"});
}

TEST_F(WebRequestTest, BlockingWaitDeliversAtOnceAndIsBoundedByTheTimeout) {
    int calls = 0;
    auto r = WebRequest::Get(server.Url("/ok"))->Send(nullptr, [&](WebRequest&) { ++calls; });
    ASSERT_TRUE(r->WaitForCompletion());
    EXPECT_TRUE(r->isDone());
    // The handler ran inside the wait, with no frame stepped.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->text(), "hello");

    auto slow = WebRequest::Get(server.Url("/slow"));
    slow->SetTimeout(0.2f);
    // True means that the request has ended, not that it succeeded; here it ended by its timeout
    // of 0.2 s, long before the server's reply.
    EXPECT_TRUE(slow->WaitForCompletion());  // sends when unsent
    EXPECT_EQ(slow->result(), WebResult::ConnectionError);
    EXPECT_EQ(slow->error(), "Request timeout");
    Step(2);
    EXPECT_EQ(calls, 1);  // delivered once, not again at the next frame
}

TEST_F(WebRequestTest, RequestsWithoutATimeoutTakeTheDefault) {
    const float before = WebRequest::DefaultTimeout();
    WebRequest::SetDefaultTimeout(0.2f);
    auto r = WebRequest::Get(server.Url("/slow"))->Send();
    // Restored right after sending, so the request must have taken its default by then. The value
    // is global and would otherwise shorten requests in later tests.
    WebRequest::SetDefaultTimeout(before);
    ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));
    EXPECT_EQ(r->error(), "Request timeout");
    WebRequest::SetDefaultTimeout(-1);  // refused, logged
    EXPECT_EQ(WebRequest::DefaultTimeout(), before);
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
}

// The first handler throws and the second belongs to a separate request, so its count shows that
// one failing handler does not stop the delivery of other replies.
TEST_F(WebRequestTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    int after = 0;
    auto r = WebRequest::Get(server.Url("/ok"))->Send(nullptr, [](WebRequest&) {
        throw std::runtime_error("boom");
    });
    auto s = WebRequest::Get(server.Url("/ok"))->Send(nullptr, [&](WebRequest&) { ++after; });
    ASSERT_TRUE(StepUntil([&] { return r->isDone() && s->isDone(); }));
    EXPECT_TRUE(log->Contains("Web request handler failed: boom"));
    EXPECT_EQ(after, 1);
}

TEST_F(WebRequestTest, AbortEndsTheRequestWithoutItsHandler) {
    int calls = 0;
    auto r = WebRequest::Get(server.Url("/slow"))->Send(nullptr, [&](WebRequest&) { ++calls; });
    // The request is finished as soon as Abort returns, without a frame. The frames stepped below
    // would reveal a handler that was called late.
    r->Abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_EQ(r->error(), "Request aborted");
    Step(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebRequestTest, EngineShutdownJoinsTheWorkerWithTransfersInFlight) {
    int calls = 0;
    // These pointers share ownership of the requests, which lets them be inspected after the
    // engine is gone.
    std::vector<WebRequest::Ptr> pending;
    for (int i = 0; i < 4; ++i)
        pending.push_back(WebRequest::Get(server.Url("/slow"))->Send(nullptr, [&](WebRequest&) { ++calls; }));
    Step(1);
    // Destroying the engine ends the open requests instead of waiting for their replies, and it
    // does so without calling handlers, whose objects may already be gone.
    engine.reset();
    for (auto& r : pending) {
        EXPECT_TRUE(r->isDone());
        EXPECT_EQ(r->error(), "Request aborted");
    }
    EXPECT_EQ(calls, 0);
    // Waiting on a request that has ended returns at once and needs no engine.
    EXPECT_TRUE(pending[0]->WaitForCompletion());
}

// Each row is checked in both directions, so Unescape has to restore exactly what Escape was
// given. No fixture is needed, as these are plain string functions.
TEST(WebFormTests, EscapeTable) {
    struct Case {
        const char* in;
        const char* escaped;
    };
    const Case cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d/e?f#g", "a%2Bb%26c%3Dd%2Fe%3Ff%23g"},
        {"\xc3\xa9", "%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(WebForm::Escape(c.in), c.escaped);
        EXPECT_EQ(WebForm::Unescape(c.escaped), c.in);
    }
    // Unescape accepts more than Escape writes: a plus is read as a space, although Escape writes
    // %20. An incomplete sequence such as %2 at the end is kept as it stands.
    EXPECT_EQ(WebForm::Unescape("a+b%2"), "a b%2");
    // Neither a percent sign followed by characters that are not hex digits nor one cut short is
    // decoded or dropped, so malformed input comes back unchanged.
    EXPECT_EQ(WebForm::Unescape("%zz%4"), "%zz%4");
}

}  // namespace
