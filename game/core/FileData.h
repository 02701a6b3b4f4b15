#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Files.h"
#include "engine/resources/JsonRecord.h"
#include "game/core/JsonArray.h"

namespace game {

/// Records as named JSON files ("{name}.json") in one folder. A name must be a plain file name: one
/// that could reach outside the folder is refused with a logged error.
class FileData {
public:
    std::string filePath;

    /// The persistent data folder, or the application's data folder.
    explicit FileData(bool persistentDataPath);
    explicit FileData(std::string folder) : filePath(std::move(folder)) {}
    /// Keeps a text literal from choosing the bool constructor.
    explicit FileData(const char* folder) : filePath(folder ? folder : "") {}
    /// `relativePath` joined with `folder`.
    FileData(const std::string& folder, const std::string& relativePath);

    const std::string& FilePath() const { return filePath; }
    std::string PathFromName(const std::string& fileName) const;

    /// Pretty-printed, replacing the file. False when refused or not written (logged).
    template <typename T>
    bool Save(const std::string& fileName, const T& value) const {
        if (!SafeName(fileName)) return false;
        return engine::Files::WriteAllText(PathFromName(fileName), engine::Json::ToJson(value, true));
    }
    template <typename T>
    bool Save(const std::string& fileName, const std::vector<T>& value) const {
        if (!SafeName(fileName)) return false;
        return engine::Files::WriteAllText(PathFromName(fileName), JsonArray::ToJson(value, true));
    }
    /// Nothing for a missing or unreadable file; a missing file is not created.
    template <typename T>
    std::optional<T> Load(const std::string& fileName) const {
        std::string text;
        if (!ReadText(fileName, text)) return std::nullopt;
        T value{};
        if (!engine::Json::FromJson(text, value)) return std::nullopt;
        return value;
    }
    template <typename T>
    std::optional<std::vector<T>> LoadArray(const std::string& fileName) const {
        std::string text;
        if (!ReadText(fileName, text)) return std::nullopt;
        JsonArray::Wrapper<T> wrapper;
        if (!engine::Json::FromJson(text, wrapper)) return std::nullopt;
        return std::move(wrapper.items);
    }

    static bool SafeName(const std::string& fileName);

private:
    bool ReadText(const std::string& fileName, std::string& text) const;
};

}  // namespace game
