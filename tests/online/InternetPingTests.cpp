#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "game/online/InternetChecking.h"
#include "game/online/InternetPing.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RefusingPort.h"

namespace {

using namespace std::chrono_literals;

class InternetPingTest : public testing_support::EngineFixture {
protected:
    InternetPingTest() {
        server.server.Get(
            "/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hi", "text/plain"); });
        server.server.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            server.SlowDown(2000ms);
            r.set_content("late", "text/plain");
        });
        server.Start();
    }
    /// Steps frames until `done` holds, for at most a few seconds of wall-clock time (the
    /// transfer runs on the web worker).
    template <typename P>
    bool StepUntil(P done) {
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    /// Steps frames until every request sent so far has been delivered (the probe's answer, a
    /// refusal or its time-out).
    bool StepUntilAnswered() {
        return StepUntil([] { return engine::WebRequest::InFlight() == 0; });
    }
    game::InternetPing* Ping(const std::string& url) {
        auto* ping = Make("Ping")->AddComponent<game::InternetPing>();
        ping->probeUrl = url;
        ping->probeTimeout = 0.3f;
        return ping;
    }
    /// An address where nothing listens; the port stays taken for the whole test.
    std::string Refusing() const { return refusing.Url("/"); }

    testing_support::RefusingPort refusing;
    testing_support::LoopbackServer server;
};

TEST_F(InternetPingTest, OnlyAProbeThatIsAnsweredWithoutErrorReadsAsOnline) {
    struct Case {
        const char* name;
        std::string url;
        bool online;
    };
    for (const Case& c :
         {Case{"answers", server.Url("/ok"), true}, Case{"error page", server.Url("/missing"), false},
          Case{"times out", server.Url("/slow"), false}, Case{"refused", Refusing(), false}}) {
        SCOPED_TRACE(c.name);
        // The flag starts from a stale "online", so a failed probe must actively clear it.
        game::InternetPing* ping = Ping(c.url);
        ping->m_InternetAvailable = true;
        Step();  // starts the probe
        EXPECT_FALSE(ping->m_InternetAvailable) << "cleared while the probe is out";
        EXPECT_EQ(game::InternetPing::Instance.get(), ping);
        EXPECT_EQ(game::IConnectivity::instance(), ping);
        // Until the probe's answer, the time-out included, is delivered.
        ASSERT_TRUE(StepUntilAnswered());
        Step();
        EXPECT_EQ(ping->m_InternetAvailable, c.online);
        engine::Object::Destroy(ping->gameObject());
        Step();
    }
}

TEST_F(InternetPingTest, APollThatSeesTheConnectionReturnBringsTheOffersBack) {
    game::InternetPing* ping = Ping(Refusing());
    Step();
    ASSERT_TRUE(StepUntilAnswered());  // the refused probe comes back
    ASSERT_FALSE(ping->m_InternetAvailable);

    auto* panel = Make("NoConnection");
    auto* checking = Make("Checking")->AddComponent<game::InternetChecking>();
    checking->InternetConnectionPanel = panel;
    checking->probeUrl = server.Url("/ok");
    checking->checkInterval = 0.1f;
    // Paused, the poll waits in game time.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_FALSE(checking->IsConnected());
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(StepUntil([&] { return checking->IsConnected(); }));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(ping->m_InternetAvailable);
}

}  // namespace
