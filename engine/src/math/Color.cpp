/*
 * Converts colours between RGB, HSV, 8-bit channels and HTML-style text. Formatting goes through
 * Color32 to get bytes and then through Hex; parsing goes the other way, from digits to a Color32
 * and then to a Color. HSV hue is a fraction of a full turn, so 0 and 1 both mean red.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Format.h"

namespace engine {

std::string Color::ToString(int decimals) const {
    return "RGBA(" + Fmt::Fixed(r, decimals) + ", " + Fmt::Fixed(g, decimals) + ", " +
           Fmt::Fixed(b, decimals) + ", " + Fmt::Fixed(a, decimals) + ")";
}

// Splits the hue circle into six sectors: i picks the sector and f is the position inside it. For
// h = 0.5, s = 1, v = 1, h becomes 3, so i = 3, f = 0, p = 0 and q = 1, which gives (0, 1, 1),
// cyan.
Color Color::HSVToRGB(float h, float s, float v) {
    // Without saturation the hue has no effect and the result is a grey of brightness v.
    if (s <= 0.0f) return {v, v, v, 1.0f};
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    int i = static_cast<int>(h);
    float f = h - static_cast<float>(i);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        // Sector 5, from magenta back to red.
        default:
            return {v, p, q, 1.0f};
    }
}

// Alpha is not carried over, and HSVToRGB gives back alpha 1.
void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    float mx = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
    float mn = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    float d = mx - mn;
    v = mx;
    // Black has a maximum of 0, so the guard avoids dividing by it.
    s = mx > 0.0f ? d / mx : 0.0f;
    // Greys have no hue; returning here also keeps d = 0 out of the divisions below.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Hue is measured in sixths of a turn, starting at 0 for red, 2 for green and 4 for blue. It
    // can be negative near red: (1, 0, 0.5) gives -0.5, then -0.083 after the division, which
    // Repeat wraps to about 0.917.
    if (mx == c.r)
        h = (c.g - c.b) / d;
    else if (mx == c.g)
        h = 2.0f + (c.b - c.r) / d;
    else
        h = 4.0f + (c.r - c.g) / d;
    h = Mathf::Repeat(h / 6.0f, 1.0f);
}

// Clamping t keeps the result between the two bytes. The cast drops the fraction, so halfway from
// 0 to 255 is 127.
Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    t = Mathf::Clamp01(t);
    auto ch = [t](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(static_cast<float>(p) +
                                         (static_cast<float>(q) - static_cast<float>(p)) * t);
    };
    return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
}

namespace {
std::string Hex(const Color32& c, bool alpha) {
    // The longest text is nine characters plus the terminator.
    char buf[16];
    if (alpha)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

std::string ToHtmlRGB(const Color& c) { return Hex(Color32(c), false); }
std::string ToHtmlRGBA(const Color& c) { return Hex(Color32(c), true); }

// Accepts a colour name in any case, or # followed by 3, 4, 6 or 8 hex digits. out is written only
// on success, so a caller's default survives a failed parse.
bool TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        std::string name;
        // std::tolower needs a value in unsigned char range; a negative char would be undefined
        // behaviour.
        for (char ch : text) name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        struct Named {
            const char* name;
            Color color;
        };
        static const Named kNames[] = {
            {"red", Color::red()},
            {"cyan", Color::cyan()},
            {"blue", Color::blue()},
            {"darkblue", {0, 0, 160.0f / 255.0f, 1}},
            {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1}},
            {"purple", {128.0f / 255.0f, 0, 128.0f / 255.0f, 1}},
            {"yellow", {1, 1, 0, 1}},
            {"lime", {0, 1, 0, 1}},
            {"fuchsia", Color::magenta()},
            {"magenta", Color::magenta()},
            {"white", Color::white()},
            {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}},
            {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
            {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
            {"black", Color::black()},
            {"orange", {1, 165.0f / 255.0f, 0, 1}},
            {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1}},
            {"maroon", {128.0f / 255.0f, 0, 0, 1}},
            {"green", {0, 128.0f / 255.0f, 0, 1}},
            {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0, 1}},
            {"navy", {0, 0, 128.0f / 255.0f, 1}},
            {"teal", {0, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
            {"aqua", Color::cyan()},
        };
        for (const auto& n : kNames)
            if (name == n.name) {
                out = n.color;
                return true;
            }
        return false;
    }
    std::string_view h = text.substr(1);
    // d has eight slots, so longer text is refused before any digit is stored.
    if (h.size() > 8) return false;
    int d[8] = {0};
    for (size_t i = 0; i < h.size() && i < 8; ++i)
        if ((d[i] = HexDigit(h[i])) < 0) return false;
    Color32 c;
    switch (h.size()) {
        case 3:
        case 4:
            // Multiplying by 17 repeats the digit: 8 becomes 136, the same as 88 in hex. Without
            // an alpha digit the colour is opaque.
            c = {static_cast<std::uint8_t>(d[0] * 17), static_cast<std::uint8_t>(d[1] * 17),
                 static_cast<std::uint8_t>(d[2] * 17),
                 static_cast<std::uint8_t>(h.size() == 4 ? d[3] * 17 : 255)};
            break;
        case 6:
        case 8:
            c = {static_cast<std::uint8_t>(d[0] * 16 + d[1]), static_cast<std::uint8_t>(d[2] * 16 + d[3]),
                 static_cast<std::uint8_t>(d[4] * 16 + d[5]),
                 static_cast<std::uint8_t>(h.size() == 8 ? d[6] * 16 + d[7] : 255)};
            break;
        default:
            return false;
    }
    out = Color(c);
    return true;
}

}  // namespace engine
