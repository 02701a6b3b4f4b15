#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

/// One picture the developer tools ask for: a camera drawn once into an image of the given size.
struct ScreenshotRequest {
    std::string cameraObject;
    int width = 0;
    int height = 0;
    /// The camera's view of the world only, never the canvases or GUI drawn over the screen (they
    /// show the player's name and balances).
    bool worldOnly = true;
};

/// Where the developer tools' pictures come from. A window backend installs a source that draws
/// the camera off-screen and encodes PNG; headless nothing is drawn, so the request is only
/// recorded and no picture comes back.
class ScreenshotCapture {
public:
    using Source = std::function<std::optional<std::vector<std::uint8_t>>(engine::Camera&, const ScreenshotRequest&)>;

    /// PNG bytes of the camera's view, or nothing (headless, or the source failed).
    static std::optional<std::vector<std::uint8_t>> Take(engine::Camera& camera, const ScreenshotRequest& request);

    static void Install(Source source);
    /// Back to headless, and forgets the recorded requests.
    static void Reset();
    /// Every request made, in order.
    static const std::vector<ScreenshotRequest>& Requests();
};

}  // namespace game
