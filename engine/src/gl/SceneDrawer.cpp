/*
 * Renders the scene once per camera into the bound framebuffer. For each camera, DrawCamera clears
 * its part of the picture, Collect sorts the visible renderers into opaque instances, transparent
 * instances and world-space quads, and these are drawn in that order. The lists are scratch space
 * refilled for each camera, and their mesh pointers lead into the GPU cache, so the cache is
 * pruned only after the last camera. Init must succeed with a GL context current before Draw is
 * called. The coverage picture takes the same path, with flat numbered colours in place of
 * materials.
 */
#include "gl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Transform.h"
#include "gl/UiDrawer.h"

namespace engine::gl {

namespace {

// The four instance attributes are the columns of the model matrix. Normals go through the inverse
// transpose so that they stay perpendicular to the surface under uneven scaling. Eye space looks
// down negative z, so vDepth is positive in front of the camera.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vec4 eye = uView * world;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
    vDepth = -eye.z;
    gl_Position = uProj * eye;
}
)";

// The flat branch returns before the texture is read, so texture alpha has no part in the coverage
// picture. In the fog part, f is the share of the surface's own colour: linear fog from 10 to 50
// leaves (50 - 20) / 40 = 0.75 of it at depth 20. Fog leaves alpha alone. uLightDir is the way the
// light travels, hence its minus sign.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform int uFlat;
out vec4 fragColor;
void main() {
    if (uFlat != 0) {
        fragColor = uColor;
        return;
    }
    vec4 c = texture(uTex, vUv) * uColor * vColor;
    if (uLit != 0) {
        float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    if (uFogMode != 0) {
        float f = 1.0;
        if (uFogMode == 1) f = (uFog.z - vDepth) / max(uFog.z - uFog.y, 1e-5);
        else if (uFogMode == 2) f = exp(-uFog.x * vDepth);
        else { float k = uFog.x * vDepth; f = exp(-k * k); }
        c.rgb = mix(uFogColor, c.rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = c;
}
)";

// Init fills these by position, so a field added or moved here needs the same change in the list
// there.
struct Locations {
    GLint view, proj, texST, color, lit, lightDir, lightColor, ambient, fogMode, fogColor, fog, tex, flat;
} loc;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Decides which list a sub-mesh joins, and with it blending, depth writes and sort order. A queue
// of 3000 is enough on its own, and so is a shader name such as "Unlit/Transparent" with a low
// queue; the name test is case-sensitive. No material means opaque.
bool IsTransparent(const Material* m) {
    if (!m) return false;
    if (m->renderQueue >= 2500) return true;
    const std::string& s = m->shader;
    if (Contains(s, "Transparent") || Contains(s, "Particles") || Contains(s, "Sprites") ||
        Contains(s, "Fade"))
        return true;
    return m->HasProperty("_Mode") && m->GetFloat("_Mode") >= 2.0f;
}

// "Unlit" and "UI" have to start the shader name, which is what rfind with position 0 tests, while
// "Particles" and "Sprites" count anywhere in it. No material means lit.
bool IsLit(const Material* m) {
    if (!m) return true;
    const std::string& s = m->shader;
    return !(s.rfind("Unlit", 0) == 0 || Contains(s, "Particles") || Contains(s, "Sprites") ||
             s.rfind("UI", 0) == 0);
}

// The tint multiplies the main colour channel by channel, alpha included: 0.5 and 0.5 give 0.25.
Color MaterialColor(const Material* m) {
    if (!m) return Color::white();
    Color c = m->color();
    if (m->HasProperty("_TintColor")) {
        Color t = m->GetColor("_TintColor");
        c = Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a);
    }
    return c;
}

// Layer 5 is drawn when the mask has bit 32 set. Masking the layer with 31 keeps the shift within
// the width of an int.
bool Culled(const Camera& camera, const Component& c) {
    return (camera.cullingMask.value & (1 << (c.gameObject()->layer & 31))) == 0;
}

Vertex MakeVertex(const Vector3& p, const Vector3& n, float u, float v, const Color& c) {
    return Vertex{p.x, p.y, p.z, n.x, n.y, n.z, u, v, c.r, c.g, c.b, c.a};
}

}  // namespace

bool SceneDrawer::Init(std::string& error) {
    program = BuildProgram(kVertex, kFragment, error);
    if (!program) return false;
    loc = {glGetUniformLocation(program, "uView"),       glGetUniformLocation(program, "uProj"),
           glGetUniformLocation(program, "uTexST"),      glGetUniformLocation(program, "uColor"),
           glGetUniformLocation(program, "uLit"),        glGetUniformLocation(program, "uLightDir"),
           glGetUniformLocation(program, "uLightColor"), glGetUniformLocation(program, "uAmbient"),
           glGetUniformLocation(program, "uFogMode"),    glGetUniformLocation(program, "uFogColor"),
           glGetUniformLocation(program, "uFog"),        glGetUniformLocation(program, "uTex"),
           glGetUniformLocation(program, "uFlat")};
    // Has to exist before the first Collect, which hands this buffer to the mesh cache.
    glGenBuffers(1, &instanceBuffer);
    quadArray.Create();
    return true;
}

// Needs the GL context still current. GL ignores buffer name 0, so a drawer that was never
// initialised passes through here too.
SceneDrawer::~SceneDrawer() {
    if (program) glDeleteProgram(program);
    glDeleteBuffers(1, &instanceBuffer);
}

void SceneDrawer::Draw(int width, int height, FrameStats& stats, bool coveragePicture) {
    coverage = coveragePicture;
    // The list describes the latest Draw only; an ordinary picture leaves it empty.
    numbered.clear();
    // Dithering could change the stored colours, and the renderer numbers could then not be read
    // back exactly.
    if (coverage) glDisable(GL_DITHER);
    glViewport(0, 0, width, height);
    std::vector<Camera*> cameras = RenderSystem::Current().Cameras();
    // The stable sort keeps cameras of equal depth in the order the render system lists them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Clearing is otherwise done per camera, so without one the old picture would stay.
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* c : cameras) DrawCamera(*c, width, height, stats);
    coverage = false;
    // Pruning waits until the cameras are done because the instance lists hold pointers to cache
    // entries. Coverage pictures count towards the 120 as well.
    if (++frame % 120 == 0) gpu.DropReleased();
}

void SceneDrawer::DrawCamera(Camera& camera, int width, int height, FrameStats& stats) {
    const RenderSettings::State& rs = RenderSystem::Current().settings;
    // The camera's rectangle is in fractions of the picture: x 0.5 and width 0.5 of 800 pixels
    // give a viewport that starts at 400 and is 400 wide. An empty result leaves before anything
    // is cleared.
    Rect r = camera.rect;
    int x = static_cast<int>(std::lround(Mathf::Clamp01(r.x) * width));
    int y = static_cast<int>(std::lround(Mathf::Clamp01(r.y) * height));
    int w = static_cast<int>(std::lround(Mathf::Clamp01(r.width) * width));
    int h = static_cast<int>(std::lround(Mathf::Clamp01(r.height) * height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport; the scissor keeps it from wiping the parts that belong to
    // other cameras.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    Color clear = camera.backgroundColor;
    // No sky is drawn: the sky is a plain colour that fades into the fog when there is fog.
    if (camera.clearFlags == CameraClearFlags::Skybox)
        clear = rs.fog ? rs.fogColor : Color(0.53f, 0.70f, 0.88f, 1);
    // Black is number 0, which stands for no renderer.
    if (coverage) clear = Color(0, 0, 0, 1);
    glClearColor(clear.r, clear.g, clear.b, 1);
    // With other flags nothing is cleared, and the camera draws over what the cameras before it
    // left.
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor)
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    else if (camera.clearFlags == CameraClearFlags::Depth)
        glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // These must be set before Collect, which measures distances from the position and spans
    // particles along right and up.
    Transform* ct = camera.transform();
    cameraPosition = ct->position();
    cameraRight = ct->right();
    cameraUp = ct->up();
    cameraForward = ct->forward();
    Collect(camera, stats);

    glUseProgram(program);
    Matrix4x4 view = camera.worldToCameraMatrix();
    Matrix4x4 proj = camera.projectionMatrix();
    glUniformMatrix4fv(loc.view, 1, GL_FALSE, view.m);
    glUniformMatrix4fv(loc.proj, 1, GL_FALSE, proj.m);
    glUniform1i(loc.tex, 0);
    Light* sun = nullptr;
    // The first enabled directional light wins and others are ignored. Without one the light
    // colour is black, so the fallback direction has no effect and ambient light remains.
    for (Light* l : FindObjectsOfType<Light>())
        if (l->type == LightType::Directional && l->IsActiveAndEnabled()) {
            sun = l;
            break;
        }
    Vector3 dir = sun ? sun->transform()->forward() : Vector3(0, -1, 0);
    Color lc = sun ? sun->color * sun->intensity : Color(0, 0, 0, 1);
    Color amb = rs.ambientLight * rs.ambientIntensity;
    glUniform3f(loc.lightDir, dir.x, dir.y, dir.z);
    glUniform3f(loc.lightColor, lc.r, lc.g, lc.b);
    glUniform3f(loc.ambient, amb.r, amb.g, amb.b);
    // The shader compares this number directly: 0 is no fog, 1 linear, 2 exponential and anything
    // else squared exponential, so the enum's values must agree with it.
    glUniform1i(loc.fogMode, rs.fog ? static_cast<int>(rs.fogMode) : 0);
    glUniform3f(loc.fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    glUniform3f(loc.fog, rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance);
    glUniform1i(loc.flat, coverage ? 1 : 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawInstances(opaque, false, stats);
    // Blending would mix two renderer numbers into a third that belongs to neither.
    if (!coverage) glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depth but do not write their own,
    // so one cannot cut out another drawn after it.
    glDepthMask(GL_FALSE);
    DrawInstances(transparent, true, stats);
    DrawQuads(stats);
    // glClear obeys the depth mask, so the next camera could not clear its depth if writes stayed
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glUniform1i(loc.flat, 0);
    glBindVertexArray(0);
    // Comes last because the canvas drawer switches to its own program and changes the blend
    // state.
    if (worldUi && !coverage) worldUi->DrawWorld(camera, stats);
}

void SceneDrawer::Collect(Camera& camera, FrameStats& stats) {
    opaque.clear();
    transparent.clear();
    quadVerts.clear();
    quads.clear();
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        if (!r->isVisible() || Culled(camera, *r)) continue;
        Mesh* mesh = nullptr;
        // A skinned renderer carries its mesh itself, while a mesh renderer takes it from the
        // MeshFilter beside it. Other kinds of renderer are turned into quads.
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            mesh = skinned->sharedMesh.Alive();
        } else if (dynamic_cast<MeshRenderer*>(r)) {
            if (auto* filter = r->gameObject()->GetComponent<MeshFilter>()) mesh = filter->sharedMesh.Alive();
        } else {
            CollectQuads(*r, camera);
            continue;
        }
        // The pointer is kept in the lists while later renderers add meshes; that works because an
        // unordered_map does not move its elements when it grows.
        GpuMesh* g = gpu.Mesh(mesh, instanceBuffer, stats.meshUploads);
        if (!g) continue;
        ++stats.renderersDrawn;
        Matrix4x4 model = r->transform()->localToWorldMatrix();
        // Measured to the object's origin, so all sub-meshes of one renderer share a distance and
        // the stable sort keeps their order.
        float distance = Vector3::Distance(model.GetPosition(), cameraPosition);
        std::vector<Material*> mats = r->GetSharedMaterials();
        for (int s = 0; s < static_cast<int>(g->subMeshes.size()); ++s) {
            // Sub-mesh s takes material s. Three sub-meshes with two materials draw the first two,
            // but with an empty material list all three are drawn, without a material: white, lit
            // and opaque.
            const Material* m = s < static_cast<int>(mats.size()) ? mats[static_cast<size_t>(s)] : nullptr;
            if (s >= static_cast<int>(mats.size()) && !mats.empty()) break;
            (IsTransparent(m) ? transparent : opaque).push_back({r, m, g, s, model, distance});
        }
    }
}

// Appends a renderer's quads to quadVerts in world space and records them as one range, which
// DrawQuads draws in one call. The sprite, line, trail and particle branches differ in where they
// take points, sizes and colours from.
void SceneDrawer::CollectQuads(Renderer& r, const Camera& camera) {
    (void)camera;
    const Material* m = r.sharedMaterial();
    size_t first = quadVerts.size();
    GLuint texture = gpu.Texture(m ? m->mainTexture() : nullptr);
    Vector3 n = -cameraForward;
    // `right` and `up` reach from the centre to the edges, so they are half the width and half the
    // height.
    auto quad = [&](const Vector3& center, const Vector3& right, const Vector3& up, const Color& c, float u0,
                    float v0, float u1, float v1) {
        Vector3 a = center - right - up, b = center + right - up, cc = center + right + up,
                d = center - right + up;
        for (auto [p, u, v] :
             {std::tuple{a, u0, v0}, {b, u1, v0}, {cc, u1, v1}, {a, u0, v0}, {cc, u1, v1}, {d, u0, v1}})
            quadVerts.push_back(MakeVertex(p, n, u, v, c));
    };
    // A strip of quads along points, widened across the view.
    auto strip = [&](const std::vector<Vector3>& pts, float w0, float w1, const Color& c0, const Color& c1) {
        // Fewer than two points give no segment, which also keeps the division below from dividing
        // by zero. Width and colour blend by point index, not by length: with five points the
        // second segment runs from 0.25 to 0.5.
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            float t0 = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
            float t1 = static_cast<float>(i + 1) / static_cast<float>(pts.size() - 1);
            Vector3 along = pts[i + 1] - pts[i];
            // Perpendicular to both the segment and the line of sight, so the strip shows the
            // camera its full width.
            Vector3 side = Vector3::Cross(along, pts[i] - cameraPosition).normalized();
            Vector3 s0 = side * (Mathf::Lerp(w0, w1, t0) * 0.5f),
                    s1 = side * (Mathf::Lerp(w0, w1, t1) * 0.5f);
            Color a = Color::Lerp(c0, c1, t0), b = Color::Lerp(c0, c1, t1);
            Vector3 p[4] = {pts[i] - s0, pts[i] + s0, pts[i + 1] + s1, pts[i + 1] - s1};
            for (auto [k, u, v, c] : {std::tuple{0, t0, 0.0f, a},
                                      {1, t0, 1.0f, a},
                                      {2, t1, 1.0f, b},
                                      {0, t0, 0.0f, a},
                                      {2, t1, 1.0f, b},
                                      {3, t1, 0.0f, b}})
                quadVerts.push_back(MakeVertex(p[k], n, u, v, c));
        }
    };
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&r)) {
        Sprite* s = sprite->sprite.Alive();
        if (!s) return;
        // The sprite's own texture replaces the material's main texture chosen above.
        texture = gpu.Texture(s->texture.Alive());
        Bounds b = s->bounds();
        Transform* t = r.transform();
        Vector3 right = t->TransformDirection(Vector3(b.extents.x * t->lossyScale().x, 0, 0));
        Vector3 up = t->TransformDirection(Vector3(0, b.extents.y * t->lossyScale().y, 0));
        Vector3 center = t->TransformPoint(b.center);
        float tw = s->texture.Alive() ? static_cast<float>(s->texture->width()) : 1.0f;
        float th = s->texture.Alive() ? static_cast<float>(s->texture->height()) : 1.0f;
        Rect tr = s->textureRect();
        // Texture pixels become fractions: x 32 and width 32 in a texture 128 wide give 0.25 to
        // 0.5. Flipping swaps these ends and leaves the quad where it is.
        float u0 = tr.x / tw, u1 = (tr.x + tr.width) / tw, v0 = tr.y / th, v1 = (tr.y + tr.height) / th;
        if (sprite->flipX) std::swap(u0, u1);
        if (sprite->flipY) std::swap(v0, v1);
        quad(center, right, up, sprite->color, u0, v0, u1, v1);
    } else if (auto* line = dynamic_cast<LineRenderer*>(&r)) {
        // A copy, since the points may be transformed in place and the loop may add one; the
        // renderer's own list must stay as it is.
        std::vector<Vector3> pts = line->positions;
        if (!line->useWorldSpace)
            for (auto& p : pts) p = r.transform()->TransformPoint(p);
        if (line->loop && pts.size() > 2) pts.push_back(pts.front());
        strip(pts, line->startWidth * line->widthMultiplier, line->endWidth * line->widthMultiplier,
              line->startColor, line->endColor);
    } else if (auto* trail = dynamic_cast<TrailRenderer*>(&r)) {
        // Newest point first, where the trail starts.
        std::vector<Vector3> pts = trail->GetPositions();
        std::reverse(pts.begin(), pts.end());
        strip(pts, trail->startWidth * trail->widthMultiplier, trail->endWidth * trail->widthMultiplier,
              trail->startColor, trail->endColor);
    } else if (dynamic_cast<ParticleSystemRenderer*>(&r)) {
        if (auto* system = r.gameObject()->GetComponent<ParticleSystem>()) {
            std::vector<ParticleSystem::Particle> list;
            system->GetParticles(list);
            bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
            for (const auto& p : list) {
                Vector3 at = local ? r.transform()->TransformPoint(p.position) : p.position;
                float half = p.startSize * 0.5f;
                quad(at, cameraRight * half, cameraUp * half, Color(p.startColor), 0, 0, 1, 1);
            }
        } else if (auto* emitter = r.gameObject()->GetComponent<ParticleEmitter>()) {
            // The older emitter draws through the same renderer, in its material's colour.
            for (const auto& p : emitter->GetParticles()) {
                Vector3 at = emitter->useWorldSpace ? p.position : r.transform()->TransformPoint(p.position);
                float half = p.size * 0.5f;
                quad(at, cameraRight * half, cameraUp * half, Color::white(), 0, 0, 1, 1);
            }
        }
    }
    // A renderer that added no vertices gets no entry, and so no draw call and no coverage number.
    if (quadVerts.size() > first) quads.push_back({&r, m, texture, first, quadVerts.size() - first});
}

void SceneDrawer::SetMaterial(const Material* m, GLuint texture, const Renderer* renderer) {
    Color c = MaterialColor(m);
    if (coverage) {
        // Adding the renderer first makes numbers start at 1. Number 300 is stored as red 44 and
        // green 1, since 300 = 1 * 256 + 44. Each draw takes a number, so a renderer with several
        // sub-meshes appears several times in the list.
        numbered.push_back(renderer);
        auto n = static_cast<unsigned>(numbered.size());
        c = Color(static_cast<float>(n & 255u) / 255.0f, static_cast<float>((n >> 8) & 255u) / 255.0f,
                  static_cast<float>((n >> 16) & 255u) / 255.0f, 1.0f);
    }
    glUniform4f(loc.color, c.r, c.g, c.b, c.a);
    glUniform1i(loc.lit, IsLit(m) ? 1 : 0);
    Vector2 scale = m ? m->mainTextureScale() : Vector2(1, 1),
            offset = m ? m->mainTextureOffset() : Vector2();
    glUniform4f(loc.texST, scale.x, scale.y, offset.x, offset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Uploads the matrices of the whole list in drawing order, then draws each run of neighbours that
// share material, mesh and sub-mesh with one instanced call.
void SceneDrawer::DrawInstances(const std::vector<Instance>& source, bool sorted, FrameStats& stats) {
    if (source.empty()) return;
    std::vector<const Instance*> list;
    list.reserve(source.size());
    for (const auto& i : source) list.push_back(&i);
    if (sorted) {
        // Blending needs the farthest first. Only neighbours in this order are batched, so
        // batching cannot disturb it.
        std::stable_sort(list.begin(), list.end(),
                         [](const Instance* a, const Instance* b) { return a->distance > b->distance; });
    } else {
        // The order of the pointers has no meaning of its own; it brings equal materials and
        // meshes next to each other so that the runs get long.
        std::stable_sort(list.begin(), list.end(), [](const Instance* a, const Instance* b) {
            if (a->material != b->material) return a->material < b->material;
            if (a->mesh != b->mesh) return a->mesh < b->mesh;
            return a->subMesh < b->subMesh;
        });
    }
    instanceData.resize(list.size() * 16);
    for (size_t i = 0; i < list.size(); ++i)
        std::copy(list[i]->model.m, list[i]->model.m + 16, &instanceData[i * 16]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                 instanceData.data(), GL_STREAM_DRAW);
    for (size_t i = 0; i < list.size();) {
        size_t j = i + 1;
        // The coverage picture tells renderers apart, so it draws them one by one.
        while (!coverage && j < list.size() && list[j]->material == list[i]->material &&
               list[j]->mesh == list[i]->mesh && list[j]->subMesh == list[i]->subMesh)
            ++j;
        const Instance& first = *list[i];
        const Material* m = first.material;
        SetMaterial(m, gpu.Texture(m ? m->mainTexture() : nullptr), first.renderer);
        glBindVertexArray(first.mesh->vao);
        // Each batch points the attributes at its own first matrix: a batch that starts at
        // instance 3 begins 3 * 64 = 192 bytes in. The vertex array is bound first because it is
        // what records these pointers.
        InstanceLayout(instanceBuffer, i * 16 * sizeof(float));
        const GpuMesh::Range& range = first.mesh->subMeshes[static_cast<size_t>(first.subMesh)];
        glDrawElementsInstanced(range.mode, range.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(range.offset), static_cast<GLsizei>(j - i));
        ++stats.drawCalls;
        i = j;
    }
}

void SceneDrawer::DrawQuads(FrameStats& stats) {
    if (quads.empty()) return;
    quadArray.Fill(quadVerts.data(), quadVerts.size());
    Matrix4x4 id = Matrix4x4::identity();
    // Quad vertices are already in world space, so the model matrix is the identity, given as
    // constant attribute values instead of a buffer.
    for (int c = 0; c < 4; ++c)
        glVertexAttrib4f(static_cast<GLuint>(4 + c), id.m[c * 4], id.m[c * 4 + 1], id.m[c * 4 + 2],
                         id.m[c * 4 + 3]);
    for (const Quads& q : quads) {
        SetMaterial(q.material, q.texture, q.renderer);
        // Has to follow SetMaterial, which sets this uniform from the shader's name; quads are
        // drawn unlit whatever that says.
        glUniform1i(loc.lit, 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(q.first), static_cast<GLsizei>(q.count));
        ++stats.drawCalls;
        ++stats.renderersDrawn;
    }
}

}  // namespace engine::gl
