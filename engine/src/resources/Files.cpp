/*
 * Finds the folders for player data and shipped assets, and reads, writes, deletes and lists files
 * in the way the rest of the engine expects. Failures are returned as values, and most are logged
 * here with the system's reason. Path results are built with Combine and looked up afresh on each
 * call, so a changed environment variable takes effect at once. Writing goes through a hidden
 * temporary file, which is why listing skips names that start with a dot.
 */
#include "engine/resources/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// An unset variable and an empty one both give an empty string, so callers need to test just for
// empty.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Services and some sandboxes run without HOME; the password database still knows it.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Changes ASCII letters only, so the result does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    if (tail.size() > text.size()) return false;
    auto start = text.size() - tail.size();
    for (size_t i = 0; i < tail.size(); ++i)
        if (Lower(text[start + i]) != Lower(tail[i])) return false;
    return true;
}

// The nearest folder named "assets" in `start` or one of its ancestors.
std::string FindAssetsAbove(const fs::path& start) {
    std::error_code ec;
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        fs::path candidate = dir / "assets";
        if (fs::is_directory(candidate, ec)) return candidate.string();
        // The root is its own parent, so without this stop the walk would not end.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped, and an
// interrupted call is repeated. On failure errno is left for the caller to report.
bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// Tries VANTREL_DATA, an absolute XDG_DATA_HOME, the home folder and lastly the temporary folder.
// The path is returned even when the folder could not be created, so a later write can still fail.
std::string Files::PersistentDataPath() {
    std::string path = Env("VANTREL_DATA");
    if (path.empty()) {
        // The XDG rules say a relative value is invalid and must be ignored.
        std::string xdg = Env("XDG_DATA_HOME");
        if (!xdg.empty() && xdg.front() == '/') {
            path = Combine(xdg, "vantrel");
        } else if (std::string home = HomeFolder(); !home.empty()) {
            path = Combine(home, ".local/share/vantrel");
        } else {
            path = (fs::temp_directory_path() / "vantrel").string();
            Log::Error("Files: no home folder is known; player data goes to '" + path + "'");
        }
    }
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        if (ec) Log::Error("Files: cannot create the data folder '" + path + "': " + ec.message());
    }
    return path;
}

// Search order: $VANTREL_ASSETS; then, from the current directory upwards, the first folder that
// has an "assets" child (so tools run from a build folder inside the checkout find it); then the
// same walk from the executable's folder (so an installed or launched-from-elsewhere program finds
// the assets shipped beside it).
std::string Files::DataPath() {
    std::error_code ec;
    std::string fromEnv = Env("VANTREL_ASSETS");
    if (!fromEnv.empty()) {
        std::string path = fs::absolute(fromEnv, ec).string();
        if (ec) path = fromEnv;
        if (!fs::is_directory(path, ec))
            Log::Error("Files: VANTREL_ASSETS names '" + path + "', which is not a folder");
        // A set variable is final: even if it names no folder, the searches below are not tried.
        return path;
    }
    fs::path cwd = fs::current_path(ec);
    if (!ec) {
        if (auto found = FindAssetsAbove(cwd); !found.empty()) return found;
    }
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (auto found = FindAssetsAbove(exe.parent_path()); !found.empty()) return found;
    }
    // If the current directory could not be read, cwd is empty and Combine gives plain "assets".
    std::string fallback = Combine(cwd.string(), "assets");
    static std::atomic<bool> reported{false};
    // exchange returns the previous value, so the message is logged on the first pass through here
    // and not on later ones.
    if (!reported.exchange(true))
        Log::Error("Files: no assets folder was found above '" + cwd.string() +
                   "' or the executable; using '" + fallback + "' (set VANTREL_ASSETS)");
    return fallback;
}

// An absolute b replaces a, and an empty side leaves the other as it is. "a" or "a/" with "b"
// gives "a/b", while "a" with "/b" gives "/b".
std::string Files::Combine(std::string_view a, std::string_view b) {
    if (a.empty() || (!b.empty() && b.front() == '/')) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

// out is assigned only after a complete read, so a failure leaves the caller's string as it was.
bool Files::ReadAllText(const std::string& path, std::string& out) {
    std::error_code ec;
    // On Linux a folder can be opened for reading and fails only at the first read, so it is
    // turned away here with a clearer message.
    if (fs::is_directory(path, ec)) {
        Log::Error("Files: cannot read '" + path + "': it is a folder");
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        Log::Error("Files: cannot read '" + path + "': " + ErrnoText(errno));
        return false;
    }
    std::string text;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    // Saved before fclose, which may change errno.
    int err = errno;
    std::fclose(f);
    if (failed) {
        Log::Error("Files: reading '" + path + "' failed: " + ErrnoText(err));
        return false;
    }
    // Drops a UTF-8 byte order mark so that callers get the text from its first real character.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    out = std::move(text);
    return true;
}

// Writes a temporary file, flushes it and renames it over the target, so a reader finds the old
// content or the new and not a half-written mix. If a step up to the rename fails, the old file
// stays in place.
bool Files::WriteAllText(const std::string& path, std::string_view text) {
    fs::path target(path);
    if (target.filename().empty()) {
        Log::Error("Files: cannot write '" + path + "': no file name");
        return false;
    }
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // Hidden and unique per process and call, so concurrent writers and listings never see it.
    static std::atomic<unsigned> counter{0};
    // For "save.json" in process 812 with the counter at 0, the name is ".save.json.812.0.tmp".
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName.append(".")
        .append(std::to_string(getpid()))
        .append(".")
        .append(std::to_string(counter++))
        .append(".tmp");
    // rename cannot cross file systems, so the temporary has to sit in the target's own folder.
    fs::path temp = folder / tempName;

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files: cannot write '" + path + "': " + ErrnoText(errno));
        return false;
    }
    // Keep the permissions of the file being replaced.
    struct stat old {};
    // The mode given to open is reduced by the umask, so the old bits are set explicitly.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    // close can report a late write error. If an earlier step already failed, its error is the one
    // kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("Files: writing '" + path + "' failed: " + ErrnoText(err));
        return false;
    }
    // The rename itself must reach the disk, or a power cut could bring the old file back.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// symlink_status looks at the link and not its target, so a link to a folder, or one pointing
// nowhere, is itself removed. A missing path gives false without a log entry.
bool Files::Delete(const std::string& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return false;
    if (fs::is_directory(status)) {
        Log::Error("Files: not deleting '" + path + "': it is a folder");
        return false;
    }
    if (!fs::remove(path, ec)) {
        Log::Error("Files: cannot delete '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Files::ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::string suffix;
    // "json" and ".json" both become ".json", and an empty extension lets every visible file
    // through.
    if (!extension.empty() && extension.front() != '.') suffix = ".";
    suffix += extension;

    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    fs::directory_iterator it(folder, ec);
    if (ec) {
        Log::Error("Files: cannot list '" + folder + "': " + ec.message());
        return {};
    }
    // On an error increment sets ec and turns the iterator into the end, so the loop stops and the
    // names gathered so far are still returned.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Hidden files include the temporaries of interrupted writes.
        if (name.empty() || name.front() == '.') continue;
        if (!suffix.empty() && !EndsWithNoCase(name, suffix)) continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        names.push_back(std::move(name));
    }
    if (ec) Log::Error("Files: listing '" + folder + "' stopped early: " + ec.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (auto& n : names) paths.push_back(Combine(folder, n));
    return paths;
}

}  // namespace engine
