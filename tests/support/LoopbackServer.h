#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

/// An HTTP server on 127.0.0.1 at a free port, serving on its own thread for one test.
class LoopbackServer {
public:
    LoopbackServer() : port(Bind(server)) {}
    ~LoopbackServer() { Stop(); }

    /// Starts serving; register routes on `server` first.
    void Start() {
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        stopping = true;
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// Sleeps in short steps so a stopping server is not held up by a slow handler.
    void SlowDown(std::chrono::milliseconds total) const {
        auto end = std::chrono::steady_clock::now() + total;
        while (!stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server server;
    int port;

private:
    // One request per connection: a kept-alive connection would hold Stop up for seconds.
    static int Bind(httplib::Server& s) {
        s.set_keep_alive_max_count(1);
        return s.bind_to_any_port("127.0.0.1");
    }
    std::atomic<bool> stopping{false};
    std::thread thread;
};

}  // namespace testing_support
