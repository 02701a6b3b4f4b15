#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/devtools/DevToolsSettings.h"
#include "game/devtools/RemoteFileName.h"
#include "support/EngineFixture.h"

namespace {

using game::DevToolsSettings;

class DevToolsSettingsTest : public testing_support::EngineFixture {
protected:
    ~DevToolsSettingsTest() override {
        for (const char* name : {"VANTREL_DEVLOG_URL", "VANTREL_PLAYTEST_FORM_URL", "VANTREL_PLAYTEST_FIELDS"})
            ::unsetenv(name);
        DevToolsSettings::Reset();
    }
    static std::string Fields(int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(100 + i);
        return out;
    }
};

TEST_F(DevToolsSettingsTest, OnlyAWellFormedServerAddressSwitchesTheRemoteLogOn) {
    struct Case {
        const char* value;
        const char* server;  // empty: off
    };
    for (const Case& c : {Case{nullptr, ""}, Case{"", ""}, Case{"http://127.0.0.1:9000", "http://127.0.0.1:9000"},
                          Case{"https://logs.test/", "https://logs.test"}, Case{"ftp://logs.test", ""},
                          Case{"logs.test", ""}, Case{"http://", ""}, Case{"http://logs.test/?key=1", ""},
                          Case{"http://logs.test/a b", ""}, Case{"http://logs.test\r\nHost: x", ""}}) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            ::setenv("VANTREL_DEVLOG_URL", c.value, 1);
        else
            ::unsetenv("VANTREL_DEVLOG_URL");
        DevToolsSettings::Reset();
        const DevToolsSettings& s = DevToolsSettings::Current();
        EXPECT_EQ(s.logServer, c.server);
        EXPECT_EQ(s.remoteLogOn(), *c.server != '\0');
        EXPECT_EQ(s.LogScript("WriteLog.php"), *c.server ? std::string(c.server) + "/Zelvix/PlayerAI/WriteLog.php" : "");
        EXPECT_FALSE(s.formOn());
    }
}

TEST_F(DevToolsSettingsTest, ThePlaytestFormNeedsItsAddressAndAll26Questions) {
    struct Case {
        const char* name;
        std::string address, fields;
        bool on;
    };
    for (const Case& c : {Case{"complete", "https://forms.test/forms/d/e/abc/formResponse", Fields(26), true},
                          Case{"one short", "https://forms.test/formResponse", Fields(25), false},
                          Case{"one over", "https://forms.test/formResponse", Fields(27), false},
                          Case{"not numeric", "https://forms.test/formResponse", Fields(25) + ",12a", false},
                          Case{"empty entry", "https://forms.test/formResponse", Fields(25) + ",", false},
                          Case{"no address", "", Fields(26), false}}) {
        SCOPED_TRACE(c.name);
        ::setenv("VANTREL_PLAYTEST_FORM_URL", c.address.c_str(), 1);
        ::setenv("VANTREL_PLAYTEST_FIELDS", c.fields.c_str(), 1);
        DevToolsSettings::Reset();
        EXPECT_EQ(DevToolsSettings::Current().formOn(), c.on);
        EXPECT_FALSE(DevToolsSettings::Current().remoteLogOn());
    }
}

TEST_F(DevToolsSettingsTest, RequestsStayOnTheConfiguredServer) {
    const std::string base = "http://127.0.0.1:9000";
    EXPECT_TRUE(DevToolsSettings::Within(base + "/Zelvix/PlayerAI/WriteLog.php?var=0.5", base));
    EXPECT_TRUE(DevToolsSettings::Within(base + "?var=1", base));
    EXPECT_FALSE(DevToolsSettings::Within(base + "0/WriteLog.php", base)) << "another port";
    EXPECT_FALSE(DevToolsSettings::Within("http://127.0.0.1:9000.evil.test/x", base));
    EXPECT_FALSE(DevToolsSettings::Within(base + "/x", ""));
}

TEST_F(DevToolsSettingsTest, RemoteFileNamesArePlainNamesWithTheirExtension) {
    EXPECT_TRUE(game::RemoteFileName::IsAllowed("Screenshot_com.quorbis.vantrel_1.0_0.png", ".png"));
    EXPECT_FALSE(game::RemoteFileName::IsAllowed("Screenshot.png", ".html"));
    EXPECT_FALSE(game::RemoteFileName::IsAllowed(".png", ".png"));
    EXPECT_FALSE(game::RemoteFileName::IsAllowed(std::string(125, 'a') + ".png", ".png"));
    EXPECT_TRUE(game::RemoteFileName::IsAllowed(std::string(124, 'a') + ".png", ".png"));
}

}  // namespace
