#pragma once
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Files.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// An assets folder holding a build list of empty scenes, made current through VANTREL_ASSETS for
/// the object's lifetime. Make it before the engine first uses scenes or resources.
class TempScenes {
public:
    explicit TempScenes(const std::vector<std::string>& scenes) {
        std::filesystem::create_directories(folder.path() + "/scenes");
        std::filesystem::create_directories(folder.path() + "/resources");
        std::string list;
        for (auto& name : scenes) {
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
            std::ofstream(folder.path() + "/scenes/" + name + ".json") << "{\"objects\": []}";
        }
        std::ofstream(folder.path() + "/scenes/build.json") << "{\"scenes\": [" << list << "]}";
        if (const char* old = std::getenv("VANTREL_ASSETS")) previous = old;
        ::setenv("VANTREL_ASSETS", folder.path().c_str(), 1);
    }
    ~TempScenes() {
        if (previous)
            ::setenv("VANTREL_ASSETS", previous->c_str(), 1);
        else
            ::unsetenv("VANTREL_ASSETS");
    }
    TempScenes(const TempScenes&) = delete;
    TempScenes& operator=(const TempScenes&) = delete;

    const std::string& path() const { return folder.path(); }

private:
    TempFolder folder;
    std::optional<std::string> previous;
};

}  // namespace testing_support
