// Snapshot files are outside input: a broken one is refused whole with one clear error, and
// placing from it changes nothing in the scene.
#include <gtest/gtest.h>

#include <fstream>

#include "devtools/DevtoolsRig.h"
#include "engine/scene/Finds.h"
#include "game/devtools/SnapshotFile.h"
#include "game/weapons/HealthPickup.h"

namespace {

using engine::GameObject;

// The tests share one folder, the rig's prefsFolder. ValidText makes a real snapshot file there,
// and each broken file is that text with one edit, or a short text written by hand.
class SnapshotFiles : public testing_support::DevtoolsFixture {
protected:
    std::string Path(const std::string& name) { return prefsFolder.path() + "/" + name; }
    void WriteText(const std::string& name, const std::string& text) { std::ofstream(Path(name)) << text; }

    /// A level snapshot with one health pickup, as a file's text.
    std::string ValidText() {
        GameObject* g = Chain("Medkit", {"BoxCollider", "HealthPickup"});
        g->GetComponent<game::HealthPickup>()->healthToAdd = 30;
        game::LevelProxy level(3);
        level.healthPickups.objects.emplace_back(*g);
        // The object goes before the write, so the file can only come from what the proxy
        // captured, and no pickup stays in the scene.
        engine::Object::DestroyImmediate(g);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(game::SnapshotFile::Write(level, Path("valid.json")));
        std::ifstream in(Path("valid.json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Changes only the first match, in its own copy of the text. When nothing matches, the test
    // fails here, so a case cannot pass on by testing an unbroken file.
    static std::string Replace(std::string text, const std::string& from, const std::string& to) {
        auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

TEST_F(SnapshotFiles, AWrittenSnapshotReadsBackEqual) {
    // Called for the valid.json it leaves behind; the returned text is not needed.
    ValidText();
    auto read = game::SnapshotFile::Read(Path("valid.json"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->levelNumber, 3);
    ASSERT_EQ(read->healthPickups.objects.size(), 1u);
    EXPECT_EQ(read->healthPickups.objects[0].ChainText(), "Transform, BoxCollider, HealthPickup");
    EXPECT_FALSE(read->playerPosition.has_value());
    EXPECT_FALSE(read->spiderBots.has_value());
}

TEST_F(SnapshotFiles, BrokenFilesAreRefusedWithAClearErrorAndPlaceNothing) {
    const std::string valid = ValidText();
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // The search texts must match the writer's spacing and number format exactly, so 30 is sought
    // as 30.0. 1e300 is good JSON and fits a double, but a float ends near 3.4e38. The 100000
    // brackets are balanced, so depth is what the last case tests.
    const Case cases[] = {
        {"not JSON", "{\"format\": ", "not valid JSON"},
        {"another format", Replace(valid, "vantrel-level-snapshot", "scene"), "not a level snapshot"},
        {"a newer version", Replace(valid, "\"version\": 1", "\"version\": 2"), "unsupported version"},
        {"no level", "{\"format\": \"vantrel-level-snapshot\", \"version\": 1}", "no level in it"},
        {"a missing group", Replace(valid, "\"weaponPickups\"", "\"weaponPickupz\""),
         "missing weaponPickups"},
        {"an unknown proxy class", Replace(valid, "\"HealthPickupProxy\"", "\"ShellProxy\""),
         "unknown proxy class"},
        {"a setting of the wrong kind", Replace(valid, "\"healthToAdd\": 30.0", "\"healthToAdd\": \"full\""),
         "HealthPickupProxy.healthToAdd"},
        {"a number too large for a float", Replace(valid, "\"healthToAdd\": 30.0", "\"healthToAdd\": 1e300"),
         "HealthPickupProxy.healthToAdd"},
        {"an ignored entry with settings", Replace(valid, "\"ignored\": false", "\"ignored\": true"),
         "ignored but carries a proxy"},
        {"nesting far too deep", std::string(100000, '[') + std::string(100000, ']'), "nested deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText("broken.json", c.text);
        // Without this the errors of earlier cases would add to the count of one expected below.
        log->Clear();
        EXPECT_FALSE(game::SnapshotFile::Read(Path("broken.json")).has_value());
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains("Level snapshot '" + Path("broken.json") + "' not read: "));
        EXPECT_TRUE(log->Contains(c.error));

        // Counted right before the call, so whatever the rig itself put in the scene does not
        // matter.
        std::size_t objects = engine::FindObjectsOfType<GameObject>(true).size();
        EXPECT_FALSE(game::SnapshotFile::AddToScene(Path("broken.json")));
        EXPECT_EQ(engine::FindObjectsOfType<GameObject>(true).size(), objects);
    }
    // No test step writes missing.json, so this refusal comes from opening the file, before any
    // parsing.
    log->Clear();
    EXPECT_FALSE(game::SnapshotFile::Read(Path("missing.json")).has_value());
    EXPECT_TRUE(log->Contains("cannot open it"));
}

}  // namespace
