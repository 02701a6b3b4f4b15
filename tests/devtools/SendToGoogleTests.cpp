#include <gtest/gtest.h>

#include <string>

#include "devtools/DevLogServer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/system/Application.h"
#include "game/core/ReadLoadBVC.h"
#include "game/devtools/DevtoolsTypes.h"
#include "game/devtools/SendToGoogle.h"

namespace {

using engine::LogLevel;
using game::SendToGoogle;

constexpr const char* kForm = "/forms/d/e/form/formResponse";

class SendToGoogleTest : public devtools_testing::DevToolsFixture {
protected:
    SendToGoogleTest() { game::RegisterDevtoolsTypes(engine::TypeRegistry::Instance()); }
    ~SendToGoogleTest() override { SendToGoogle::Instance = {}; }

    SendToGoogle* Make() { return EngineFixture::Make("Playtest")->AddComponent<SendToGoogle>(); }
    /// Key U goes down for one frame.
    void PressU() {
        engine::Input::InjectKey(engine::KeyCode::U, true);
        Step();
        engine::Input::InjectKey(engine::KeyCode::U, false);
        Step();
    }
    bool WaitForOutcome(SendToGoogle* form) {
        return StepUntil([&] { return form->lastPost() == SendToGoogle::PostOutcome::Sent ||
                                      form->lastPost() == SendToGoogle::PostOutcome::Failed; });
    }
};

TEST_F(SendToGoogleTest, ARowIsReportedSentOnlyWhenTheFormAcceptedIt) {
    struct Case {
        const char* name;
        int status;
        bool closed;
        SendToGoogle::PostOutcome outcome;
    };
    for (const Case& c : {Case{"accepted", 200, false, SendToGoogle::PostOutcome::Sent},
                          Case{"no content", 204, false, SendToGoogle::PostOutcome::Sent},
                          Case{"rejected row", 400, false, SendToGoogle::PostOutcome::Failed},
                          Case{"form gone", 404, false, SendToGoogle::PostOutcome::Failed},
                          Case{"service fault", 503, false, SendToGoogle::PostOutcome::Failed},
                          Case{"nobody listening", 200, true, SendToGoogle::PostOutcome::Failed}}) {
        SCOPED_TRACE(c.name);
        log->Clear();
        server.Answer(c.status, "");
        if (c.closed) {
            testing_support::LoopbackServer closed;
            game::DevToolsSettings s = game::DevToolsSettings::Current();
            s.formAddress = closed.Url(kForm);
            game::DevToolsSettings::Use(s);
        }
        SendToGoogle* form = Make();
        form->Send();
        EXPECT_EQ(form->lastPost(), SendToGoogle::PostOutcome::Pending);
        EXPECT_FALSE(log->Contains("Data sent to google", LogLevel::Info)) << "not before the reply";
        ASSERT_TRUE(WaitForOutcome(form));
        EXPECT_EQ(form->lastPost(), c.outcome);
        const bool sent = c.outcome == SendToGoogle::PostOutcome::Sent;
        EXPECT_EQ(log->Contains("<color=green>Data sent to google</color>", LogLevel::Info), sent);
        EXPECT_EQ(log->Contains("Data not sent to google"), !sent);
        engine::Object::Destroy(form->gameObject());
        Step();
        SwitchOn();
    }
}

TEST_F(SendToGoogleTest, AnUnsetRowPostsNoDataInEveryQuestionAsAForm) {
    SendToGoogle* form = Make();
    form->Send();
    ASSERT_TRUE(WaitForOutcome(form));
    const auto posts = server.HitsTo(kForm);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].contentType, "application/x-www-form-urlencoded");
    ASSERT_EQ(posts[0].fields.size(), 26u);
    for (int i = 1; i <= 26; ++i) EXPECT_EQ(posts[0].fields.at("entry." + std::to_string(1000 + i)), "no data");
}

TEST_F(SendToGoogleTest, OneRowPerTwoSecondsAndDroppedRequestsAreNotDelayed) {
    SendToGoogle* form = Make();
    Step();
    PressU();
    PressU();  // inside the window: dropped
    ASSERT_TRUE(WaitForOutcome(form));
    RunFor(1.0f);
    EXPECT_EQ(server.HitsTo(kForm).size(), 1u);

    // SetData while the gate is closed keeps the values and posts nothing.
    const long long mark = engine::WebRequest::SentCount();
    form->SetData("3", "61.5", "1", "0", "2", "4", "1", "120", "0.4", "30", "12", "[30]", "[(1,0,2)]", "20", "8",
                  "(0,0,1)", "[(0,0,1)]", "[5]", "[3]", "http://maps/1.png", "0.35", "[(1,1,1)]", "[(2,2,2)]");
    EXPECT_TRUE(NothingSentSince(mark));
    EXPECT_EQ(server.HitsTo(kForm).size(), 1u);
    EXPECT_EQ(form->Level, "3");

    RunFor(1.2f);  // the gate opens again 2 s after the send
    EXPECT_TRUE(form->onlyOnce);
    PressU();
    ASSERT_TRUE(StepUntil([&] { return server.HitsTo(kForm).size() == 2; }));
    const auto row = server.HitsTo(kForm)[1].fields;
    EXPECT_EQ(row.at("entry.1001"), engine::Application::identifier());
    EXPECT_EQ(row.at("entry.1003"), game::ReadLoadBVC::BVC);
    EXPECT_EQ(row.at("entry.1004"), "3");
    EXPECT_EQ(row.at("entry.1023"), "http://maps/1.png");
    EXPECT_EQ(row.at("entry.1026"), "[(2,2,2)]");
}

TEST_F(SendToGoogleTest, NothingIsPostedUnlessTheFormIsConfigured) {
    struct Case {
        const char* name;
        bool clearAddress;
        bool shortFields;
        bool foreignAddress;
    };
    for (const Case& c : {Case{"no form address", true, false, false}, Case{"25 questions", false, true, false},
                          Case{"scene points elsewhere", false, false, true}}) {
        SCOPED_TRACE(c.name);
        game::DevToolsSettings s = game::DevToolsSettings::Current();
        if (c.clearAddress) s.formAddress.clear();
        if (c.shortFields) s.formFields.pop_back();
        game::DevToolsSettings::Use(s);
        SendToGoogle* form = Make();
        if (c.foreignAddress) form->BASE_URL = "https://forms.example.invalid/forms/d/e/x/formResponse";
        const long long mark = engine::WebRequest::SentCount();
        form->Send();
        EXPECT_TRUE(form->onlyOnce) << "a refused send does not close the gate";
        EXPECT_TRUE(NothingSentSince(mark));
        EXPECT_TRUE(server.Hits().empty());
        engine::Object::Destroy(form->gameObject());
        Step();
        SwitchOn();
    }
}

TEST_F(SendToGoogleTest, TheFirstCreatedIsTheInstance) {
    SendToGoogle* first = Make();
    Make();
    EXPECT_EQ(SendToGoogle::Instance.get(), first);
}

}  // namespace
