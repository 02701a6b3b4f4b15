// Every clip, sprite, texture, material, mesh and animation that a shipped scene or template names
// exists and has content a player would notice; every mesh renderer has a mesh to draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "engine/anim/AnimationClip.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "support/EngineFixture.h"


namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The paths are relative, so the tests must run from the folder that holds assets.
const fs::path kAssets = "assets";
const fs::path kResources = kAssets / "resources";

std::string ReadText(const fs::path& p) {
    // A file that cannot be opened gives an empty string, not an error; the callers' own checks
    // then report it, as an empty text is neither JSON, WAV nor a picture.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Scene and template files start with // comment lines written by the generators.
json ReadJson(const fs::path& p) {
    std::stringstream in(ReadText(p)), kept;
    for (std::string line; std::getline(in, line);) {
        size_t first = line.find_first_not_of(" \t");
        // Only lines that begin with the marker, after blanks, are dropped. A // later in a line
        // is kept, so a string that contains one survives.
        if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
        kept << line << '\n';
    }
    // With exceptions off, bad JSON comes back as a discarded value, for which is_object() is
    // false.
    return json::parse(kept.str(), nullptr, false);
}

// What a clip's WAV must be: mono or stereo 16-bit PCM with a part that is clearly audible.
std::string WavProblem(const fs::path& p) {
    std::string d = ReadText(p);
    // 44 bytes is the smallest plain PCM file: 12 for the RIFF header, 24 for the format chunk and
    // 8 for the header of the data chunk.
    if (d.size() < 44 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return "not a WAV file";
    auto u32 = [&](size_t at) {
        // The bytes are little-endian: 22 56 00 00 in hex is 0x5622, or 22050. The cast to uint8_t
        // comes first because a signed char of 0x80 or more would otherwise spread its sign over
        // the higher bytes.
        return static_cast<uint32_t>(static_cast<uint8_t>(d[at])) | static_cast<uint32_t>(static_cast<uint8_t>(d[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(d[at + 2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d[at + 3])) << 24;
    };
    int bits = 0;
    // Chunks start after the 12-byte header, and each has a 4-byte id and a 4-byte size. Walking
    // them finds the samples even when other chunks come in between.
    for (size_t at = 12; at + 8 <= d.size();) {
        std::string id = d.substr(at, 4);
        size_t size = u32(at + 4), body = at + 8;
        if (body + size > d.size()) return "a chunk runs past the end";
        if (id == "fmt ") bits = static_cast<uint8_t>(d[body + 14]);
        if (id == "data") {
            // The format chunk has to come before the data; otherwise bits is still 0 and the file
            // is refused here.
            if (bits != 16) return "not 16-bit samples";
            size_t loud = 0, count = size / 2;
            for (size_t i = 0; i < count; ++i) {
                auto s = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(d[body + 2 * i]) |
                                                                    static_cast<uint8_t>(d[body + 2 * i + 1]) << 8));
                // Widening to int first gives -32768 a positive counterpart, which 16 bits cannot
                // hold.
                if (std::abs(static_cast<int>(s)) > 3000) ++loud;
            }
            if (count == 0) return "no samples";
            // This is a percentage without division: of 1000 samples, 10 loud ones give 1000 and
            // pass, while 9 give 900 and fail.
            if (loud * 100 < count) return "silent (under 1% of samples above a tenth of full scale)";
            return "";
        }
        // RIFF pads odd chunks to an even length, so a chunk of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return "no sample data";
}

// What a picture must be: a PNG that decodes and is not one flat colour.
std::string PngProblem(const fs::path& p) {
    std::string d = ReadText(p);
    int w = 0, h = 0, n = 0;
    // Asking for four channels makes the 4 * i + c indexing below right whatever the file itself
    // stores.
    unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(d.data()), static_cast<int>(d.size()),
                                              &w, &h, &n, 4);
    if (!px) return "does not decode as PNG";
    bool varied = false;
    // Each pixel is compared with the first one, so the loop starts at 1. A difference in alpha
    // alone counts as varied, and a picture of one pixel counts as flat.
    for (int i = 1; i < w * h && !varied; ++i)
        for (int c = 0; c < 4; ++c) varied = varied || px[4 * i + c] != px[c];
    stbi_image_free(px);
    return varied ? "" : "one flat colour";
}

// What one walk over the shipped scenes and templates gathers. Files that cannot be read are
// listed among the renderer problems, so they fail that test too.
struct Shipped {
    std::map<std::string, std::string> resources;  // name -> where it is first named
    std::vector<std::string> rendererProblems;
    std::vector<std::string> files;
};

void Walk(const json& v, const std::string& where, Shipped& out, std::vector<std::string>& templates) {
    if (v.is_object()) {
        // emplace leaves an existing entry alone, which is what keeps the first place a name was
        // seen.
        if (v.contains("resource") && v["resource"].is_string()) out.resources.emplace(v["resource"].get<std::string>(), where);
        if (v.contains("prefab") && v["prefab"].is_string()) templates.push_back(v["prefab"].get<std::string>());
        // The walk goes on inside an object that was itself a reference, so nested references are
        // found as well.
        for (auto& [k, x] : v.items()) Walk(x, where, out, templates);
    } else if (v.is_array()) {
        for (auto& x : v) Walk(x, where, out, templates);
    }
}

// The build list's scenes and every template they reach, directly or through other templates.
Shipped CollectShipped() {
    Shipped out;
    std::vector<std::string> pending;
    std::set<std::string> seen;
    const json build = ReadJson(kAssets / "scenes" / "build.json");
    for (auto& s : build["scenes"]) pending.push_back("scenes/" + s.get<std::string>());
    while (!pending.empty()) {
        std::string file = pending.back();
        pending.pop_back();
        // A file reached twice is handled once; this also ends the loop when templates name each
        // other in a circle.
        if (!seen.insert(file).second) continue;
        json data = ReadJson(kAssets / (file + ".json"));
        if (!data.is_object() || !data.contains("objects")) {
            out.rendererProblems.push_back(file + ": not readable");
            continue;
        }
        out.files.push_back(file);
        std::vector<std::string> templates;
        for (auto& o : data["objects"]) {
            std::string where = file + ": " + o.value("name", "?");
            std::map<std::string, const json*> byType;
            // byType keeps pointers into this array, so it needs a name that lives until the
            // checks below are done.
            const json components = o.value("components", json::array());
            for (auto& c : components) {
                byType[c.value("type", "")] = &c;
                Walk(c.value("fields", json::object()), where + " " + c.value("type", ""), out, templates);
            }
            // A null component is accepted and means no mesh. The field must be an object, so a
            // sharedMesh that is present but null counts as missing.
            auto meshOf = [](const json* c) {
                return c && c->contains("fields") && (*c)["fields"].contains("sharedMesh") &&
                       (*c)["fields"]["sharedMesh"].is_object();
            };
            // A voxel chunk builds its mesh from its frame's voxels when the frame meshes it.
            if (byType.count("MeshRenderer") && !byType.count("Chunk") &&
                !meshOf(byType.count("MeshFilter") ? byType["MeshFilter"] : nullptr))
                out.rendererProblems.push_back(where + ": a MeshRenderer without a MeshFilter and its mesh");
            if (byType.count("SkinnedMeshRenderer") && !meshOf(byType["SkinnedMeshRenderer"]))
                out.rendererProblems.push_back(where + ": a SkinnedMeshRenderer without a mesh");
        }
        for (auto& t : templates) pending.push_back("prefabs/" + t);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += "\n  " + l;
    return s;
}

class ShippedArt : public testing_support::EngineFixture {};

TEST_F(ShippedArt, EveryRendererHasAMeshToDraw) {
    Shipped shipped = CollectShipped();
    // Without this floor the test would pass on an empty build list.
    EXPECT_GT(shipped.files.size(), 20u);
    EXPECT_TRUE(shipped.rendererProblems.empty()) << Joined(shipped.rendererProblems);
}

TEST_F(ShippedArt, EveryNamedResourceExistsWithContent) {
    Shipped shipped = CollectShipped();
    std::vector<std::string> problems;
    auto bad = [&](const std::string& name, const std::string& where, const std::string& what) {
        problems.push_back(name + " (named by " + where + "): " + what);
    };
    // A texture is two files: a JSON description and the picture its "image" entry names, both in
    // the textures folder. Sprites and materials share this check, and a problem is reported under
    // the resource that led here.
    auto picture = [&](const std::string& texture, const std::string& name, const std::string& where) {
        json t = ReadJson(kResources / "textures" / (texture + ".json"));
        if (!t.is_object() || !t.contains("image")) return bad(name, where, "texture " + texture + " has no image");
        if (std::string p = PngProblem(kResources / "textures" / t["image"].get<std::string>()); !p.empty())
            bad(name, where, "texture " + texture + ": " + p);
    };
    int checked = 0;
    for (auto& [name, where] : shipped.resources) {
        auto has = [&](const char* folder) { return fs::exists(kResources / folder / (name + ".json")); };
        ++checked;
        // Built-in shapes are known by name alone, so they are passed over before the search for a
        // file could call them missing.
        if (engine::PrimitiveMeshes::FromName(name)) continue;
        // The first folder that has the name decides the check: a name in both audio and sprites
        // is checked as a sound only.
        if (has("audio")) {
            if (std::string p = WavProblem(kResources / "audio" / (name + ".wav")); !p.empty()) bad(name, where, "sound " + p);
        } else if (has("sprites")) {
            json s = ReadJson(kResources / "sprites" / (name + ".json"));
            if (!s.contains("texture")) bad(name, where, "sprite names no texture");
            else picture(s["texture"].get<std::string>(), name, where);
        } else if (has("materials")) {
            engine::Material* m = engine::Material::Load(name);
            if (!m) bad(name, where, "material does not load");
            // The file is read again beside the loaded material because its texture names are
            // needed to check the pictures.
            json j = ReadJson(kResources / "materials" / (name + ".json"));
            if (j.contains("textures"))
                for (auto& [prop, tex] : j["textures"].items()) picture(tex.get<std::string>(), name, where);
        } else if (has("meshes")) {
            auto* mesh = engine::AssetStore::Load<engine::Mesh>(name);
            if (!mesh || mesh->triangles().empty()) bad(name, where, "mesh does not load or has no triangles");
        } else if (has("animations")) {
            engine::AnimationClip* clip = engine::AnimationClip::Load(name);
            if (!clip || clip->length() <= 0) bad(name, where, "animation clip does not load or is empty");
        } else if (!has("") && !has("animators") && !fs::exists(kResources / (name + ".json")) &&
                   !fs::exists(kResources / (name))) {
            // Animators, and files directly under resources, only have to exist. A name that
            // carries its own extension is found by the last test of the condition.
            bad(name, where, "no such resource");
        }
    }
    // The count includes the built-in shapes; it guards against a walk that finds next to nothing.
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The two content checks above reject what a player would miss: silence and a flat picture.
TEST_F(ShippedArt, ContentChecksRejectSilenceAndFlatPictures) {
    testing_support::TempFolder dir;
    auto wav = [&](const char* file, int16_t level) {
        // The underscores fill the overall size field, which WavProblem does not read.
        std::string d = "RIFF____WAVEfmt ";
        auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) d += static_cast<char>((v >> (8 * i)) & 0xff); };
        auto put16 = [&](uint16_t v) { d += static_cast<char>(v & 0xff); d += static_cast<char>(v >> 8); };
        // The format chunk is 16 bytes: PCM, one channel, 22050 samples a second, 44100 bytes a
        // second, 2 bytes a frame, 16 bits. The last field lies at offset 14, where WavProblem
        // looks for it.
        put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
        d += "data";
        put32(2000);
        // A square wave, ten samples up and ten down, 2000 bytes in all. At level 12000 every
        // sample passes the 3000 mark; at 200 none does.
        for (int i = 0; i < 1000; ++i) put16(static_cast<uint16_t>(i % 20 < 10 ? level : -level));
        fs::path p = fs::path(dir.path()) / file;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read back.
        std::ofstream(p, std::ios::binary) << d;
        return p;
    };
    EXPECT_EQ(WavProblem(wav("loud.wav", 12000)), "");
    EXPECT_NE(WavProblem(wav("silent.wav", 0)), "");
    EXPECT_NE(WavProblem(wav("hiss.wav", 200)), "");
    // A shipped picture has to pass, which shows that the check does not simply refuse everything.
    EXPECT_EQ(PngProblem(kResources / "textures" / "StarGold.png"), "");
    // A one-colour PNG: 2x1 white pixels.
    static const unsigned char flat[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00,
        0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0x0F, 0x05, 0x00, 0x23, 0xE5, 0x07, 0xF9, 0x19, 0x90,
        0x0F, 0x54, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    fs::path flatPng = fs::path(dir.path()) / "flat.png";
    std::ofstream(flatPng, std::ios::binary).write(reinterpret_cast<const char*>(flat), sizeof flat);
    EXPECT_EQ(PngProblem(flatPng), "one flat colour");
    EXPECT_NE(PngProblem(fs::path(dir.path()) / "missing.png"), "");
}

}  // namespace
