// The local HTML log file of the test bot.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "game/devtools/AIPlayerRemoteLog.h"
#include "game/devtools/PlayerDataScrubber.h"

namespace game {

namespace {

// Skeleton writes this as a line of its own and CreateEntry looks for a line equal to it, so
// indentation or a trailing space around the tag in the file makes the search fail.
constexpr const char* kEndTag = "</body>";

// Gives the lines without their ends: "a\r\nb\n" becomes "a" and "b". Dropping the '\r' lets a
// file saved with Windows line ends still match kEndTag. A final newline adds no empty element,
// and empty text gives an empty list.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::string AIPlayerRemoteLog::LocalBase() {
    // The assets folder is read-only here, so every platform keeps the log with the player's data.
    return engine::Files::PersistentDataPath();
}

std::string AIPlayerRemoteLog::Skeleton() {
    // One part per line: an entry goes in as a line of its own before the "</body>" line.
    static const char* const parts[] = {
        "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN' 'http://www.w3.org/TR/html4/loose.dtd'>",
        "<html>",
        "<head>",
        "<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>",
        "<title>Player AI Log</title>",
        "</head>",
        "<body>",
        kEndTag,
        "</html>",
    };
    std::string text;
    for (const char* part : parts) {
        text += part;
        text += '\n';
    }
    return text;
}

// folderPath keeps its closing slash because callers append file names straight to it. Until this
// has run both paths are empty, which CreateEntry and Shoot take as the sign to call it.
void AIPlayerRemoteLog::LocalPaths() {
    folderPath = LocalBase() + "/myDataFolder/";
    filePath = folderPath + "playerAILog.html";
}

void AIPlayerRemoteLog::CreateHTMLDocument() {
    LocalPaths();
    engine::Log::Info("File to PlayerAI Log: " + filePath);
    initialData = Skeleton();
    // With an error code the folder call reports failure instead of throwing; the write below is
    // then skipped.
    std::error_code ec;
    std::filesystem::create_directories(folderPath, ec);
    if (ec) engine::Log::Error("Cannot create the player AI log folder " + folderPath + ": " + ec.message());
    // Written whole (beside the file, then renamed over it): an old log is replaced, never half-kept.
    const bool written = !ec && engine::Files::WriteAllText(filePath, initialData);
    engine::Log::Info("Creating HTML on NDROID");
    if (written && engine::Files::Exists(filePath))
        engine::Log::Info("HTML Template founded");
    else
        engine::Log::Error("HTML Template NOT founded on Resources (1)");
}

// Reads the whole log, puts the message in before the end tag and writes everything back, so the
// work grows with the log. It does not create the file: without one from CreateHTMLDocument the
// entry is dropped with an error. The first argument is ignored.
void AIPlayerRemoteLog::CreateEntry(const std::string&, const std::string& message) {
    if (filePath.empty()) LocalPaths();
    std::string text;
    if (!engine::Files::Exists(filePath) || !engine::Files::ReadAllText(filePath, text)) {
        engine::Log::Error("<color=red>can't write/add data to player AI log</color>");
        return;
    }
    engine::Log::Info("<color=blue>writting to playerAI log</color>");
    engine::Log::Info(engine::Fmt::Format("EndTag: {0}", kEndTag));
    std::vector<std::string> lines = SplitLines(text);
    engine::Log::Info(engine::Fmt::Format("Reading File: {0} and crating string array, num of elements {1}", filePath,
                                          static_cast<int>(lines.size())));
    engine::Log::Info(engine::Fmt::Format("Element: {0}", lines.empty() ? std::string() : lines.front()));
    engine::Log::Info(engine::Fmt::Format("Converting array to list, num of elements {0}", static_cast<int>(lines.size())));
    // In a fresh skeleton of 9 lines the tag is at index 7. The entry takes 7 and the tag moves to
    // 8, so the next entry lands after this one and the log stays in order of time.
    auto at = std::find(lines.begin(), lines.end(), kEndTag);
    if (at == lines.end()) {
        // A file edited by hand may have lost its end tag; leave it as it is.
        engine::Log::Error("<color=red>can't write/add data to player AI log</color>: no \"</body>\" line in " + filePath);
        return;
    }
    // Taken before the insert, which may invalidate the iterator.
    const int index = static_cast<int>(at - lines.begin());
    engine::Log::Info(engine::Fmt::Format("List index where we will insert new element: {0}", index));
    // Scrubbed once, before either use, so the file and the engine log below get the same cleaned
    // text.
    const std::string entry = PlayerDataScrubber::Scrub(message);
    lines.insert(at, entry);
    engine::Log::Info(engine::Fmt::Format("Inserting the new line: {0}, in the list, num of elements {1}", entry,
                                          static_cast<int>(lines.size())));
    engine::Log::Info(engine::Fmt::Format("Converting List to Array: num of elements {0}", static_cast<int>(lines.size())));
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    if (!engine::Files::WriteAllText(filePath, out)) {
        engine::Log::Error("<color=red>can't write/add data to player AI log</color>");
        return;
    }
    engine::Log::Info(engine::Fmt::Format("Writting lines to file at {0}", filePath));
}

}  // namespace game
