/*
 * Hands a camera and a request to an installable drawing function and records the request on the
 * way. The function and the list are shared by the whole process and last until Reset.
 */
#include "game/devtools/ScreenshotCapture.h"

namespace game {

namespace {
ScreenshotCapture::Source& InstalledSource() {
    static ScreenshotCapture::Source source;
    return source;
}
std::vector<ScreenshotRequest>& Recorded() {
    static std::vector<ScreenshotRequest> requests;
    return requests;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> ScreenshotCapture::Take(engine::Camera& camera,
                                                                 const ScreenshotRequest& request) {
    // Recorded before the source is looked up, so headless requests and failed ones are listed
    // too.
    Recorded().push_back(request);
    auto& source = InstalledSource();
    if (!source) return std::nullopt;
    auto png = source(camera, request);
    // An empty image counts as a failure, so a caller that gets a value has at least one byte.
    if (png && png->empty()) return std::nullopt;
    return png;
}

// Replaces the earlier source and keeps the recorded requests. An empty function turns drawing
// off.
void ScreenshotCapture::Install(Source source) { InstalledSource() = std::move(source); }

void ScreenshotCapture::Reset() {
    InstalledSource() = {};
    Recorded().clear();
}

const std::vector<ScreenshotRequest>& ScreenshotCapture::Requests() { return Recorded(); }

}  // namespace game
