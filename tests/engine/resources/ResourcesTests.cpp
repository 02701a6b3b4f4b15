/*
 * Writes small asset files and checks what Resources returns for them by name: settings objects,
 * text assets, or null when a file is missing or broken. The first test follows references from
 * one asset to another and to a prefab, and the second goes through the failures. Both rely on
 * repeated loads of a name giving the same outcome, and on the fixture's log to tell a quiet miss
 * from an error.
 */
#include <gtest/gtest.h>

#include "../scene/SceneTestAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"

using engine::LogLevel;
using engine::Resources;
using engine::TextAsset;
using scene_test::SceneTestSettings;

namespace {

class ResourcesTest : public scene_test::SceneFixture {};

TEST_F(ResourcesTest, LoadsSettingsAndTextOnceByName) {
    assets.Write("prefabs/Pickup.json", R"({"objects": [{"name": "Pickup"}]})");
    // The text contains a // line and still loads without an error, so asset files may hold
    // comments that strict JSON forbids. Easy and Hard name each other, so both are written before
    // the first load.
    assets.Write("resources/Levels/Easy.json", R"({
      // A settings asset: its registered type and the fields it sets.
      "type": "SceneTestSettings",
      "fields": {"lives": 9, "title": "Easy", "pickup": {"prefab": "Pickup"}, "next": {"resource": "Levels/Hard"}}})");
    assets.Write("resources/Levels/Hard.json",
                 R"({"type": "SceneTestSettings", "fields": {"next": {"resource": "Levels/Easy"}}})");
    assets.Write("resources/Credits.txt", "Made by us\n");

    auto* easy = Resources::Load<SceneTestSettings>("Levels/Easy");
    ASSERT_NE(easy, nullptr) << ErrorText();
    // The same pointer is expected, not an equal copy: the second load hands out the object built
    // by the first.
    EXPECT_EQ(Resources::Load<SceneTestSettings>("Levels/Easy"), easy);
    // The object's name is the last part of the path, so "Levels/Easy" gives "Easy".
    EXPECT_EQ(easy->name, "Easy");
    EXPECT_EQ(easy->lives, 9);
    EXPECT_EQ(easy->gravity, -9.81f) << "an unset field keeps the class default";
    EXPECT_EQ(easy->title, "Easy");
    // The field points at the root of the loaded prefab itself; nothing is instantiated for it.
    EXPECT_EQ(easy->pickup.get(), engine::Prefabs::Load("Pickup")->root());
    ASSERT_TRUE(easy->next);
    EXPECT_EQ(easy->next->next.get(), easy) << "assets may refer to each other";
    // Asking through the base class finds the same object that the reference in Easy led to.
    EXPECT_EQ(Resources::Load<engine::ScriptableObject>("Levels/Hard"), easy->next.get());

    TextAsset* credits = Resources::LoadText("Credits");
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->text, "Made by us\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Credits"), credits);
    // One name can give two assets, depending on the type asked for: the settings object and the
    // raw text of its file.
    ASSERT_NE(Resources::LoadText("Levels/Easy"), nullptr) << "a settings file can be read as text";
    EXPECT_NE(Resources::LoadText("Levels/Easy")->text.find("SceneTestSettings"), std::string::npos);
    EXPECT_EQ(Errors(), 0) << ErrorText();
}

TEST_F(ResourcesTest, MissingIsQuietUnlessRequiredAndBrokenIsOneError) {
    // A miss returns null and leaves only an Info line. Passing true as the second argument, as
    // further down, turns the same miss into an error.
    EXPECT_EQ(Resources::Load<SceneTestSettings>("Nowhere"), nullptr);
    EXPECT_EQ(Resources::LoadText("Nowhere"), nullptr);
    EXPECT_EQ(Errors(), 0);
    EXPECT_TRUE(log->Contains("Nowhere", LogLevel::Info));
    EXPECT_EQ(Resources::Load<SceneTestSettings>("Nowhere", true), nullptr);
    EXPECT_EQ(Errors(), 1);

    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> fragments;
    };
    // One bad field refuses the whole asset: the load gives null, not an object with the other
    // fields set.
    const std::vector<Case> cases = {
        {"bad json", "{\"type\": ", {"not valid JSON"}},
        {"unknown type", R"({"type": "NoSuchSettings"})", {"NoSuchSettings"}},
        {"not a settings type", R"({"type": "SceneProbe"})", {"SceneProbe"}},
        {"unknown field", R"({"type": "SceneTestSettings", "fields": {"livez": 1}})", {"'livez'"}},
        {"wrong kind", R"({"type": "SceneTestSettings", "fields": {"lives": "many"}})", {"'lives'"}},
        {"reference to a scene object",
         R"({"type": "SceneTestSettings", "fields": {"pickup": {"id": 1}}})",
         {"'pickup'"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        log->Clear();
        // Each row gets a name of its own, such as "Broken0", because a failed load is remembered
        // and would otherwise answer for the next row.
        std::string name = "Broken" + std::to_string(i);
        assets.Write("resources/" + name + ".json", c.text);
        EXPECT_EQ(Resources::Load<SceneTestSettings>(name), nullptr);
        // The repeated load must fail without a second error, which the count of 1 below confirms.
        EXPECT_EQ(Resources::Load<SceneTestSettings>(name), nullptr);
        EXPECT_EQ(Errors(), 1) << ErrorText();
        std::string error = ErrorText();
        EXPECT_NE(error.find(name + ".json"), std::string::npos) << error;
        for (auto& f : c.fragments) EXPECT_NE(error.find(f), std::string::npos) << error;
    }

    log->Clear();
    assets.Write("resources/Plain.json", R"({"type": "SceneTestSettings"})");
    // Unlike an ordinary miss, this is an error even though the asset was not marked as required.
    EXPECT_EQ(Resources::Load<TextAsset>("../scenes/x"), nullptr);
    EXPECT_EQ(Errors(), 1) << "a name outside the resources folder is refused";
    // A settings file needs only its type; without "fields" it still loads.
    EXPECT_NE(Resources::Load<SceneTestSettings>("Plain"), nullptr);
}

}  // namespace
