/*
 * Replays the frame's recorded GUI items into ImGui's foreground draw list and renders that list
 * through the OpenGL3 backend. Init has to succeed before Feed or Draw, because it creates the
 * ImGui context, picks the font and stores the texture cache that Draw asks for texture names.
 * Within an item the background comes first, then the texture, then the text, and items keep their
 * recorded order, so later ones cover earlier ones.
 */
#include "gl/GuiDrawer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

#include "engine/imgui/GUISystem.h"
#include "gl/GpuCache.h"

namespace engine::gl {

namespace {
const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFaceSize = 16.0f;

// Rounds each channel to the nearest byte: 0.5 becomes 128 and 1.2 is clamped to 255. Without the
// clamp a value above 1 would spill into the bits of the neighbouring channel.
ImU32 Packed(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}
}  // namespace

bool GuiDrawer::Init(SDL_Window* window, void* context, GpuCache& cache, std::string& error) {
    gpu = &cache;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // ImGui asserts on a font file it cannot open, so the path is tested first and the built-in
    // font takes over.
    if (std::filesystem::exists(kFace)) font = io.Fonts->AddFontFromFileTTF(kFace, kFaceSize);
    if (!font) font = io.Fonts->AddFontDefault();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "the immediate-mode GUI could not start its OpenGL backend";
        return false;
    }
    started = true;
    return true;
}

GuiDrawer::~GuiDrawer() {
    // The backends shut down before the context that holds their state. The context check below
    // covers a drawer whose Init was never called.
    if (started) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
}

void GuiDrawer::Feed(const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); }

void GuiDrawer::Draw(int width, int height, FrameStats& stats) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Replaces the window size the SDL backend has just written, so GUI coordinates are
    // framebuffer pixels; it must come before ImGui::NewFrame, which reads it.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    ImDrawList* list = ImGui::GetForegroundDrawList();
    for (const GUIDrawItem& item : GUISystem::DrawList()) {
        Vector2 c[4];
        item.ScreenCorners(c);
        ImVec2 p[4];
        for (int k = 0; k < 4; ++k) p[k] = ImVec2(c[k].x, c[k].y);
        Color tint = item.color;
        Texture* tex = item.texture.Alive();
        bool framed = item.kind == GUIDrawKind::Button || item.kind == GUIDrawKind::Box;
        if (item.kind == GUIDrawKind::Texture) {
            // The cache answers a missing texture with a white texel, so such an item shows as a
            // plain rectangle in its tint.
            ImTextureID id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(gpu->Texture(tex)));
            // GL textures run from the bottom row.
            list->AddImageQuad(id, p[0], p[1], p[2], p[3], ImVec2(0, 1), ImVec2(1, 1), ImVec2(1, 0),
                               ImVec2(0, 0), Packed(tint));
            continue;
        }
        if (framed) {
            Color bg = item.backgroundColor * tint;
            if (item.kind == GUIDrawKind::Button && item.pressed) bg = bg * 0.8f;
            Texture2D* back = item.style.normal.background.Alive();
            if (back) {
                ImTextureID id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(gpu->Texture(back)));
                list->AddImageQuad(id, p[0], p[1], p[2], p[3], ImVec2(0, 1), ImVec2(1, 1), ImVec2(1, 0),
                                   ImVec2(0, 0), Packed(bg));
            } else {
                list->AddQuadFilled(p[0], p[1], p[2], p[3], Packed(Color(0.1f, 0.1f, 0.1f, 0.75f) * bg));
                list->AddQuad(p[0], p[1], p[2], p[3], Packed(Color(0.6f, 0.6f, 0.6f, 0.9f) * bg));
            }
        }
        if (tex) {
            ImTextureID id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(gpu->Texture(tex)));
            list->AddImageQuad(id, p[0], p[1], p[2], p[3], ImVec2(0, 1), ImVec2(1, 1), ImVec2(1, 0),
                               ImVec2(0, 0), Packed(tint));
        }
        if (item.text.empty()) continue;
        float size = item.style.fontSize > 0 ? static_cast<float>(item.style.fontSize) : kFaceSize;
        Color text = item.style.normal.textColor * tint;
        // On a button or box, a text colour with zero alpha counts as unset and the tint is used
        // alone; a label keeps its invisible colour.
        if (framed && item.style.normal.textColor.a <= 0.0f) text = tint;
        ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, item.text.c_str());
        float w = c[1].x - c[0].x, h = c[3].y - c[0].y;
        int anchor = static_cast<int>(item.style.alignment);
        // Alignment counts row by row, three to a row: 5 gives column 2, row 1, so right and
        // middle. With 60 pixels to spare, columns 0, 1 and 2 start the text 0, 30 and 60 pixels
        // in.
        int column = anchor % 3, row = anchor / 3;
        ImVec2 at(p[0].x + (w - extent.x) * 0.5f * static_cast<float>(column),
                  p[0].y + (h - extent.y) * 0.5f * static_cast<float>(row));
        float wrap = item.style.wordWrap ? w : 0.0f;
        ImVec4 clip(p[0].x, p[0].y, p[2].x, p[2].y);
        bool clipped = item.style.clipping == TextClipping::Clip;
        list->AddText(font, size, at, Packed(text), item.text.c_str(), nullptr, wrap,
                      clipped ? &clip : nullptr);
    }
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) stats.drawCalls += data->CmdLists[i]->CmdBuffer.Size;
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace engine::gl
