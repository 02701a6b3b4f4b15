/*
 * Checks that GUI styles, fonts, textures and outlines are read from scene JSON into components,
 * and that screen textures are placed and ordered correctly. The fixture writes small asset files
 * first; a test then loads a scene text that refers to them by name and inspects the resulting
 * components or the log. The last test builds its objects in code instead and reads the GUI
 * system's draw list after a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "../scene/SceneTestAssets.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/imgui/GUISystem.h"
#include "engine/imgui/GUITexture.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"

using namespace engine;

namespace {

// Gives the scene loader a component with one style and a list of styles, so both ways of nesting
// a style in scene data are exercised.
class StyledScreen : public MonoBehaviour {
    VANTREL_TYPE(StyledScreen, MonoBehaviour)
    GUIStyle GameStyle;
    std::vector<GUIStyle> extra;
    // The strings are the keys used under "fields" in the scene texts below, so renaming one here
    // means changing those texts too.
    static void Describe(TypeBuilder<StyledScreen>& t) {
        t.Field("GameStyle", &StyledScreen::GameStyle).Field("extra", &StyledScreen::extra);
    }
};

class GuiAssetTest : public scene_test::SceneFixture {
protected:
    // The type is registered and the asset files written before any test body runs, because the
    // scene texts name StyledScreen, Blocky and Panel.
    GuiAssetTest() {
        TypeRegistry::Instance().Register<StyledScreen>();
        assets.Write("resources/fonts/Blocky.json", R"({"file": "Blocky.ttf", "fontSize": 22})");
        assets.Write("resources/textures/Panel.json", R"({"width": 4, "height": 2})");
    }
    // The screen resolution is static, so the 800 by 600 set by one test would otherwise carry
    // over into later ones.
    ~GuiAssetTest() override { Screen::Reset(); }
    // Returns the first object with that name, or null. The tests dereference the result directly,
    // so they must know that the object was loaded.
    GameObject* Find(const std::string& name) {
        for (GameObject* g : Scene().AllObjects())
            if (g->name == name) return g;
        return nullptr;
    }
};

TEST_F(GuiAssetTest, StylesFontsAndOutlinesComeFromSceneData) {
    const char* scene = R"({"objects": [
      {"id": 1, "name": "Menu", "components": [
        {"type": "StyledScreen", "fields": {
          "GameStyle": {"fontSize": 36, "alignment": "MiddleCenter", "fontStyle": "Bold", "wordWrap": true,
                        "font": {"resource": "Blocky"},
                        "normal": {"textColor": [1, 1, 0, 1], "background": {"resource": "Panel"}}},
          "extra": [{"fontSize": 9, "normal": {"background": {"resource": "Panel"}}}, {}]}}]},
      {"id": 2, "name": "Title", "components": [
        {"type": "Text", "fields": {"text": "Vantrel", "font": {"resource": "Blocky"}}},
        {"type": "Outline", "fields": {"effectColor": [1, 0, 0, 1]}}]}
    ]})";
    // A fatal assertion, since the lines below follow pointers that exist only if the scene
    // loaded.
    ASSERT_TRUE(SceneLoader::LoadText(scene, "Menu.json", Scene())) << ErrorText();
    EXPECT_EQ(Errors(), 0) << ErrorText();

    const GUIStyle& style = Find("Menu")->GetComponent<StyledScreen>()->GameStyle;
    EXPECT_EQ(style.fontSize, 36);
    EXPECT_EQ(style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(style.fontStyle, FontStyle::Bold);
    EXPECT_TRUE(style.wordWrap);
    EXPECT_EQ(style.normal.textColor, Color(1, 1, 0, 1));
    ASSERT_TRUE(style.font);
    EXPECT_EQ(style.font->name, "Blocky");
    EXPECT_EQ(style.font->fontSize, 22);
    ASSERT_TRUE(style.normal.background);
    EXPECT_EQ(style.normal.background->width(), 4);
    // In a list, each style keeps its own reference; members left out keep their defaults.
    const auto& extra = Find("Menu")->GetComponent<StyledScreen>()->extra;
    ASSERT_EQ(extra.size(), 2u);
    // Both styles name Panel, so they must share one texture object, not merely equal ones.
    EXPECT_EQ(extra[0].normal.background.get(), style.normal.background.get());
    EXPECT_FALSE(extra[1].normal.background);
    EXPECT_EQ(extra[1].alignment, TextAnchor::UpperLeft);

    auto* text = Find("Title")->GetComponent<Text>();
    ASSERT_TRUE(text && text->font);
    EXPECT_EQ(text->font.get(), style.font.get());  // one asset per name
    EXPECT_EQ(Find("Title")->GetComponent<Outline>()->effectColor, Color(1, 0, 0, 1));
}

TEST_F(GuiAssetTest, BadStyleDataAndMissingFontsAreReported) {
    struct Case {
        const char* name;
        const char* style;
        const char* error;
    } cases[] = {
        {"not an object", R"(12)", "GUI style"},
        {"wrong member kind", R"({"fontSize": "big"})", "fontSize"},
        {"unknown alignment", R"({"alignment": "Sideways"})", "Sideways"},
        {"bad normal state", R"({"normal": {"textColor": "red"}})", "normal.textColor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, a message left by an earlier case could satisfy the check for this
        // one.
        log->Clear();
        std::string scene = std::string(R"({"objects": [{"id": 1, "name": "S", "components": [
            {"type": "StyledScreen", "fields": {"GameStyle": )") + c.style + "}}]}]}";
        // The result is not checked: the cases only require a message that names the faulty member
        // or value.
        SceneLoader::LoadText(scene, "Bad.json", Scene());
        EXPECT_TRUE(log->Contains(c.error)) << ErrorText();
    }
    log->Clear();
    EXPECT_EQ(Font::Load("NoSuchFace"), nullptr);
    EXPECT_TRUE(log->Contains("NoSuchFace"));
}

TEST_F(GuiAssetTest, ScreenTextureCoversTheScreenUnderTheGUI) {
    Screen::SetResolution(800, 600);
    InstallGUI(*engine);
    auto* fade = Make("Fade")->AddComponent<GUITexture>();
    fade->texture = Texture2D::Create(1, 1);
    fade->color = Color(0, 0, 0, 0.25f);
    // Position is a fraction of the screen: with the scale left alone, a texture centred at (0.5,
    // 0.5) covers all 800 by 600 pixels. The z value decides only the drawing order.
    fade->transform()->SetPosition({0.5f, 0.5f, 1000});
    auto* bar = Make("Bar")->AddComponent<GUITexture>();
    bar->texture = Texture2D::Create(1, 1);
    bar->transform()->SetPosition({0, 0, 100});
    // Zero scale removes the part of the size that depends on the screen, leaving the inset alone.
    // Its bottom edge is 20 pixels up and it is 50 high, so its top in GUI coordinates is 600 - 20
    // - 50 = 530.
    bar->transform()->SetLocalScale({0, 0, 0});
    bar->pixelInset = Rect(10, 20, 100, 50);
    Step();
    EXPECT_EQ(fade->GetScreenRect(), Rect(0, 0, 800, 600));
    // Inset pixels count from the bottom; the GUI's y counts from the top.
    EXPECT_EQ(bar->GetScreenRect(), Rect(10, 530, 100, 50));

    auto list = GUISystem::DrawList();
    // The fade was created first but has z 1000 against the bar's 100, so the order must come from
    // z and not from creation.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].owner, bar->GetInstanceID());  // lower z underneath
    EXPECT_EQ(list[1].owner, fade->GetInstanceID());
    EXPECT_EQ(list[1].color.a, 0.25f);
    fade->SetEnabled(false);
    Step();
    EXPECT_EQ(GUISystem::DrawList().size(), 1u);
}

}  // namespace
