/*
 * Pins down when renderers share a material and when they copy it, how properties are looked up by
 * name, and what a texture returns for texels outside its bounds. Failing calls are checked
 * through the fixture's log, whose error count keeps growing within a test, so the order of those
 * calls matters.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MaterialTest : public testing_support::EngineFixture {
protected:
    MaterialTest() { RegisterRenderTypes(TypeRegistry::Instance()); }
};

TEST_F(MaterialTest, PerInstanceCopyLeavesTheSharedMaterialAlone) {
    Material* shared = Material::Create();
    shared->name = "Enemy";
    shared->SetColor(Color::red());
    shared->SetInt("_ZWrite", 1);
    auto* a = Make("A")->AddComponent<MeshRenderer>();
    auto* b = Make("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // Reading material() changes the renderer: the first call copies the shared material and puts
    // the copy in the slot, and later calls return that same copy.
    Material* own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name, "Enemy (Instance)");
    EXPECT_EQ(own->color(), Color::red()) << "the copy starts with every property";
    EXPECT_EQ(own->GetInt("_ZWrite"), 1);
    own->SetColor(Color::blue());
    own->SetInt("_ZWrite", 0);

    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(shared->GetInt("_ZWrite"), 1);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->material(), own) << "one copy per renderer";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy takes the slot";
    // This copy is made only now, after the other renderer's copy turned blue, so red shows that
    // it comes from the shared material.
    EXPECT_EQ(b->material()->color(), Color::red());

    auto* c = Make("C")->AddComponent<MeshRenderer>();
    c->SetSharedMaterials({shared, shared});
    // Two slots naming the same material get separate copies, so a change to one slot does not
    // show in the other.
    auto mats = c->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0], mats[1]);
    EXPECT_NE(mats[0], shared);

    auto* empty = Make("Empty")->AddComponent<MeshRenderer>();
    ASSERT_NE(empty->material(), nullptr) << "an empty slot gets a default material to change";
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(MaterialTest, PropertiesByName) {
    Material* m = Material::Create("Particles/Additive");
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_EQ(m->color(), Color::white()) << "the main colour starts white";
    EXPECT_FALSE(m->HasProperty("_TintColor"));
    // Setting a name the material does not have yet adds the property, so a misspelt name is not
    // reported here, only when it is read.
    m->SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_TRUE(m->HasProperty("_TintColor"));
    EXPECT_EQ(m->GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.25f));
    m->SetFloat("_Glow", 2.5f);
    EXPECT_EQ(m->GetInt("_Glow"), 2) << "ints and floats share storage";

    EXPECT_EQ(log->Count(LogLevel::Error), 0);
    // Each read of an unknown name logs one error and returns a neutral value: clear, 0 or null.
    // Three reads make the three errors counted below.
    EXPECT_EQ(m->GetColor("_Nope"), Color::clear());
    EXPECT_EQ(m->GetFloat("_Nope"), 0.0f);
    EXPECT_EQ(m->GetTexture("_Nope"), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 3);
    EXPECT_EQ(m->mainTexture(), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 3) << "no main texture is not an error";

    Texture2D* tex = Texture2D::Create(4, 2);
    m->SetMainTexture(tex);
    EXPECT_EQ(m->mainTexture(), tex);
    EXPECT_EQ(m->mainTexture()->width(), 4);
}

TEST_F(MaterialTest, TextureTexelsWrapOrClamp) {
    Texture2D* t = Texture2D::Create(2, 2);
    t->SetPixel(0, 0, Color::red());
    t->SetPixel(1, 1, Color::blue());
    EXPECT_EQ(t->GetPixel(0, 0), Color::red());
    EXPECT_EQ(t->GetPixel(0, 1), Color::white()) << "new textures are white";
    struct Case {
        TextureWrapMode mode;
        int x, y;
        Color expected;
    };
    // The texture is 2 by 2. Repeat takes the remainder, so 2 becomes 0 (red) and -1 becomes 1
    // (blue). Clamp moves 5 and 7 to 1, and -3 to 0. Mirror runs 0, 1, 1, 0, so 2 lands on 1
    // (blue).
    for (auto tc : {Case{TextureWrapMode::Repeat, 2, 2, Color::red()},
                    Case{TextureWrapMode::Repeat, -1, -1, Color::blue()},
                    Case{TextureWrapMode::Clamp, 5, 7, Color::blue()},
                    Case{TextureWrapMode::Clamp, -3, -3, Color::red()},
                    Case{TextureWrapMode::Mirror, 2, 2, Color::blue()}}) {
        SCOPED_TRACE(std::string(EnumToName(tc.mode)) + " " + std::to_string(tc.x) + "," +
                     std::to_string(tc.y));
        t->wrapMode = tc.mode;
        EXPECT_EQ(t->GetPixel(tc.x, tc.y), tc.expected);
    }
    t->wrapMode = TextureWrapMode::Clamp;
    // The middle weighs all four texels equally: red, blue and two whites. Red and blue each
    // average 3 / 4 = 0.75, green 2 / 4 = 0.5.
    Color mid = t->GetPixelBilinear(0.5f, 0.5f);
    EXPECT_NEAR(mid.r, 0.75f, 0.01f);
    EXPECT_NEAR(mid.g, 0.5f, 0.01f);
    EXPECT_NEAR(mid.b, 0.75f, 0.01f);

    // Wrapping applies to reads only: x = 2 is outside the width, so this write is refused with an
    // error.
    t->SetPixel(2, 0, Color::green());
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
    // After this call the pixels can no longer be read, and a read logs an error and gives clear.
    // It has to stay behind the other pixel checks.
    t->Apply(true, true);
    EXPECT_FALSE(t->isReadable());
    EXPECT_EQ(t->GetPixel(0, 0), Color::clear());
    EXPECT_EQ(log->Count(LogLevel::Error), 2);
}

}  // namespace
