#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace engine {
class Object;
}

namespace game {

/// The test bot's reporting side: a local HTML log, a remote log kept by the developer log server's
/// scripts (set-up, append, delete, screenshot upload) and a top-down map snapshot. The bot owns one
/// and forwards its scene fields; everything runs on the main thread.
///
/// Nothing here contacts a server or writes a developer file unless DevToolsSettings names the log
/// server; requests go only to that server, carry a time-out and a checked file name, and the
/// text they carry has the player's name and balances masked.
class AIPlayerRemoteLog {
public:
    /// Remote log set-up script; defaults to the configured server's "/Zelvix/PlayerAI/InitLog.php".
    std::string initDataURL;
    /// Remote log append script ("WriteLog.php" in the same folder).
    std::string postDataURL;
    /// Remote log delete script ("DeletePreviousLog.php").
    std::string deleteDataURL;
    /// Screenshot upload script ("Screenshot2.php").
    std::string screenShotURL;
    /// Name of the remote log file on the server.
    std::string LogName = "PlayerAIData_3.html";
    /// Address of the uploaded screenshot on the server (recorded, not read).
    std::string screenShot;
    /// Seconds between batched sends.
    float sendTime = 5.0f;
    /// A batched send is due: the next line takes the batch with it.
    bool isSendTime = false;
    /// Marker picture of the map snapshot.
    engine::Ref<engine::Sprite> circle;
    /// Seconds each request may take.
    float requestTimeout = 10.0f;

    /// Addresses and time-out from the developer settings in force.
    AIPlayerRemoteLog();

    /// The bot's object was created: the local log file is written afresh and the server asked to
    /// delete the previous remote log. `owner` (the bot's object) cancels requests still out when
    /// it is destroyed. Does nothing while the remote log is off.
    void OnCreated(engine::Object* owner = nullptr);
    /// The bot's per-frame step while it is on: the test keys L and U, then the send cadence.
    void Update(float dt);
    /// A line for the batched remote log (as writeLog without `immediate`).
    void AddLine(const std::string& message) { writeLog(message, false); }
    /// The end of the run: the batch still collected goes out, and the requests still out are
    /// waited for (each bounded by its time-out), so nothing is lost when the application quits.
    void OnQuit();

    /// Writes the local log file afresh with the HTML skeleton.
    void CreateHTMLDocument();
    /// `message` plus a line feed into the batched remote log.
    void writeLog(const std::string& message, bool immediate);
    /// Appends `log` to the remote log at once.
    void SendPlayerAILog(const std::string& log);
    /// Names the remote log after the build and sends the set-up request with `log`.
    void InitPlayerAILog(const std::string& log);
    /// Inserts `message` as a line into the local log file, before the "</body>" line. `npcName`
    /// is not used.
    void CreateEntry(const std::string& npcName, const std::string& message);
    /// Starts the screenshot upload of the "Main Camera" view.
    void ScreenShot() { TakeScreenshot(); }
    /// Uploads the map snapshot's picture (after createMap).
    void MapScreenShot() { MapTakeScreenshot(); }
    /// Builds the top-down map of ammunition (blue) and death (red) places, `botHeight` being the
    /// bot's height, then uploads its picture. Both lists empty: nothing is built (logged).
    void createMap(const std::vector<engine::Vector3>& ammoPositions,
                   const std::vector<engine::Vector3>& deathPositions, float botHeight);

    /// I + "_" + V + "_" + B: application identifier, version and build version code.
    static std::string BuildTag();
    /// The HTML skeleton, one part per line, so the "</body>" line is there to insert before.
    static std::string Skeleton();
    /// Base folder of the local log file and local picture copies.
    static std::string LocalBase();

    const std::string& TempLog() const { return tempLog; }
    float SendTimer() const { return sendTimer; }
    const std::string& LastURL() const { return URL; }
    const std::string& FolderPath() const { return folderPath; }
    const std::string& FilePath() const { return filePath; }
    const std::string& InitialData() const { return initialData; }
    const std::string& ShotName() const { return shotName; }
    /// Requests started and not yet done.
    int RequestsOut() const;

private:
    void DeletePlayerAILog();
    void PostData(const std::string& action);
    void InitData(const std::string& action);
    void RecordAILog(const std::string& log, bool immediate);
    void TakeScreenshot();
    void MapTakeScreenshot();

    /// Works out folderPath and filePath.
    void LocalPaths();
    /// "?var=" + a fresh random number, escaped.
    static std::string RandomQuery();
    /// Sends `form` to `url` when the remote log is on, the address lies on the configured server
    /// and `fileName` passes the name check; `what` names the request in refusals. The handler
    /// gets the finished request; it must not touch this object.
    bool Send(std::string_view what, const std::string& url, const engine::WebForm& form,
              const std::string& fileName, std::string_view extension, engine::WebRequest::Handler done);
    /// Draws `cameraObject`'s camera into a picture, uploads it as `partName` and keeps a local
    /// copy named `localName`.
    void Shoot(const std::string& cameraObject, std::string_view contentLog, const std::string& partName,
               const std::string& localName);

    float sendTimer = 0.0f;
    std::string tempLog;
    std::string URL;
    std::string folderPath, filePath;
    std::string initialData;
    std::string shotName;

    engine::Ref<engine::Object> owner;
    bool owned = false;
    std::vector<engine::WebRequest::Ptr> inFlight;
};

}  // namespace game
