/*
 * Writes textures and sprites into a temporary asset folder, loads them by name and checks that an
 * image draws its picture or, failing that, its plain colour. The files must exist before
 * Sprite::Load asks for them. Each case compares the error log around the load and then the pixels
 * of one drawn frame.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "render/RenderFixture.h"
#include "support/TempScenes.h"

using namespace engine;
using namespace render_testing;

namespace {

class TextureImageTest : public RenderTest {
protected:
    // The assets member is constructed before this body runs, so its path can already be used
    // here.
    TextureImageTest() {
        std::filesystem::create_directories(assets.path() + "/resources/textures");
        std::filesystem::create_directories(assets.path() + "/resources/sprites");
    }
    std::string Folder(const char* kind) const { return assets.path() + "/resources/" + kind + "/"; }
    // A 2x2 PNG: top row red, bottom row blue (PNG rows run from the top).
    void WritePng(const std::string& file) const {
        // Four pixels of four bytes each; the 8 passed below is the length of a row, 2 x 4 bytes.
        const unsigned char rgba[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
        ASSERT_TRUE(stbi_write_png((Folder("textures") + file).c_str(), 2, 2, 4, rgba, 8));
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    void WriteText(const std::string& path, const std::string& text) const { std::ofstream(path) << text; }
    // A sprite over a texture with this JSON body.
    void SpriteOver(const std::string& name, const std::string& textureJson) const {
        WriteText(Folder("textures") + name + ".json", textureJson);
        // The sprite and its texture share a name, which is why the test can look for "Texture "
        // plus the sprite's name in the log.
        WriteText(Folder("sprites") + name + ".json", "{\"texture\": \"" + name + "\"}");
    }

    testing_support::TempScenes assets{{"Empty"}};
};

bool Green(Rgb c) { return c.g > 200 && c.r < 40 && c.b < 40; }

TEST_F(TextureImageTest, ImagesShowTheirPicturesOrTheirColourNeverWhite) {
    WritePng("Flag.png");
    WriteText(Folder("textures") + "Broken.png", "this is not a picture");
    SpriteOver("Flag", R"({"image": "Flag.png", "filterMode": "Point"})");
    SpriteOver("Locked", R"({"image": "Flag.png", "filterMode": "Point", "readable": false})");
    SpriteOver("Broken", R"({"image": "Broken.png", "width": 4, "height": 4})");
    SpriteOver("Gone", R"({"image": "Gone.png"})");
    // Names a file that does exist, but outside the textures folder. It must end in one error and
    // the plain colour.
    SpriteOver("Escape", R"({"image": "../sprites/Flag.json"})");
    WriteText(Folder("sprites") + "Blank.json", R"({"rect": [0, 0, 64, 64]})");
    struct Case {
        const char* sprite;  // "" : no sprite
        Color color;
        bool picture;  // red over blue; otherwise the image's colour
        int errors;
    };
    const std::vector<Case> cases = {
        {"Flag", Color::white(), true, 0},    {"Locked", Color::white(), true, 0},
        {"Broken", Color::green(), false, 1}, {"Gone", Color::green(), false, 1},
        {"Escape", Color::green(), false, 1}, {"Blank", Color::green(), false, 0},
        {"", Color::green(), false, 0},
    };
    MakeCamera();
    GameObject* canvas = CanvasObject();
    auto* image = Element<Image>(canvas, {80, 60}, {80, 80});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sprite '") + c.sprite + "'");
        // The log keeps the errors of earlier cases, so only the difference belongs to this load.
        int before = log->Count(LogLevel::Error);
        image->sprite = *c.sprite ? Sprite::Load(c.sprite) : nullptr;
        EXPECT_EQ(log->Count(LogLevel::Error) - before, c.errors);
        if (c.errors) {
            EXPECT_TRUE(log->Contains("Texture " + std::string(c.sprite)));
        }
        // White leaves the picture's own colours unchanged. The cases without a picture use green,
        // which cannot be confused with a blank white image.
        image->color = c.color;
        Frame();
        // The image spans x 40 to 120 and y 20 to 100 and changes colour at y 60. Both areas stay
        // 5 pixels clear of its edges and of that line, so every pixel in them must match.
        const Rect top(45, 65, 70, 30), bottom(45, 25, 70, 30);
        if (c.picture) {
            EXPECT_EQ(Count(top, Red), 70 * 30);
            EXPECT_EQ(Count(bottom, Blue), 70 * 30);
        } else {
            EXPECT_EQ(Count(Rect(45, 25, 70, 70), Green), 70 * 70);
        }
        EXPECT_EQ(Count(Rect(0, 0, kWidth, kHeight), Bright), 0);
    }
    // Reading a texture made not readable still fails, though it draws.
    Texture2D* locked = Texture2D::Load("Locked");
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->width(), 2);
    EXPECT_EQ(locked->GetPixel(0, 1), Color::clear());
    Texture2D* flag = Texture2D::Load("Flag");
    ASSERT_TRUE(flag);
    // GetPixel counts rows from the bottom, so y 1 is the red row that the PNG stores first.
    EXPECT_EQ(flag->GetPixel(0, 1), Color::red());
    EXPECT_EQ(flag->GetPixel(1, 0), Color::blue());
}

}  // namespace
