#include "game/core/FileData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

FileData::FileData(bool persistentDataPath)
    : filePath(persistentDataPath ? engine::Files::PersistentDataPath() : engine::Files::DataPath()) {}

FileData::FileData(const std::string& folder, const std::string& relativePath)
    : filePath(engine::Files::Combine(relativePath, folder)) {}

std::string FileData::PathFromName(const std::string& fileName) const {
    return engine::Files::Combine(filePath, engine::Fmt::Format("{0}.json", fileName));
}

bool FileData::SafeName(const std::string& fileName) {
    bool safe = !fileName.empty() && fileName != "." && fileName != ".." &&
                fileName.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
    if (!safe) engine::Log::Error("FileData: \"" + fileName + "\" is not a plain file name");
    return safe;
}

bool FileData::ReadText(const std::string& fileName, std::string& text) const {
    if (!SafeName(fileName)) return false;
    std::string path = PathFromName(fileName);
    if (!engine::Files::Exists(path)) return false;
    return engine::Files::ReadAllText(path, text);
}

}  // namespace game
