#pragma once
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "game/devtools/DevToolsSettings.h"
#include "game/devtools/ScreenshotCapture.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace devtools_testing {

/// One request the server saw.
struct Hit {
    std::string path;
    std::string contentType;
    /// Query and form fields by name.
    std::map<std::string, std::string> fields;
    /// The file part "file", when there was one.
    std::string fileName, fileType, fileBytes;
};

/// A loopback developer server: every POST is recorded and answered with `status` and `reply`.
class DevLogServer {
public:
    DevLogServer() {
        server.server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Hit hit;
            hit.path = req.path;
            hit.contentType = req.get_header_value("Content-Type");
            for (const auto& [k, v] : req.params) hit.fields[k] = v;
            for (const auto& [k, v] : req.files) {
                if (k == "file") {
                    hit.fileName = v.filename;
                    hit.fileType = v.content_type;
                    hit.fileBytes = v.content;
                } else {
                    hit.fields[k] = v.content;
                }
            }
            int code;
            std::string text;
            std::chrono::milliseconds wait;
            {
                std::lock_guard lock(mutex);
                hits.push_back(hit);
                code = status;
                text = reply;
                wait = delay;
            }
            if (wait.count() > 0) server.SlowDown(wait);
            res.status = code;
            res.set_content(text, "text/plain");
        });
        server.Start();
    }
    // The handler reads the members above: no request may still run once they go.
    ~DevLogServer() { server.Stop(); }
    DevLogServer(const DevLogServer&) = delete;
    DevLogServer& operator=(const DevLogServer&) = delete;

    std::string Base() const { return server.Url(""); }
    std::vector<Hit> Hits() const {
        std::lock_guard lock(mutex);
        return hits;
    }
    std::vector<Hit> HitsTo(const std::string& path) const {
        std::vector<Hit> out;
        for (const Hit& h : Hits())
            if (h.path == path) out.push_back(h);
        return out;
    }
    void Answer(int code, std::string text, std::chrono::milliseconds wait = {}) {
        std::lock_guard lock(mutex);
        status = code;
        reply = std::move(text);
        delay = wait;
    }

private:
    // Read by the server's thread: declared before the server, so they outlive it.
    mutable std::mutex mutex;
    std::vector<Hit> hits;
    int status = 200;
    std::string reply = "ok";
    std::chrono::milliseconds delay{0};

public:
    testing_support::LoopbackServer server;
};

/// A headless engine with the developer log server switched on (pointing at a loopback server),
/// the player's data folder in a temporary folder and the screenshot source reset.
class DevToolsFixture : public testing_support::EngineFixture {
protected:
    DevToolsFixture() {
        ::setenv("VANTREL_DATA", data.path().c_str(), 1);
        SwitchOn();
        game::ScreenshotCapture::Reset();
        // Keys reach the frame through the input system.
        engine::InstallInputAndUI(*engine);
    }
    ~DevToolsFixture() override {
        game::DevToolsSettings::Reset();
        game::ScreenshotCapture::Reset();
        ::unsetenv("VANTREL_DATA");
        engine::Input::Reset();
    }

    void SwitchOn() {
        game::DevToolsSettings s;
        s.logServer = server.Base();
        s.formAddress = server.Base() + "/forms/d/e/form/formResponse";
        for (int i = 1; i <= game::DevToolsSettings::kFormFields; ++i) s.formFields.push_back(std::to_string(1000 + i));
        s.requestTimeout = 2.0f;
        game::DevToolsSettings::Use(s);
    }
    void SwitchOff() { game::DevToolsSettings::Use({}); }

    /// Steps frames until `done` holds, for at most a few seconds of wall-clock time (transfers
    /// run on the web worker).
    template <typename P>
    bool StepUntil(P done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    /// Steps a few frames, then tells whether no web request was sent since `mark` (a
    /// WebRequest::SentCount() taken before). Requests are handed over when sent, so a count that
    /// did not move means nothing can still reach the server.
    bool NothingSentSince(long long mark) {
        Step(3);
        return engine::WebRequest::SentCount() == mark;
    }
    bool WaitForHits(size_t n) {
        return StepUntil([&] { return server.Hits().size() >= n; });
    }

    testing_support::TempFolder data;
    DevLogServer server;
};

}  // namespace devtools_testing
