/*
 * Drives the remote player AI log against a loopback server and inspects the requests that arrive.
 * Lines are buffered by writeLog and leave when the send flag, an immediate line or OnQuit
 * releases them; set-ups, deletes and image uploads go to scripts of their own. Requests run in
 * the background, so tests either step until the hits arrive or call OnQuit, which waits for the
 * replies. Settings are read from DevToolsSettings, and the tests also cover what must be refused:
 * no configured server, foreign addresses and unsuitable file names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/DevLogServer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Application.h"
#include "game/core/ReadLoadBVC.h"
#include "game/devtools/AIPlayerRemoteLog.h"
#include "game/devtools/DevToolsSettings.h"
#include "game/devtools/ScreenshotCapture.h"

namespace {

using devtools_testing::Hit;
using engine::LogLevel;
using game::AIPlayerRemoteLog;

// Paths as the server records them, without the host. HitsTo selects requests by these, so they
// have to match the addresses the logger builds.
constexpr const char* kAppend = "/Zelvix/PlayerAI/WriteLog.php";
constexpr const char* kSetUp = "/Zelvix/PlayerAI/InitLog.php";
constexpr const char* kDelete = "/Zelvix/PlayerAI/DeletePreviousLog.php";
constexpr const char* kUpload = "/Zelvix/PlayerAI/Screenshot2.php";

class RemoteLogTest : public devtools_testing::DevToolsFixture {
protected:
    /// Appends seen so far, as their "action" texts.
    std::vector<std::string> Appends() const {
        std::vector<std::string> out;
        // at() throws when the field is absent, so an append without its text fails the test
        // instead of passing as an empty string.
        for (const Hit& h : server.HitsTo(kAppend)) out.push_back(h.fields.at("action"));
        return out;
    }
    void PressKey(engine::KeyCode key) {
        // The injected state is followed by a frame, so the key counts as pressed by the time the
        // logger's Update looks at it.
        engine::Input::InjectKey(key, true);
        Step();
    }
    void ReleaseKey(engine::KeyCode key) {
        engine::Input::InjectKey(key, false);
        Step();
    }
};

TEST_F(RemoteLogTest, ADefaultRunContactsNobodyAndWritesNoFile) {
    // No developer setting in the environment: everything stays off.
    ::unsetenv("VANTREL_DEVLOG_URL");
    game::DevToolsSettings::Reset();
    // Created after the reset, since its addresses are already filled in, or left empty, when the
    // constructor returns.
    AIPlayerRemoteLog remote;
    EXPECT_TRUE(remote.postDataURL.empty()) << "no built-in host";
    EXPECT_TRUE(remote.initDataURL.empty());
    // The server cannot see requests sent to some other host, so the count of all requests sent is
    // compared as well as the server's own hits.
    const long long mark = engine::WebRequest::SentCount();
    remote.OnCreated(Make("Bot"));
    // Twice the 5 s cadence, so an elapsed interval is not what keeps the following lines from
    // being sent.
    remote.Update(10.0f);
    remote.writeLog("one", false);
    remote.writeLog("two", true);
    remote.SendPlayerAILog("three");
    remote.InitPlayerAILog("four");
    remote.ScreenShot();
    remote.OnQuit();
    EXPECT_TRUE(NothingSentSince(mark));
    EXPECT_TRUE(server.Hits().empty());
    EXPECT_TRUE(remote.TempLog().empty()) << "lines that can never leave are not hoarded";
    EXPECT_FALSE(engine::Files::Exists(data.path() + "/myDataFolder/playerAILog.html"));
    EXPECT_TRUE(game::ScreenshotCapture::Requests().empty()) << "no picture is even taken";
}

TEST_F(RemoteLogTest, CreationRewritesTheLocalLogAndDeletesThePreviousRemoteLog) {
    const std::string folder = data.path() + "/myDataFolder/";
    std::filesystem::create_directories(folder);
    // Leftover content from an earlier run, which shows that creation replaces the log instead of
    // adding to it.
    ASSERT_TRUE(engine::Files::WriteAllText(folder + "playerAILog.html", "an old run's log"));

    AIPlayerRemoteLog remote;
    remote.OnCreated(Make("Bot"));
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(folder + "playerAILog.html", text));
    EXPECT_EQ(text, AIPlayerRemoteLog::Skeleton());
    EXPECT_EQ(remote.InitialData(), AIPlayerRemoteLog::Skeleton());
    EXPECT_EQ(remote.FilePath(), folder + "playerAILog.html");
    EXPECT_TRUE(log->Contains("HTML Template founded", LogLevel::Info));

    // The delete request completes in the background. Frames are stepped until its reply has been
    // logged, and the server's hits are counted after that.
    ASSERT_TRUE(StepUntil([&] { return log->Contains("deleting data: ok", LogLevel::Info); }));
    const auto deletes = server.HitsTo(kDelete);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].fields, (std::map<std::string, std::string>{{"file", "PlayerAIData_3.html"}}));
    EXPECT_EQ(server.Hits().size(), 1u) << "nothing but the delete at creation";
}

TEST_F(RemoteLogTest, LinesTravelInBatchesOnTheSendCadence) {
    AIPlayerRemoteLog remote;
    remote.Update(5.0f);  // no line for 5 seconds: the next one leaves at once
    ASSERT_TRUE(remote.isSendTime);
    // The flag is up, so this line goes out at once and lowers the flag again. Later lines wait
    // for a new interval.
    remote.writeLog("first", false);
    EXPECT_FALSE(remote.isSendTime);
    ASSERT_TRUE(WaitForHits(1));
    EXPECT_EQ(Appends(), std::vector<std::string>{"first\n<br>"});

    remote.writeLog("second", false);
    remote.writeLog("third", false);
    // 4.9 s is short of the 5 s interval and the following 0.1 s completes it. Raising the flag
    // does not send; the next writeLog does, taking the two waiting lines with it.
    remote.Update(4.9f);
    EXPECT_FALSE(remote.isSendTime);
    remote.Update(0.1f);  // the next tick
    EXPECT_TRUE(remote.isSendTime);
    EXPECT_EQ(remote.TempLog(), "second\nthird\n") << "the flag alone sends nothing";
    remote.writeLog("fourth", false);
    ASSERT_TRUE(WaitForHits(2));
    // Each line ends with a newline of its own, while the HTML break is added once per batch.
    EXPECT_EQ(Appends(), (std::vector<std::string>{"first\n<br>", "second\nthird\nfourth\n<br>"}));
    EXPECT_TRUE(remote.TempLog().empty());

    // An immediate line takes the waiting ones with it, flag or not.
    remote.writeLog("fifth", false);
    remote.writeLog("urgent", true);
    ASSERT_TRUE(WaitForHits(3));
    EXPECT_EQ(Appends().back(), "fifth\nurgent\n<br>");

    for (const Hit& h : server.HitsTo(kAppend)) {
        EXPECT_EQ(h.fields.at("file"), "PlayerAIData_3.html");
        // The query value is a number from 0 to 1. It differs between requests, so no two of them
        // share an address that a cache could answer from.
        const float var = std::stof(h.fields.at("var"));
        EXPECT_GE(var, 0.0f);
        EXPECT_LE(var, 1.0f);
    }
    EXPECT_NE(server.HitsTo(kAppend)[0].fields.at("var"), server.HitsTo(kAppend)[1].fields.at("var"))
        << "a fresh query per request";
}

TEST_F(RemoteLogTest, TheLastBatchIsDeliveredBeforeQuitting) {
    AIPlayerRemoteLog remote;
    const long long mark = engine::WebRequest::SentCount();
    remote.writeLog("killed an enemy", false);
    remote.writeLog("run over", false);
    // Fresh from construction the send flag is down, so both lines are still in the buffer when
    // OnQuit is called.
    ASSERT_TRUE(NothingSentSince(mark));
    ASSERT_TRUE(server.Hits().empty()) << "no flag, no send yet";

    remote.OnQuit();
    // Returned only once the reply was in: nothing is left for a quitting application to drop.
    EXPECT_EQ(remote.RequestsOut(), 0);
    EXPECT_EQ(Appends(), std::vector<std::string>{"killed an enemy\nrun over\n<br>"});
    EXPECT_TRUE(log->Contains("PlayerAI data added: ok", LogLevel::Info));
    EXPECT_TRUE(remote.TempLog().empty());

    // The buffer is empty by now. Without a check for that, a second quit would post a batch
    // holding nothing but the break.
    remote.OnQuit();  // nothing left: no empty post
    EXPECT_EQ(server.HitsTo(kAppend).size(), 1u);
}

TEST_F(RemoteLogTest, TextThatLooksLikeFormFieldsArrivesAsText) {
    AIPlayerRemoteLog remote;
    // The text holds the characters that structure a form body, namely the percent sign, ampersand
    // and equals sign, plus accented letters. Unescaped, the part after the ampersand would arrive
    // as a second file field and redirect the append.
    remote.writeLog("hit 50% & file=../index.php?x=1 \u00e9t\u00e9", true);
    remote.OnQuit();
    const auto appends = server.HitsTo(kAppend);
    ASSERT_EQ(appends.size(), 1u);
    EXPECT_EQ(appends[0].fields.at("action"), "hit 50% & file=../index.php?x=1 \u00e9t\u00e9\n<br>");
    EXPECT_EQ(appends[0].fields.at("file"), "PlayerAIData_3.html");
    // The query's var is counted with the two form fields; a fourth entry would mean that part of
    // the text had been parsed as a field.
    EXPECT_EQ(appends[0].fields.size(), 3u) << "action, file and the query's var";
}

TEST_F(RemoteLogTest, AnAppendIsReportedAddedOnlyWhenTheServerAcceptedIt) {
    // One row per way an append can end. The delay comes last with a default of 0, so just the
    // hanging row needs to give it.
    struct Case {
        const char* name;
        int status;
        bool closed;
        const char* expected;
        LogLevel level;
        int delayMs = 0;
    };
    for (const Case& c : {Case{"accepted", 200, false, "PlayerAI data added: stored", LogLevel::Info},
                          Case{"missing script", 404, false, "There was an error saving data: HTTP 404", LogLevel::Error},
                          Case{"server fault", 500, false, "There was an error saving data: HTTP 500", LogLevel::Error},
                          Case{"nobody listening", 200, true, "There was an error saving data: ", LogLevel::Error},
                          Case{"hangs", 200, false, "There was an error saving data: Request timeout", LogLevel::Error,
                               1500}}) {
        SCOPED_TRACE(c.name);
        log->Clear();
        server.Answer(c.status, "stored", std::chrono::milliseconds(c.delayMs));
        // The server holds its reply for 1500 ms while the client gives up after 0.3 s, so the
        // timeout decides this case.
        if (c.delayMs) {
            game::DevToolsSettings s = game::DevToolsSettings::Current();
            s.requestTimeout = 0.3f;
            game::DevToolsSettings::Use(s);
        }
        if (c.closed) {
            // The inner server is destroyed at the end of this block. Its address was valid a
            // moment ago, but nobody listens there when the line is sent.
            testing_support::LoopbackServer closed;
            game::DevToolsSettings s = game::DevToolsSettings::Current();
            s.logServer = closed.Url("");
            game::DevToolsSettings::Use(s);
        }
        // Built after the settings are changed, because the logger takes its server address from
        // them.
        AIPlayerRemoteLog remote;
        remote.SendPlayerAILog("line");
        remote.OnQuit();
        EXPECT_TRUE(log->Contains(c.expected, c.level));
        // True for the first row alone: a status below 400, a live server and no delay. In the
        // other rows the success message must be absent.
        EXPECT_EQ(log->Contains("PlayerAI data added", LogLevel::Info), c.status < 400 && !c.closed && !c.delayMs);
        EXPECT_EQ(remote.RequestsOut(), 0);
        // The normal reply and the fixture's settings are restored, so that one case does not
        // carry over into the next.
        server.Answer(200, "ok");
        SwitchOn();
    }
}

// Accepted names are plain and end in .html. The refused ones contain a path separator, a leading
// dot, a space, a percent sign or a drive prefix, have another extension, or are empty.
TEST_F(RemoteLogTest, FileNamesOtherThanPlainLogNamesAreRefused) {
    struct Case {
        const char* name;
        bool allowed;
    };
    for (const Case& c : {Case{"PlayerAIData_3.html", true}, Case{"PlayerAIData_com.quorbis.vantrel_1.0_7.html", true},
                          Case{"../index.html", false}, Case{"logs/run.html", false}, Case{"..html", false},
                          Case{".htaccess.html", false}, Case{"run.php", false}, Case{"run remote.html", false},
                          Case{"run%2f.html", false}, Case{"", false}, Case{"C:\\run.html", false}}) {
        SCOPED_TRACE(c.name);
        // Hits accumulate over the rows, so each row is measured against the count before it: one
        // more for an allowed name, none for a refused one.
        const size_t before = server.Hits().size();
        log->Clear();
        AIPlayerRemoteLog remote;
        remote.LogName = c.name;
        remote.SendPlayerAILog("line");
        remote.OnQuit();
        EXPECT_EQ(server.Hits().size(), before + (c.allowed ? 1 : 0));
        EXPECT_EQ(log->Contains("bad file name"), !c.allowed);
    }
}

TEST_F(RemoteLogTest, AddressesOffTheConfiguredServerAreRefused) {
    AIPlayerRemoteLog remote;
    // The second address begins with the exact text of the configured server but continues into a
    // different host name. Comparing just the beginning of the string would let it through.
    for (const std::string& url : {std::string("http://logs.example.invalid/Zelvix/PlayerAI/WriteLog.php"),
                                   server.Base() + ".example.invalid/WriteLog.php"}) {
        SCOPED_TRACE(url);
        remote.postDataURL = url;
        remote.SendPlayerAILog("line");
        EXPECT_TRUE(log->Contains("not on the developer log server"));
    }
    remote.OnQuit();
    // Checked after OnQuit, when no request can still be on its way, and covers both addresses.
    EXPECT_TRUE(server.Hits().empty());
}

TEST_F(RemoteLogTest, TheSetUpNamesTheRemoteLogAfterTheBuild) {
    engine::Application::SetIdentity("com.quorbis.vantrel", "2.4", "Vantrel");
    game::ReadLoadBVC::BVC = "31";
    const std::string tag = "com.quorbis.vantrel_2.4_31";
    AIPlayerRemoteLog remote;
    // The set-up also renames LogName to carry the build tag, so the append that follows must go
    // to the new remote file.
    remote.InitPlayerAILog("<h1>run</h1>");
    remote.SendPlayerAILog("after");
    remote.OnQuit();
    // The version code and identity are global, so they are put back before the checks: a fatal
    // assertion below would otherwise leave the changed values to later tests.
    game::ReadLoadBVC::BVC = "0";
    engine::Application::SetIdentity("com.quorbis.vantrel", "1.0", "Vantrel");

    EXPECT_EQ(remote.LogName, "PlayerAIData_" + tag + ".html");
    EXPECT_EQ(remote.screenShot, server.Base() + "/Zelvix/PlayerAI/upload/Screenshot_" + tag + ".png");
    const auto setUps = server.HitsTo(kSetUp);
    ASSERT_EQ(setUps.size(), 1u);
    EXPECT_EQ(setUps[0].fields.at("action"), "<h1>run</h1>") << "no line break added to the set-up";
    EXPECT_EQ(setUps[0].fields.at("file"), remote.LogName);
    EXPECT_TRUE(setUps[0].fields.count("var"));
    ASSERT_EQ(server.HitsTo(kAppend).size(), 1u);
    EXPECT_EQ(server.HitsTo(kAppend)[0].fields.at("file"), remote.LogName);
    EXPECT_TRUE(log->Contains("HTML structure: ok", LogLevel::Info));
}

TEST_F(RemoteLogTest, TheTestKeysSendATextLineAndAScreenshot) {
    auto* camera = Make("Main Camera");
    camera->AddComponent<engine::Camera>();
    // Stands in for rendering: the capture returns a few bytes at once, so the upload can be
    // tested without a graphics device.
    game::ScreenshotCapture::Install([](engine::Camera&, const game::ScreenshotRequest&) {
        return std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'});
    });
    AIPlayerRemoteLog remote;
    PressKey(engine::KeyCode::L);
    remote.Update(0.02f);
    // L is released and one more Update runs before U is pressed, so each key is tested by itself.
    ReleaseKey(engine::KeyCode::L);
    remote.Update(0.02f);
    PressKey(engine::KeyCode::U);
    remote.Update(0.02f);
    remote.OnQuit();

    // There is no newline before the break, unlike in a batch: the test text is sent directly and
    // does not pass through the line buffer.
    EXPECT_EQ(Appends(), std::vector<std::string>{"This is a text<br>"});
    ASSERT_EQ(server.HitsTo(kUpload).size(), 1u);
    EXPECT_TRUE(log->Contains("<color=blue>uplading test image</color>", LogLevel::Info));
}

TEST_F(RemoteLogTest, AScreenshotUploadsTheCameraViewAsAPngFilePart) {
    engine::Application::SetIdentity("com.quorbis.vantrel", "1.0", "Vantrel");
    // The zero byte in the middle and the 0xff at the end would be lost or altered if the image
    // were handled as C text anywhere on its way.
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0, 1, 2, 0xff};
    AIPlayerRemoteLog remote;

    // No camera object: nothing is taken or sent.
    remote.ScreenShot();
    EXPECT_TRUE(log->Contains("no camera on an object named \"Main Camera\""));
    EXPECT_TRUE(game::ScreenshotCapture::Requests().empty());

    // Headless: the picture is asked for (the world view only) but none comes back.
    Make("Main Camera")->AddComponent<engine::Camera>();
    remote.ScreenShot();
    // Exactly one request: the earlier call without a camera gave up before asking for a picture.
    ASSERT_EQ(game::ScreenshotCapture::Requests().size(), 1u);
    EXPECT_EQ(game::ScreenshotCapture::Requests()[0].cameraObject, "Main Camera");
    EXPECT_TRUE(game::ScreenshotCapture::Requests()[0].worldOnly) << "the HUD shows the name and balances";
    remote.OnQuit();
    EXPECT_TRUE(server.Hits().empty());

    game::ScreenshotCapture::Install([&](engine::Camera&, const game::ScreenshotRequest&) {
        return std::optional<std::vector<std::uint8_t>>(png);
    });
    remote.ScreenShot();
    remote.OnQuit();
    const auto uploads = server.HitsTo(kUpload);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].fields.at("action"), "Upload Image");
    // The name joins the application identity, its version 1.0 and the version code "0".
    EXPECT_EQ(uploads[0].fileName, "Screenshot_com.quorbis.vantrel_1.0_0.png");
    EXPECT_EQ(uploads[0].fileType, "image/png");
    EXPECT_EQ(uploads[0].fileBytes, std::string(png.begin(), png.end()));
    EXPECT_TRUE(log->Contains("Uploading screenshot: Done!! ok", LogLevel::Info));
    EXPECT_TRUE(log->Contains("Screenshot content: PNG bytes, 8", LogLevel::Info));
    std::string copy;
    // Besides the upload, a copy is kept in the local data folder under a fixed name, with the
    // same bytes.
    ASSERT_TRUE(engine::Files::ReadAllText(data.path() + "/myDataFolder/Screenshot.png", copy));
    EXPECT_EQ(copy, std::string(png.begin(), png.end()));
}

TEST_F(RemoteLogTest, TheMapShowsEveryPlaceFromAboveAndUploadsUnderItsOwnName) {
    AIPlayerRemoteLog remote;
    // Without places there is nothing to average for the camera position, so the call must stop
    // before creating objects.
    remote.createMap({}, {}, 0.0f);
    EXPECT_TRUE(log->Contains("no ammunition or death places"));
    EXPECT_EQ(engine::GameObject::Find("mapCamera"), nullptr) << "no camera at a position of 0 / 0";

    std::vector<std::uint8_t> png{1, 2, 3};
    game::ScreenshotCapture::Install([&](engine::Camera&, const game::ScreenshotRequest&) {
        return std::optional<std::vector<std::uint8_t>>(png);
    });
    // Two ammunition places and one death place, which become three children in that order. Child
    // 2 is therefore the death place, the one expected to be red.
    remote.createMap({{10, 0, 0}, {20, 5, 4}}, {{-30, 0, 8}}, 2.0f);
    auto* points = engine::GameObject::Find("mapPoints");
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->transform()->childCount(), 3);
    EXPECT_EQ(points->transform()->GetChild(0)->position(), engine::Vector3(10, 102, 0));
    auto* dot = points->transform()->GetChild(2)->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->color, engine::Color::red());
    auto* camera = engine::GameObject::Find("mapCamera");
    ASSERT_NE(camera, nullptr);
    // On the ground plane this agrees with the mean of the places: x is (10 + 20 - 30) / 3 = 0 and
    // z is (0 + 4 + 8) / 3 = 4.
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(0, 107, 4));
    EXPECT_TRUE(camera->GetComponent<engine::Camera>()->orthographic);
    EXPECT_FLOAT_EQ(camera->GetComponent<engine::Camera>()->orthographicSize, 105.0f);

    remote.OnQuit();
    const auto uploads = server.HitsTo(kUpload);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].fileName, "MapScreenshot_" + AIPlayerRemoteLog::BuildTag() + ".png");
    // Creating the map has also switched the logger's current picture name, so the local copy
    // checked next lies under the map's name instead of Screenshot.png.
    EXPECT_EQ(remote.ShotName(), uploads[0].fileName);
    EXPECT_TRUE(engine::Files::Exists(data.path() + "/myDataFolder/" + uploads[0].fileName));
}

}  // namespace
