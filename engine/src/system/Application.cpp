/*
 * Keeps process-wide application state in file-local variables and exposes it through static
 * methods. OpenURL filters an address by scheme and content, records it, and starts an outside
 * program only when the process is not headless and a display is set. ActivateDeepLink stores the
 * address before raising its event, so a listener that reads absoluteURL already sees the new one.
 * No lock guards the state, so callers on several threads must order their own access.
 */
#include "engine/system/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace engine {

namespace {
int targetFps = -1;
bool mobile = false;
bool quitRequested = false;
// Starts true, so OpenURL starts no program until SetHeadless(false) has been called.
bool headless = true;
std::string appIdentifier = "com.quorbis.vantrel";
std::string appVersion = "1.0";
std::string appProduct = "Vantrel";
std::vector<std::string> openedUrls;
std::string urlOpener = "xdg-open";
std::string clipboard;
std::string launchUrl;

// The scheme in lower case, or empty when the text has none.
std::string SchemeOf(std::string_view url) {
    size_t colon = url.find(':');
    // A missing or leading colon gives an empty scheme, which OpenURL refuses.
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        // Digits, plus, minus and dot count only after the first character: "Git+SSH:x" gives
        // "git+ssh", while "1http:x" gives an empty scheme.
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as unset.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Starts the opener detached (a second fork, so no child is left to reap) with the address as its
// only argument. No shell is involved, so nothing in the address is ever interpreted.
void Launch(const std::string& program, const std::string& url) {
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    // The close-on-exec flag drops this descriptor in the opener, while the copy that dup2 puts on
    // standard input stays open.
    int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    pid_t child = ::fork();
    if (child == 0) {
        // The middle process exits at once, so the waitpid at the end returns without waiting for
        // the opener to finish.
        if (::fork() == 0) {
            ::setsid();
            if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (devNull >= 0) ::close(devNull);
    if (child < 0) {
        Log::Error("Could not start " + program + " to open an address");
        return;
    }
    ::waitpid(child, nullptr, 0);
}
}  // namespace

bool Application::runInBackground = false;
int Application::targetFrameRate() { return targetFps; }
void Application::SetTargetFrameRate(int fps) { targetFps = fps; }
bool Application::isMobilePlatform() { return mobile; }
void Application::SetMobilePlatform(bool m) { mobile = m; }
// Ends nothing by itself; it sets a flag that stays set for the life of the process.
void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
std::string_view Application::platformName() { return mobile ? "Android" : "Desktop"; }

const std::string& Application::identifier() { return appIdentifier; }
const std::string& Application::version() { return appVersion; }
const std::string& Application::productName() { return appProduct; }
void Application::SetIdentity(std::string identifier, std::string version, std::string productName) {
    appIdentifier = std::move(identifier);
    appVersion = std::move(version);
    appProduct = std::move(productName);
}

std::string Application::persistentDataPath() { return Files::PersistentDataPath(); }
std::string Application::dataPath() { return Files::DataPath(); }

bool Application::isHeadless() { return headless; }
void Application::SetHeadless(bool h) { headless = h; }

bool Application::OpenURL(std::string_view url) {
    std::string scheme = SchemeOf(url);
    bool web = scheme == "http" || scheme == "https";
    if (!(web || scheme == "mailto") || (web && url.substr(scheme.size(), 3) != "://")) {
        Log::Error("OpenURL refused an address that is not http, https or mailto (scheme \"" + scheme +
                   "\")");
        return false;
    }
    // The unsigned type matters: with a signed char, UTF-8 bytes from 0x80 up would be negative
    // and count as control characters.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) {
            Log::Error("OpenURL refused an address holding control characters");
            return false;
        }
    // Recorded in headless runs too, so true means the address was accepted, not that a program
    // opened it.
    openedUrls.emplace_back(url);
    if (!headless && HasDisplay()) Launch(urlOpener, openedUrls.back());
    return true;
}

const std::vector<std::string>& Application::OpenedURLs() { return openedUrls; }

const std::string& Application::absoluteURL() { return launchUrl; }

Delegate<const std::string&>& Application::deepLinkActivated() {
    // Built on the first call, so other static initializers can subscribe whatever order they run
    // in.
    static Delegate<const std::string&> event;
    return event;
}

void Application::ActivateDeepLink(std::string url) {
    launchUrl = std::move(url);
    deepLinkActivated().Invoke(launchUrl);
}
void Application::ClearOpenedURLs() { openedUrls.clear(); }
void Application::SetUrlOpener(std::string program) { urlOpener = std::move(program); }

std::string Application::clipboardText() { return clipboard; }
void Application::SetClipboardText(std::string text) { clipboard = std::move(text); }

}  // namespace engine
