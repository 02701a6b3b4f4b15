#pragma once
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/imgui/GUI.h"
#include "engine/scene/Engine.h"

namespace engine {

class Component;
class GUITexture;
class TypeRegistry;

enum class GUIDrawKind { Label, Button, Box, Texture };

/// One element drawn in the frame's GUI, complete enough to draw without its caller.
struct GUIDrawItem {
    GUIDrawKind kind = GUIDrawKind::Label;
    /// GUI pixels before the matrix (origin top-left, y down).
    Rect rect;
    std::string text;
    /// The content image (labels, buttons, boxes) or the drawn texture.
    Ref<Texture> texture;
    Color color = Color::white();
    Color backgroundColor = Color::white();
    int depth = 0;
    /// A copy of the style it was drawn with (the skin's for calls without one).
    GUIStyle style;
    /// GUI to screen at the call, and the rotation it holds in degrees (clockwise on screen).
    Matrix4x4 matrix = Matrix4x4::identity();
    float rotation = 0.0f;
    ScaleMode scaleMode = ScaleMode::StretchToFill;
    bool alphaBlend = true;
    /// A button that reported its click in this pass.
    bool pressed = false;
    /// Instance id of the component that drew it (for a screen texture, the GUITexture).
    int owner = 0;
    /// Drawing order: depth first (higher depth underneath), then call order.
    int sequence = 0;

    /// The rectangle's corners on the screen (GUI pixels, y down), clockwise from top-left.
    void ScreenCorners(Vector2 out[4]) const;
};

/// Runs the OnGUI phase: one pass per frame, or two when a click is waiting (the first finds the
/// buttons under it, the second reports the click to the top-most one). Keeps the record of what
/// the last pass drew, replaced every frame, for tests and for the window backend.
///
/// A click is a mouse-button-0 press or a touch that began this frame (at its position), or one
/// injected for the next frame.
class GUISystem : public EngineSystem {
public:
    static constexpr const char* Name = "gui";
    /// The depth screen textures are recorded at: below any depth a caller can set.
    static constexpr int kScreenTextureDepth = std::numeric_limits<int>::max();
    /// The current engine's system, added on first use.
    static GUISystem& Current();

    /// A press at a GUI point (pixels, origin top-left) taken by the next frame's GUI.
    static void InjectClick(const Vector2& guiPoint);
    /// What the frame's GUI drew, in drawing order (bottom first).
    static std::vector<GUIDrawItem> DrawList();
    /// The items as called, before ordering by depth.
    const std::vector<GUIDrawItem>& Items() const { return items; }
    /// The first item of that kind whose text is `text`, or nullptr.
    const GUIDrawItem* Find(GUIDrawKind kind, const std::string& text) const;
    const GUIDrawItem* FindLabel(const std::string& text) const { return Find(GUIDrawKind::Label, text); }
    const GUIDrawItem* FindButton(const std::string& text) const { return Find(GUIDrawKind::Button, text); }
    /// Passes run in the last frame.
    int passesLastFrame() const { return lastPasses; }

    // Engine hooks.
    int BeginGUI() override;
    void BeginGUIPass(int pass, int passes) override;
    void BeginComponentGUI(Component& component) override;
    void EndGUIPass(int pass, int passes) override;
    void SceneUnloading(Scene& scene) override;

    // Used by GUI.
    struct State {
        Color color = Color::white();
        Color backgroundColor = Color::white();
        Matrix4x4 matrix = Matrix4x4::identity();
        int depth = 0;
    };
    State& state() { return current; }
    bool InPass() const { return inPass; }
    /// Records an element; for buttons, whether it takes this pass's click.
    bool Record(GUIDrawItem item);
    void SetCallerDepth(int depth);
    GUISkin skin = GUISkin::Default();
    /// Screen textures drawn first in every pass, under everything OnGUI draws.
    void AddScreenTexture(GUITexture* t);
    void RemoveScreenTexture(GUITexture* t);

private:
    struct CallerDepth {
        Ref<Component> component;
        int depth = 0;
    };
    struct Hit {
        int button;
        int depth;
        Rect rect;
    };

    void RecordScreenTextures();

    std::vector<GUIDrawItem> items;
    std::vector<Ref<GUITexture>> screenTextures;
    std::optional<Vector2> injected;
    std::optional<Vector2> click;  // this frame's
    std::optional<Hit> winner;     // found by the first pass
    std::vector<Hit> hits;
    std::unordered_map<int, CallerDepth> depths;
    int defaultDepth = 0;
    State current;
    Component* caller = nullptr;
    bool inPass = false;
    int pass = 0;
    int passes = 1;
    int buttonIndex = 0;
    int lastPasses = 0;
    bool warnedOutsidePass = false;
    bool warnedNoTexture = false;

    friend class GUI;
};

/// Installs the GUI system ("gui") on the engine.
void InstallGUI(Engine& engine);
void RegisterGUITypes(TypeRegistry& registry);

}  // namespace engine
