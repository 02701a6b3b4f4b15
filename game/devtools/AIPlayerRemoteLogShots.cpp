// Screenshot uploads and the top-down map snapshot of the test bot.
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/devtools/AIPlayerRemoteLog.h"
#include "game/devtools/DevToolsSettings.h"
#include "game/devtools/ScreenshotCapture.h"

namespace game {

// The upload's name carries the build tag, while the local name is fixed, so each new picture
// replaces the previous local copy.
void AIPlayerRemoteLog::TakeScreenshot() {
    Shoot("Main Camera", "Screenshot content: {0}, {1}", engine::Fmt::Format("Screenshot_{0}.png", BuildTag()),
          "Screenshot.png");
}

// Relies on createMap having made the "mapCamera" object and set shotName, which becomes the name
// of the upload.
void AIPlayerRemoteLog::MapTakeScreenshot() {
    Shoot("mapCamera", "Map Screenshot content: {0}, {1}", shotName,
          engine::Fmt::Format("MapScreenshot_{0}.png", BuildTag()));
}

// Takes one picture, uploads it and keeps a local copy. The remote log setting gates all of it:
// when it is off, no local copy is made either. contentLog is a format string with two places,
// filled with a fixed label and the byte count.
void AIPlayerRemoteLog::Shoot(const std::string& cameraObject, std::string_view contentLog,
                              const std::string& partName, const std::string& localName) {
    if (!DevToolsSettings::Current().remoteLogOn()) {
        engine::Log::Info("Player AI screenshot not taken: the developer log server is not set");
        return;
    }
    engine::GameObject* holder = engine::GameObject::Find(cameraObject);
    engine::Camera* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
        engine::Log::Error("Player AI screenshot: no camera on an object named \"" + cameraObject + "\"");
        return;
    }
    const auto png = ScreenshotCapture::Take(
        *camera, ScreenshotRequest{cameraObject, engine::Screen::width(), engine::Screen::height(), true});
    if (!png) {
        engine::Log::Warning("Player AI screenshot: no picture of \"" + cameraObject + "\" (nothing is drawn headless)");
        return;
    }
    // The length is what tells one picture from another; the bytes themselves stay out of the log.
    engine::Log::Info(engine::Fmt::Format(contentLog, "PNG bytes", static_cast<int>(png->size())));
    engine::Log::Info("Calling side server script: " + screenShotURL);
    engine::WebForm form;
    form.AddField("action", "Upload Image");
    form.AddBinaryData("file", *png, partName, "image/png");
    // The callback captures nothing, so it does not depend on this object or on the picture when
    // the answer arrives. It only logs: the local copy below is written whether or not the upload
    // succeeds.
    Send("screenshot", screenShotURL, form, partName, ".png", [](engine::WebRequest& r) {
        if (r.result() == engine::WebResult::Success)
            engine::Log::Info("Uploading screenshot: Done!! " + r.text());
        else
            engine::Log::Error("Uploading screenshot: " + r.error());
    });
    // Beside the local log: a folder relative to the working folder does not exist on a device.
    if (folderPath.empty()) LocalPaths();
    std::error_code ec;
    std::filesystem::create_directories(folderPath, ec);
    const std::string copy = folderPath + localName;
    // The view carries an explicit length because PNG data contains zero bytes, at which a plain C
    // string would end.
    if (ec || !engine::Files::WriteAllText(copy, std::string_view(reinterpret_cast<const char*>(png->data()), png->size())))
        engine::Log::Error("Player AI screenshot: cannot keep the local copy " + copy);
}

// Puts a flat dot over each place, blue for ammunition and red for deaths, then hangs a camera
// above their average position and photographs them from above.
void AIPlayerRemoteLog::createMap(const std::vector<engine::Vector3>& ammoPositions,
                                  const std::vector<engine::Vector3>& deathPositions, float botHeight) {
    // Stopping at zero also protects the division by the count further down.
    const size_t n = ammoPositions.size() + deathPositions.size();
    if (n == 0) {
        engine::Log::Error("Player AI map: no ammunition or death places to show");
        return;
    }
    engine::GameObject* points = engine::GameObject::Create("mapPoints");
    float sumX = 0.0f, sumZ = 0.0f;
    // Places one dot and adds its x and z to the running sums, so both loops must finish before
    // the camera is positioned. The place's own height is ignored: all dots share one level, 100
    // above botHeight.
    auto mark = [&](const engine::Vector3& p, const engine::Color& colour) {
        engine::GameObject* dot = engine::GameObject::Create("mapPoint");
        auto* sprite = dot->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = circle;
        sprite->color = colour;
        engine::Transform& t = *dot->transform();
        t.SetPosition(engine::Vector3(p.x, botHeight + 100.0f, p.z));
        t.SetRotation(engine::Quaternion::Euler(engine::Vector3(90.0f, 0.0f, 0.0f)));
        t.SetLocalScale(engine::Vector3(10.0f, 10.0f, 10.0f));
        t.SetParent(points->transform());
        sumX += p.x;
        sumZ += p.z;
    };
    for (const auto& p : ammoPositions) mark(p, engine::Color::blue());
    for (const auto& p : deathPositions) mark(p, engine::Color::red());

    engine::GameObject* holder = engine::GameObject::Create("mapCamera");
    auto* camera = holder->AddComponent<engine::Camera>();
    // Without perspective, equal distances between dots stay equal across the whole picture.
    camera->orthographic = true;
    camera->orthographicSize = 105.0f;
    engine::Transform& t = *holder->transform();
    t.SetRotation(engine::Quaternion::Euler(engine::Vector3(90.0f, 0.0f, 0.0f)));
    const float count = static_cast<float>(n);
    // The camera hangs 5 units above the dots, over the mean of the places and not the middle of
    // their extent: x values 0, 10 and 50 centre it on 20, not 25.
    t.SetPosition(engine::Vector3(sumX / count, botHeight + 105.0f, sumZ / count));
    // Nothing else names the map's upload; the name follows the local copy's.
    shotName = engine::Fmt::Format("MapScreenshot_{0}.png", BuildTag());
    // Comes last because Shoot finds the camera by its name and takes the picture during the call:
    // dots, camera pose and shotName must all be ready.
    MapTakeScreenshot();
}

}  // namespace game
