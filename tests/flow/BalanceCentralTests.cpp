/*
 * Downloads balance settings from a loopback HTTP server and checks which copy ends up in use: the
 * reply, the cached file, the built-in text or the values the object already holds. A test picks
 * the reply, Boot() runs the loader until it is done, and the test then reads BalanceCentral and
 * the cache file. The server answers on its own thread, so the reply and what the handler saw are
 * shared under one mutex. The last two tests call the parser and the time stamp directly, without
 * a download.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/resources/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/BalanceCentral.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TempScenes.h"

namespace {

using namespace std::chrono_literals;
using game::BalanceCentral;

// The durations tell the sources apart: 2 is this built-in copy, 7 the cached one in the bad-reply
// test, and 3 the value BalanceCentral holds when nothing sets it.
constexpr const char* kBuiltIn = R"({"LEVEL1_AIDAMAGE": 1, "OTHERS_INVULNERABILITYDURATION": 2})";
// Packs three odd cases into one good reply: a mixed-case name, a negative number written as text,
// and an extra member whose value is no number.
constexpr const char* kGood = R"({"level2_aiDamage": 15, "LEVEL1_AIDAMAGE": "-20.5", "Other": "x"})";

class BalanceCentralTest : public testing_support::EngineFixture {
protected:
    BalanceCentralTest() {
        ::setenv("VANTREL_DATA", data.path().c_str(), 1);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(scenes.path() + "/resources/DynamicBalanceSettings.txt") << kBuiltIn;
        auto& s = server.server;
        s.Get("/DynamicVariables/.*", [this](const httplib::Request& req, httplib::Response& res) {
            std::string answer;
            {
                // The lock covers the copying alone. It is released before the 3 s delay, so the
                // test thread can still call Answered() or Reply() meanwhile.
                std::lock_guard hold(lock);
                query = req.get_param_value("q");
                rawTarget = req.target;
                answer = reply;
            }
            if (answer == "slow") server.SlowDown(3s);
            if (answer == "404") {
                res.status = 404;
                res.set_content("<html>Not Found</html>", "text/html");
            } else if (answer == "truncated") {
                // Announces 1000 bytes, sends 22 and returns false to break off, so the client
                // gets less than the stated length.
                res.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                    sink.write(R"({"LEVEL1_AIDAMAGE": 99)", 22);
                    return false;
                });
            } else {
                res.set_content(answer, "application/json");
            }
            std::lock_guard hold(lock);
            ++answered;
        });
        server.Start();
    }
    ~BalanceCentralTest() override {
        // Stopped first, so that no handler uses the members while they are destroyed.
        server.Stop();
        ::unsetenv("VANTREL_DATA");
    }

    /// The balance object as the first scene holds it, downloading from the loopback host.
    BalanceCentral* Boot(float timeout = 1.0f) {
        engine::GameObject* object = Make("Balance");
        object->SetActive(false);
        auto* central = object->AddComponent<BalanceCentral>();
        central->balanceHost = server.Url("");
        object->SetActive(true);
        auto* loader = object->AddComponent<game::LoadBalanceSettings>();
        loader->timeout = timeout;
        // The limit is real time because the reply comes from another thread. 5 s is more than the
        // slow answer's 3 s, so a loader that waited for it could still finish here and be caught
        // by the Answered() check.
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!loader->done && std::chrono::steady_clock::now() < end) {
            Step(1, 0.01f);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(loader->done);
        return central;
    }
    std::string Cache() {
        std::string text;
        engine::Files::ReadAllText(data.path() + "/DynamicBalanceSettings.json", text);
        return text;
    }
    // ASSERT_TRUE needs a function returning void; on failure it leaves Enter() and not the
    // calling test.
    void Enter(const std::string& name) { ASSERT_TRUE(engine::SceneManager::LoadSceneNow(name)); }

    void Reply(std::string text) {
        std::lock_guard hold(lock);
        reply = std::move(text);
    }
    /// What the handler saw last, and how many answers it has finished.
    std::string Query() {
        std::lock_guard hold(lock);
        return query;
    }
    std::string RawTarget() {
        std::lock_guard hold(lock);
        return rawTarget;
    }
    int Answered() {
        std::lock_guard hold(lock);
        return answered;
    }

    testing_support::TempFolder data;
    testing_support::TempScenes scenes{{"Level2", "LevelExt-2", "Level1", "Menu"}};
    // Shared with the server's thread: declared before the server, so they outlive it.
    std::mutex lock;
    std::string reply = kGood;
    std::string query, rawTarget;
    int answered = 0;
    testing_support::LoopbackServer server;
};

TEST_F(BalanceCentralTest, AGoodReplyIsReadAnsweredForItsLevelAndCached) {
    BalanceCentral* central = Boot();
    EXPECT_EQ(central->level2_aiDamage, 15.0f) << "member names are compared after upper-casing";
    EXPECT_EQ(central->level1_aiDamage, -20.5f) << "a number written as text, read in the C locale";
    EXPECT_EQ(Cache(), kGood);
    struct Case {
        const char* scene;
        float damage;
    } cases[] = {{"Level2", 15.0f}, {"LevelExt-2", 0.0f}, {"Menu", 0.0f}, {"Level1", -20.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        EXPECT_EQ(central->GetAIDamage(), c.damage);
        // It is 3 although the built-in text says 2: a good reply is not topped up from the
        // built-in copy.
        EXPECT_EQ(central->GetInvulnerabilityDuration(), 3) << "not in the reply: the scene's value stands";
    }
    const std::string query = Query();
    EXPECT_EQ(RawTarget().find(' '), std::string::npos);
    EXPECT_FALSE(query.empty());
    EXPECT_EQ(query.find_first_not_of("0123456789AM"), std::string::npos) << query;
}

TEST_F(BalanceCentralTest, BadRepliesNeverReplaceTheCache) {
    struct Case {
        const char* reply;
        const char* why;
    } cases[] = {
        {"404", "an error page"},
        {"truncated", "a body cut short"},
        {"[1, 2, 3]", "JSON that is not an object"},
        {"<html>portal</html>", "a captive portal's page"},
        {"slow", "no answer within the time-out"},
    };
    const std::string earlier = R"({"OTHERS_INVULNERABILITYDURATION": 7})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(engine::Files::WriteAllText(data.path() + "/DynamicBalanceSettings.json", earlier));
        // Clears the static left by the case before, so Boot() starts with no earlier instance.
        BalanceCentral::instance = nullptr;
        Reply(c.reply);
        const int answeredBefore = Answered();
        BalanceCentral* central = Boot(0.5f);
        // "slow" is last in the table, so its late answer cannot raise the count during another
        // case.
        if (std::string(c.reply) == "slow") {
            EXPECT_EQ(Answered(), answeredBefore) << "the time-out ended the wait, not the late answer";
        }
        EXPECT_EQ(Cache(), earlier);
        EXPECT_EQ(central->GetInvulnerabilityDuration(), 7) << "the cached copy serves";
        engine::Object::Destroy(central->gameObject());
        Step();
    }
}

TEST_F(BalanceCentralTest, WithoutACacheTheBuiltInCopyServesAndNothingIsWritten) {
    Reply("404");
    BalanceCentral* central = Boot();
    EXPECT_EQ(central->GetInvulnerabilityDuration(), 2);
    EXPECT_FALSE(engine::Files::Exists(data.path() + "/DynamicBalanceSettings.json"));
}

TEST_F(BalanceCentralTest, ReadingStopsAtTheFirstValueThatIsNotANumber) {
    engine::GameObject* object = Make("Balance");
    auto* central = object->AddComponent<BalanceCentral>();
    central->jsonToRead = R"({"LEVEL3_HEALTHPACKS": 5, "LEVEL3_PLAYERSPEED": "fast", "LEVEL3_AMMODROPS": 9,
                              "OTHERS_INVULNERABILITYDURATION": 1e12})";
    // The 5 is stored, "fast" stops the reading, and the 9 after it is left alone. The 1e12 is not
    // reached, so the next input tries it by itself.
    EXPECT_FALSE(central->ParseJson());
    EXPECT_EQ(central->level3_healthPacks, 5.0f);
    EXPECT_EQ(central->level3_playerSpeed, 0.0f);
    EXPECT_EQ(central->level3_ammoDrops, 0.0f) << "members after the bad one keep their old values";

    central->jsonToRead = R"({"OTHERS_INVULNERABILITYDURATION": 1e12})";
    // 1e12 is far past 2147483647, the top of a 32-bit int. The old 3 stays, and the good input
    // after it is still read.
    EXPECT_FALSE(central->ParseJson()) << "an out-of-range count is refused, not wrapped";
    EXPECT_EQ(central->GetInvulnerabilityDuration(), 3);
    central->jsonToRead = R"({"OTHERS_INVULNERABILITYDURATION": 5})";
    EXPECT_TRUE(central->ParseJson());
    EXPECT_EQ(central->GetInvulnerabilityDuration(), 5);
}

TEST_F(BalanceCentralTest, TheTimeStampDropsSeparatorsAndPm) {
    std::string stamp = BalanceCentral::TimeStamp();
    EXPECT_EQ(stamp.find_first_of("/: "), std::string::npos) << stamp;
    EXPECT_EQ(stamp.find("PM"), std::string::npos);
    EXPECT_GE(stamp.size(), 14u);
}

}  // namespace
