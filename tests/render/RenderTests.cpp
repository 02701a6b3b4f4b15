/*
 * Builds small scenes, draws them in the fixture's window and checks the resulting picture, the
 * frame statistics, the renderer coverage and the engine's input state. A test sets up a camera
 * and its objects, calls Frame(), and then reads single pixels with At or counts matching ones in
 * a rectangle with Count. Changes to the scene and queued window events therefore have to come
 * before the Frame() whose result is checked. Picture rectangles have y running up from the
 * bottom, while GUI rectangles and window points run down from the top.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/imgui/GUI.h"
#include "engine/imgui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/window/GameWindow.h"
#include "render/RenderFixture.h"

using namespace engine;
using namespace render_testing;

namespace {

// Lets a test supply its immediate-mode drawing as a lambda, because GUI calls belong inside the
// OnGUI callback that the engine makes.
class GuiPainter : public MonoBehaviour {
    VANTREL_TYPE(GuiPainter, MonoBehaviour)
    std::function<void()> draw;

private:
    void OnGUI() override {
        // Calling an empty std::function throws, so a painter without a lambda draws nothing.
        if (draw) draw();
    }
};

TEST_F(RenderTest, RedBoxLandsWhereTheCameraProjectsIt) {
    struct Case {
        Vector3 at;
        float fieldOfView;
    };
    // One box sits left of and above the view's centre, the other right of and below it, with
    // different fields of view. A mirrored axis or a stale field of view would therefore miss in
    // at least one case.
    const std::vector<Case> cases = {{{-1.5f, 1.0f, 8.0f}, 60.0f}, {{2.0f, -0.8f, 6.0f}, 40.0f}};
    Camera* camera = MakeCamera();
    GameObject* box = Box(Vector3(), Unlit(Color::red()), Vector3(0.6f, 0.6f, 0.6f));
    for (const Case& c : cases) {
        SCOPED_TRACE("box at x " + std::to_string(c.at.x) + ", fov " + std::to_string(c.fieldOfView));
        camera->fieldOfView = c.fieldOfView;
        box->transform()->SetPosition(c.at);
        Frame();
        ASSERT_EQ(width, kWidth);
        Vector3 p = camera->WorldToScreenPoint(c.at);
        EXPECT_TRUE(Red(At(static_cast<int>(p.x), static_cast<int>(p.y))));
        // The opposite side of the screen shows the background.
        int ox = p.x < kWidth / 2.0f ? kWidth - 10 : 10, oy = p.y < kHeight / 2.0f ? kHeight - 10 : 10;
        // Samples ten pixels in from the opposite corner. For the first box p.x is under 80 and
        // p.y over 60, so the point is (150, 10).
        Rgb other = At(ox, oy);
        EXPECT_LT(other.r + other.g + other.b, 10);
        // The box covers about the area its projected size says.
        Vector3 edge = camera->WorldToScreenPoint(c.at + Vector3(0.3f, 0.3f, -0.3f));
        // The offset runs from the box's centre to the top right corner of its near face: 0.3 is
        // half of 0.6, and -0.3 in z comes towards the camera.
        float half = std::abs(edge.x - p.x);
        int red = Count(Rect(0, 0, kWidth, kHeight), Red);
        // For boxes off the centre, half is only a rough half width, since p and edge lie at
        // different depths. With the camera at the origin the first case gives about 3.3 pixels,
        // so about 44 for the square and a band of 26 to 91 red pixels. The wide factors absorb
        // the error.
        EXPECT_GT(red, static_cast<int>(half * half * 4 * 0.6f));
        EXPECT_LT(red, static_cast<int>(half * half * 4 * 2.0f) + 4);
    }
}

TEST_F(RenderTest, FogTintsTheFarPlaneAndLeavesNearObjects) {
    Camera* camera = MakeCamera();
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(5.0f);
    // Linear fog is absent up to 5 and complete from 40 on, so the box at depth 3 keeps its colour
    // and the wall's face at 94.5 turns fully green.
    RenderSettings::SetFogEndDistance(40.0f);
    RenderSettings::SetFogColor(Color(0, 1, 0, 1));
    Box(Vector3(0, 0, 95), Unlit(Color::white()), Vector3(200, 200, 1));  // a wall at the far plane
    Box(Vector3(-1, 0, 3), Unlit(Color::white()), Vector3(0.5f, 0.5f, 0.5f));
    Frame();
    // A point slightly right of the centre, which the near box on the left does not cover.
    Vector3 wall = camera->WorldToScreenPoint(Vector3(3, 3, 94));
    Rgb far = At(static_cast<int>(wall.x), static_cast<int>(wall.y));
    EXPECT_GT(far.g, 240);
    EXPECT_LT(far.r, 15);
    Vector3 near = camera->WorldToScreenPoint(Vector3(-1, 0, 3));
    Rgb n = At(static_cast<int>(near.x), static_cast<int>(near.y));
    // Green is high with or without fog on a white box. Only red and blue staying high shows that
    // no fog was mixed in.
    EXPECT_GT(n.r, 240);
    EXPECT_GT(n.b, 240);
}

TEST_F(RenderTest, MeshesSharingAMaterialDrawInOneCallAndUploadOnce) {
    MakeCamera();
    Material* shared = Unlit(Color::red());
    // Six columns from x -2.5 to 2.5 and five rows from y -2 to 2, all inside the view at depth
    // 12, so culling takes none of them out of the counts below.
    for (int i = 0; i < 30; ++i)
        Box(Vector3(static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 2.0f, 12), shared,
            Vector3(0.3f, 0.3f, 0.3f));
    Box(Vector3(0, 0, 20), Unlit(Color::white()));
    Frame();
    // One call for the 30 red boxes and one for the white box, whose material differs. All 31 use
    // the same cube mesh, hence the single upload.
    EXPECT_EQ(window->stats().drawCalls, 2);
    EXPECT_EQ(window->stats().renderersDrawn, 31);
    EXPECT_EQ(window->stats().meshUploads, 1);
    // The statistics describe one frame, so an unchanged mesh must now show zero uploads, not the
    // earlier one.
    Frame();
    EXPECT_EQ(window->stats().meshUploads, 0);
    Mesh* cube = PrimitiveMeshes::Get(PrimitiveType::Cube);
    std::vector<Vector3> moved = cube->vertices();
    for (auto& v : moved) v.y += 0.1f;
    // The loop changed a copy of the vertices. Handing them back through SetVertices is what makes
    // the mesh count as changed.
    cube->SetVertices(moved);
    Frame();
    EXPECT_EQ(window->stats().meshUploads, 1);  // a changed mesh goes up again
}

TEST_F(RenderTest, ImageFillAmountCoversItsShareOfTheRectangle) {
    struct Case {
        FillMethod method;
        float amount;
    };
    const std::vector<Case> cases = {{FillMethod::Horizontal, 0.25f},
                                     {FillMethod::Vertical, 0.6f},
                                     {FillMethod::Radial360, 0.5f},
                                     {FillMethod::Horizontal, 0.0f}};
    MakeCamera();
    GameObject* canvas = CanvasObject();
    auto* image = Element<Image>(canvas, {80, 60}, {100, 40});
    image->color = Color::blue();
    image->type = ImageType::Filled;
    // The element is given by centre and size: 80 - 50 = 30 and 60 - 20 = 40 are its lower left
    // corner.
    const Rect area(30, 40, 100, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE("fill " + std::to_string(c.amount) + " method " +
                     std::to_string(static_cast<int>(c.method)));
        image->fillMethod = c.method;
        image->SetFillAmount(c.amount);
        Frame();
        int full = static_cast<int>(area.width * area.height);
        // The area holds 4000 pixels, so a fill of 0.25 should give 1000 blue ones, with 120
        // allowed either way for edges. The radial case checks only the amount, not which half is
        // filled.
        EXPECT_NEAR(Count(area, Blue), c.amount * static_cast<float>(full), full * 0.03f);
        EXPECT_EQ(Count(Rect(0, 0, kWidth, kHeight), Blue), Count(area, Blue));  // nothing outside
    }
}

TEST_F(RenderTest, TextDrawsGlyphPixelsInsideItsRectangle) {
    MakeCamera();
    GameObject* canvas = CanvasObject();
    auto* text = Element<Text>(canvas, {80, 60}, {120, 30});
    text->text = "Hello <color=#ff0000>red</color>";
    text->fontSize = 18;
    text->alignment = TextAnchor::MiddleCenter;
    Frame();
    const Rect area(20, 45, 120, 30);
    EXPECT_GT(Count(area, Bright), 40);
    EXPECT_GT(Count(area, Red), 10);  // the rich-text run keeps its colour
    // The low threshold of 30 also catches the faint edge pixels of glyphs, so equal counts mean
    // that not even those spill outside the rectangle.
    EXPECT_EQ(Count(Rect(0, 0, kWidth, kHeight), [](Rgb c) { return c.r + c.g + c.b > 30; }),
              Count(area, [](Rgb c) { return c.r + c.g + c.b > 30; }));
}

TEST_F(RenderTest, ImmediateModeLabelDraws) {
    MakeCamera();
    auto* painter = Make("Painter")->AddComponent<GuiPainter>();
    painter->draw = [] { GUI::Label(Rect(10, 10, 120, 30), "Score 42"); };
    Frame();
    // GUI rectangles run from the top left.
    const Rect area(10, kHeight - 40, 120, 30);
    // The label ends 10 + 30 = 40 below the top edge, which puts the area's lower edge at 120 - 40
    // = 80.
    EXPECT_GT(Count(area, Bright), 30);
    EXPECT_EQ(Count(Rect(0, 0, kWidth, kHeight), Bright), Count(area, Bright));
}

// Window events as SDL delivers them (points from the top left) reach the engine's input.
TEST_F(RenderTest, WindowEventsReachKeysAndButtons) {
    ASSERT_TRUE(window);
    MakeCamera();
    GameObject* canvas = CanvasObject();
    // The button shares its object with the image, whose rectangle is the area that takes the
    // click.
    auto* button = Element<Image>(canvas, {40, 90}, {40, 20})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // SDL copies the event into its queue, so passing the address of a local is enough. The engine
    // sees it at the next Frame().
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        push(e);
    };
    auto key = [&](Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        push(e);
    };
    struct Case {
        int x, y;  // window point, y down
        int expected;
    };
    // The button spans x 20..60 and y 80..100 from the bottom: 20..40 from the top.
    for (const Case& c : std::vector<Case>{{40, 30, 1}, {40, 90, 0}, {100, 30, 0}}) {
        SCOPED_TRACE("click at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        clicks = 0;
        // Press and release go into separate frames, so the held state can be checked between them
        // and the click is counted after the release.
        mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
        Frame();
        EXPECT_EQ(Input::mousePosition().x, static_cast<float>(c.x));
        // The engine's y runs up: window y 30 becomes 90, inside the button's 80 to 100, while
        // window y 90 becomes 30 and misses it.
        EXPECT_EQ(Input::mousePosition().y, static_cast<float>(kHeight - c.y));
        EXPECT_TRUE(Input::GetMouseButton(0));
        mouse(SDL_MOUSEBUTTONUP, c.x, c.y);
        Frame();
        EXPECT_EQ(clicks, c.expected);
    }
    key(SDL_KEYDOWN, SDLK_w);
    key(SDL_KEYDOWN, SDLK_LSHIFT);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_GT(Input::GetAxisRaw("Vertical"), 0.5f);
    // Only W is released. The raw axis must drop to exactly zero in that same frame, without
    // easing out.
    key(SDL_KEYUP, SDLK_w);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

}  // namespace

namespace {

// A world-space canvas of 1 x 1 world units at `at`, facing the camera down +z, holding a blue
// image and a label.
GameObject* WorldCanvas(const Vector3& at, int layer) {
    GameObject* root = GameObject::Create("DamageCanvas");
    // Only the root gets the layer, so the layer 9 case also checks that the children are hidden
    // along with their canvas.
    root->layer = layer;
    root->AddComponent<RectTransform>()->sizeDelta = Vector2(100, 100);
    root->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    root->transform()->SetPosition(at);
    // 100 canvas units times 0.01 make the one world unit.
    root->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    GameObject* picture = GameObject::Create("HitMarker");
    picture->transform()->SetParent(root->transform(), false);
    picture->AddComponent<RectTransform>()->sizeDelta = Vector2(100, 100);
    picture->AddComponent<Image>()->color = Color::blue();
    GameObject* label = GameObject::Create("Damage");
    label->transform()->SetParent(root->transform(), false);
    label->AddComponent<RectTransform>()->sizeDelta = Vector2(100, 100);
    auto* text = label->AddComponent<Text>();
    text->text = "25";
    text->fontSize = 60;
    text->color = Color::red();
    text->alignment = TextAnchor::MiddleCenter;
    return root;
}

}  // namespace

TEST_F(RenderTest, WorldCanvasesDrawInTheSceneWhereTheCameraSeesThem) {
    struct Case {
        const char* what;
        Vector3 at;
        int layer;
        // A box 0.8 wide at half the distance hides what 1.6 would at the canvas, more than its
        // one unit.
        bool boxInFront;
        bool seen;
    };
    const std::vector<Case> cases = {
        {"in front", {0.6f, 0.3f, 4.0f}, 0, false, true},
        {"behind a box", {0.6f, 0.3f, 4.0f}, 0, true, false},
        {"behind the camera", {0.6f, 0.3f, -4.0f}, 0, false, false},
        {"on a layer the camera leaves out", {0.6f, 0.3f, 4.0f}, 9, false, false},
    };
    Camera* camera = MakeCamera();
    camera->cullingMask = LayerMask(~(1 << 9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* canvas = WorldCanvas(c.at, c.layer);
        // Half way along the line of sight, so it hides the whole canvas.
        GameObject* box = c.boxInFront ? Box(c.at * 0.5f, Unlit(Color::green()),
                                             Vector3(0.8f, 0.8f, 0.2f))
                                       : nullptr;
        Frame();
        // The depth is made positive so that the canvas behind the camera still yields a usable
        // rectangle on the screen.
        Vector3 centre = camera->WorldToScreenPoint(Vector3(c.at.x, c.at.y, std::abs(c.at.z)));
        Vector3 corner = camera->WorldToScreenPoint(Vector3(c.at.x + 0.5f, c.at.y + 0.5f, std::abs(c.at.z)));
        float half = corner.x - centre.x;
        Rect area(centre.x - half, centre.y - half, 2 * half, 2 * half);
        int full = static_cast<int>(area.width * area.height);
        int blue = Count(area, Blue), red = Count(area, Red);
        if (c.seen) {
            // At depth 4 the canvas is about 26 pixels square, some 675 in all. The red digits
            // cover part of the blue, so only more than half is asked for.
            EXPECT_GT(blue, full / 2) << "the hit marker fills the canvas";
            EXPECT_GT(red, 20) << "the damage text is drawn over it";
            Rect around(area.x - 2, area.y - 2, area.width + 4, area.height + 4);
            EXPECT_EQ(Count(Rect(0, 0, kWidth, kHeight), Blue), Count(around, Blue)) << "nothing outside the canvas";
        } else {
            EXPECT_EQ(Count(Rect(0, 0, kWidth, kHeight), Blue), 0);
            EXPECT_EQ(Count(Rect(0, 0, kWidth, kHeight), Red), 0);
        }
        bool listed = std::find(window->stats().texts.begin(), window->stats().texts.end(), "25") !=
                      window->stats().texts.end();
        // The layer alone decides here: a canvas hidden by a box or lying behind the camera is
        // still listed.
        EXPECT_EQ(listed, c.layer == 0) << "the frame lists the texts of the canvases its cameras see";
        // Both objects must be gone before the next case draws, or their pixels and text would
        // enter its counts.
        Object::DestroyImmediate(canvas);
        if (box) Object::DestroyImmediate(box);
    }
}

TEST_F(RenderTest, CoverageCountsThePixelsEachRendererShows) {
    MakeCamera();
    GameObject* wall = Box(Vector3(0, 0, 10), Unlit(Color::white()), Vector3(40, 40, 1));
    GameObject* near = Box(Vector3(0, 0, 4), Unlit(Color::red()), Vector3(1, 1, 1));
    GameObject* hidden = Box(Vector3(0, 0, 12), Unlit(Color::red()), Vector3(1, 1, 1));
    GameObject* canvas = CanvasObject();
    Element<Image>(canvas, {80, 60}, {160, 120})->color = Color::blue();  // a canvas over it all
    Frame();
    ASSERT_EQ(Count(Rect(0, 0, kWidth, kHeight), Blue), kWidth * kHeight) << "the canvas hides the scene";
    // Coverage looks at the scene's renderers without the canvas, so it still finds the boxes
    // although the picture is entirely blue.
    std::vector<RendererCoverage> coverage = window->MeasureCoverage();
    auto pixels = [&](GameObject* g) {
        for (auto& c : coverage)
            if (c.renderer == g->GetComponent<MeshRenderer>()) return c.pixels;
        return 0;
    };
    int total = 0;
    for (auto& c : coverage) total += c.pixels;
    // A pixel counts only for the renderer in front, so the sum is exactly 160 x 120 = 19200.
    EXPECT_EQ(total, kWidth * kHeight) << "the wall fills what the box leaves";
    EXPECT_EQ(pixels(hidden), 0) << "behind the wall";
    // The near box (1 unit at 4 units) covers about its projected square.
    float side = kHeight / (2.0f * std::tan(30.0f * Mathf::Deg2Rad) * 3.5f);
    // The near face lies at 4 - 0.5 = 3.5 units, which makes the side about 29.7 pixels and the
    // square about 882, give or take a quarter.
    EXPECT_NEAR(pixels(near), side * side, side * side * 0.25f);
    EXPECT_EQ(pixels(wall), kWidth * kHeight - pixels(near));
}
