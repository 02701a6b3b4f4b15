#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

/// The running application: frame-rate and quit requests, its identity and folders, the browser
/// and the clipboard.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isPlaying() { return true; }
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);
    /// Asks the main loop to stop after this frame.
    static void Quit();
    static bool QuitRequested();
    static bool runInBackground;
    static std::string_view platformName();

    /// The package identifier ("com.quorbis.vantrel"), version text ("1.0") and product name
    /// ("Vantrel") of the build.
    static const std::string& identifier();
    static const std::string& version();
    static const std::string& productName();
    static void SetIdentity(std::string identifier, std::string version, std::string productName);

    /// The player's writable data folder and the read-only assets folder (see Files).
    static std::string persistentDataPath();
    static std::string dataPath();

    /// True until a window backend opens a window: nothing is shown, no browser is started.
    static bool isHeadless();
    static void SetHeadless(bool headless);

    /// Opens an http, https or mailto address in the browser or mail program. Every accepted
    /// address is recorded (OpenedURLs); it is handed to the desktop's opener only when a display
    /// is there (DISPLAY or WAYLAND_DISPLAY) and the application is not headless. The address goes
    /// to the opener as one argument, never through a shell. Any other scheme, or control
    /// characters in the text, is refused with a logged error. True when accepted.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();
    static void ClearOpenedURLs();
    /// The program that opens addresses ("xdg-open", looked up on PATH).
    static void SetUrlOpener(std::string program);

    /// The address the app was last opened through (a deep link); empty when started normally.
    static const std::string& absoluteURL();
    /// A deep link arrived: the platform layer calls this. Sets absoluteURL, then tells
    /// deepLinkActivated's handlers (on the main thread).
    static void ActivateDeepLink(std::string url);
    static Delegate<const std::string&>& deepLinkActivated();

    /// The clipboard's text. Headless it is kept in the process.
    static std::string clipboardText();
    static void SetClipboardText(std::string text);
};

}  // namespace engine
