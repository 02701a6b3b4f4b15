/*
 * Formats numbers and composes text from patterns with holes such as "{0,8:F2}", in the style of
 * .NET. Arguments become text first, through Fmt::Arg. FormatStrings then finds the holes, and
 * ApplySpec parses the text back into a decimal, Dec, when a specifier is given. Rounding and
 * layout work on Dec's decimal digits instead of binary floating point, so 0.125 rounds by the
 * digits a reader sees. Text that is not a number passes through specifiers unchanged.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace engine {

namespace {

// Upper limit on the decimals that fixed and custom formats produce, which bounds the output
// whatever the pattern asks for.
constexpr int kMaxDecimals = 100;

// A decimal number as text: value = 0.d1 d2 d3 ... * 10^pointPos, sign apart.
struct Dec {
    // Kept even when the value is zero, so code that prints a sign has to check IsZero too.
    bool negative = false;
    std::string digits;  // no leading zeros; "" means zero
    int pointPos = 0;    // digits before the decimal point
};

// Accepts an optional sign, digits with at most one point and an optional exponent, and the whole
// text must match. "0.05" collects "005" with one integer digit; dropping two leading zeros leaves
// digits "5" and pointPos -1. "1.5e3" gives "15" and pointPos 4.
std::optional<Dec> Parse(std::string_view s) {
    Dec d;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
    std::string raw;
    int intDigits = 0;
    bool any = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            raw += c;
            any = true;
            if (!point) ++intDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone sign, a lone point or an empty text is not a number, while ".5" and "5." are.
    if (!any) return std::nullopt;
    long exp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) eneg = s[i++] == '-';
        bool edig = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            edig = true;
            // Stops growing once it reaches six digits, so a very long exponent cannot overflow;
            // the remaining digits are still read past.
            if (exp < 100000) exp = exp * 10 + (s[i] - '0');
        }
        if (!edig) return std::nullopt;
        if (eneg) exp = -exp;
    }
    // Leftover characters reject the text, so "12px" is no number and stays as it is in ApplySpec.
    if (i != s.size()) return std::nullopt;
    size_t lead = 0;
    while (lead < raw.size() && raw[lead] == '0') ++lead;
    d.digits = raw.substr(lead);
    d.pointPos = intDigits - static_cast<int>(lead) + static_cast<int>(exp);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
    return d;
}

bool IsZero(const Dec& d) { return d.digits.empty(); }

// Keeps `keep` digits counted from the first significant one, rounding half away from zero.
void RoundDigits(Dec& d, long keep) {
    // Nothing to cut, as missing digits already read as zero.
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The cut lies left of a leading zero, so the value is below half a unit: 0.04 to no decimals
    // has keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    // A carry runs leftwards through nines. 9.96 to one decimal keeps "99", which turns to "00";
    // the inserted 1 and the raised pointPos then make it 10. With keep 0 the loop does not run,
    // and 0.7 becomes 1 the same way.
    if (up) {
        long i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[static_cast<size_t>(i)] == '9') {
                d.digits[static_cast<size_t>(i)] = '0';
            } else {
                ++d.digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
}

// Turns a count of decimals into a count of significant digits: 12.345 has pointPos 2, so two
// decimals keep four digits.
void RoundDecimals(Dec& d, int decimals) { RoundDigits(d, static_cast<long>(d.pointPos) + decimals); }

// Positions outside the stored digits read as '0'. This stands in for the trimmed zeros, such as
// those of 1500 (digits "15", pointPos 4), and for the zeros after the point in 0.05.
char DigitAt(const Dec& d, long i) {
    return i >= 0 && i < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

std::string IntPart(const Dec& d) {
    std::string s;
    for (long i = 0; i < d.pointPos; ++i) s += DigitAt(d, i);
    return s;  // "" when below one
}

std::string FracPart(const Dec& d, int decimals) {
    std::string s;
    for (int i = 0; i < decimals; ++i) s += DigitAt(d, static_cast<long>(d.pointPos) + i);
    return s;
}

// Puts a comma wherever a multiple of three digits remains: "1234567" becomes "1,234,567". Expects
// digits only, without a sign.
std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += intDigits[static_cast<size_t>(i)];
    }
    return out;
}

// Fixed notation with exactly `decimals` decimals, optional grouping; no "-0".
std::string RenderFixed(Dec d, int decimals, bool group) {
    decimals = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    RoundDecimals(d, decimals);
    std::string ip = IntPart(d);
    if (ip.empty()) ip = "0";
    if (group) ip = Group(ip);
    // The sign is decided after rounding, so -0.004 with two decimals gives "0.00".
    std::string s = (d.negative && !IsZero(d)) ? "-" : "";
    s += ip;
    if (decimals > 0) s += "." + FracPart(d, decimals);
    return s;
}

// The plain (round-trip) rendering: fixed for moderate exponents, else "1.5E+20" as .NET prints.
std::string RenderPlain(const Dec& d) {
    if (IsZero(d)) return "0";
    std::string s = d.negative ? "-" : "";
    int e = d.pointPos - 1;
    // The exponent e is that of the first digit. Values from 0.0001 up to just below 1E+15 are
    // written out; anything beyond takes the exponent form.
    if (e > -5 && e < 15) {
        std::string ip = IntPart(d);
        s += ip.empty() ? "0" : ip;
        // Digits left over after the integer part: 1234.5 has five digits and pointPos 4, so one
        // decimal is printed.
        long fracCount = static_cast<long>(d.digits.size()) - d.pointPos;
        if (fracCount > 0) s += "." + FracPart(d, static_cast<int>(fracCount));
        return s;
    }
    s += d.digits[0];
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    char buf[24];
    std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return s + buf;
}

// to_chars without a precision gives the shortest text that reads back as the same T. The
// scientific form always parses, and RenderPlain then chooses the final layout.
template <typename T>
std::string Shortest(T v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    auto d = Parse(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
    return d ? RenderPlain(*d) : std::string(buf, res.ptr);
}

// Doubles that are exactly a float came from one: show them as the float they were.
std::string ShortestOf(double v) {
    float f = static_cast<float>(v);
    if (std::isfinite(v) && static_cast<double>(f) == v) return Shortest(f);
    return Shortest(v);
}

// NaN and infinity do not parse and would come out as zero here, so callers handle them
// beforehand.
Dec DecOf(double v) {
    auto d = Parse(ShortestOf(v));
    return d ? *d : Dec{};
}

// ---- custom patterns ("00", "0.0", "#,##0.00", "0%", "0;-0;zero")

enum class Tok { Zero, Hash, Point, Comma, Percent, Literal };
struct Token {
    Tok kind;
    std::string text;
};

// Splits a pattern at its semicolons into sections and each section into tokens. There is always
// at least one section, possibly empty, so callers may use the first without a check.
std::vector<std::vector<Token>> Tokenize(std::string_view p) {
    std::vector<std::vector<Token>> sections(1);
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        auto& t = sections.back();
        switch (c) {
            case '0':
                t.push_back({Tok::Zero, {}});
                break;
            case '#':
                t.push_back({Tok::Hash, {}});
                break;
            case '.':
                t.push_back({Tok::Point, {}});
                break;
            case ',':
                t.push_back({Tok::Comma, {}});
                break;
            case '%':
                t.push_back({Tok::Percent, "%"});
                break;
            case ';':
                sections.emplace_back();
                break;
            case '\\':
                // A backslash makes the next character literal; one at the very end is dropped.
                if (i + 1 < p.size()) t.push_back({Tok::Literal, std::string(1, p[++i])});
                break;
            case '\'':
            case '"': {
                // Quoted text becomes one literal, so "0" or ";" inside it loses its meaning. A
                // missing end quote takes in the rest of the pattern.
                size_t end = p.find(c, i + 1);
                if (end == std::string_view::npos) end = p.size();
                t.push_back({Tok::Literal, std::string(p.substr(i + 1, end - i - 1))});
                i = end;
                break;
            }
            default:
                t.push_back({Tok::Literal, std::string(1, c)});
        }
    }
    return sections;
}

bool IsPlaceholder(const Token& t) { return t.kind == Tok::Zero || t.kind == Tok::Hash; }

std::string RenderCustom(const std::vector<Token>& toks, Dec d, bool withSign) {
    // Only the first point splits the pattern; without one, the whole pattern counts as integer
    // part.
    size_t pointAt = toks.size();
    for (size_t i = 0; i < toks.size(); ++i)
        if (toks[i].kind == Tok::Point) {
            pointAt = i;
            break;
        }
    int intPlaces = 0, minInt = 0, maxFrac = 0, minFrac = 0;
    bool seenZero = false, group = false;
    int scaleDown = 0;
    for (size_t i = 0; i < pointAt; ++i) {
        if (IsPlaceholder(toks[i])) {
            ++intPlaces;
            if (toks[i].kind == Tok::Zero) seenZero = true;
            // From the first '0' on, each placeholder forces a digit, even a '#': "0##" has minInt
            // 3 and prints 7 as "007".
            if (seenZero) ++minInt;
        } else if (toks[i].kind == Tok::Comma) {
            bool placeholderAfter = false;
            for (size_t j = i + 1; j < pointAt; ++j) placeholderAfter |= IsPlaceholder(toks[j]);
            bool placeholderBefore = false;
            for (size_t j = 0; j < i; ++j) placeholderBefore |= IsPlaceholder(toks[j]);
            // A comma between placeholders turns grouping on for the whole number, as in "#,##0".
            // One after the last placeholder scales instead: "0,," prints 1234567 as "1".
            if (placeholderAfter && placeholderBefore)
                group = true;
            else if (placeholderBefore)
                ++scaleDown;  // trailing commas divide by 1000 each
        }
    }
    for (size_t i = pointAt + 1; i < toks.size(); ++i)
        if (IsPlaceholder(toks[i])) {
            ++maxFrac;
            // Decimals up to the last '0' are forced, while those after it are optional: "0.0#"
            // gives maxFrac 2 and minFrac 1, so 1.5 prints as "1.5" and 1.25 in full.
            if (toks[i].kind == Tok::Zero) minFrac = maxFrac;
        }
    for (const auto& t : toks)
        if (t.kind == Tok::Percent) d.pointPos += 2;
    if (!IsZero(d)) d.pointPos -= 3 * scaleDown;
    if (maxFrac > kMaxDecimals) maxFrac = kMaxDecimals;
    RoundDecimals(d, maxFrac);

    std::string ip = IntPart(d);
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    // Grouping follows the zero padding, so the commas count as characters of ip and are dealt out
    // to the placeholders below.
    if (group) ip = Group(ip);
    std::string fp = FracPart(d, maxFrac);
    while (static_cast<int>(fp.size()) > minFrac && fp.back() == '0') fp.pop_back();

    std::string out = (withSign && d.negative && !IsZero(d)) ? "-" : "";
    // Integer digits go right-aligned into the placeholders; the first takes any surplus.
    int placeIndex = 0;
    const int len = static_cast<int>(ip.size());
    for (size_t i = 0; i < pointAt; ++i) {
        const Token& t = toks[i];
        if (IsPlaceholder(t)) {
            // For 1234 in "#,##0", ip is "1,234" with length 5 for four placeholders. The first
            // one writes the surplus "1" and then its own ",", and the others write 2, 3 and 4.
            if (placeIndex == 0 && len > intPlaces) out += ip.substr(0, static_cast<size_t>(len - intPlaces));
            int fromRight = intPlaces - 1 - placeIndex;
            // A '#' with no digit to show writes nothing; the zeros a '0' needs are already in ip.
            if (fromRight < len) out += ip[static_cast<size_t>(len - 1 - fromRight)];
            ++placeIndex;
        } else if (t.kind != Tok::Comma) {
            out += t.text;
        }
    }
    // A pattern such as ".00" has no integer placeholder, so the integer digits are written
    // directly before the point.
    if (intPlaces == 0) out += ip;
    // The point depends on the remaining decimals, not on the pattern: 3 in "0.##" prints as "3".
    if (!fp.empty()) out += '.';
    int fracIndex = 0;
    for (size_t i = pointAt + 1; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (IsPlaceholder(t)) {
            if (fracIndex < static_cast<int>(fp.size())) out += fp[static_cast<size_t>(fracIndex)];
            ++fracIndex;
        } else if (t.kind != Tok::Comma && t.kind != Tok::Point) {
            out += t.text;
        }
    }
    return out;
}

// Sections are for positive, negative and zero values. With "0;-0;zero", 5 gives "5", -5 gives
// "-5" and 0 gives "zero". The negative section brings its own sign, so the automatic one is used
// only when there is a single section.
std::string Custom(std::string_view pattern, const Dec& d) {
    auto sections = Tokenize(pattern);
    if (sections.size() >= 3 && IsZero(d)) return RenderCustom(sections[2], d, false);
    if (sections.size() >= 2 && d.negative) {
        // Rounding to zero falls back to the first section, as .NET does.
        std::string neg = RenderCustom(sections[1], d, false);
        Dec probe = d;
        int maxFrac = 0;
        bool frac = false;
        for (const auto& t : sections[1]) {
            if (t.kind == Tok::Point) frac = true;
            if (frac && IsPlaceholder(t)) ++maxFrac;
        }
        RoundDecimals(probe, maxFrac);
        // With "0;-0", -0.3 rounds to zero here and is printed by the first section as "0", not
        // "-0".
        if (!IsZero(probe)) return neg;
        return RenderCustom(sections[0], d, false);
    }
    return RenderCustom(sections[0], d, true);
}

std::string Hex(const Dec& d, int width, bool upper) {
    Dec r = d;
    RoundDecimals(r, 0);
    std::string ip = IntPart(r);
    if (ip.size() > 19) return {};
    long long v = ip.empty() ? 0 : std::stoll(ip);
    if (r.negative) v = -v;
    // Negatives that fit 32 bits are shown as 32-bit two's complement, so -1 gives eight f digits;
    // lower ones take 64 bits.
    std::uint64_t u =
        (v < 0 && v >= INT32_MIN) ? static_cast<std::uint32_t>(v) : static_cast<std::uint64_t>(v);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, u, 16);
    std::string s(buf, res.ptr);
    if (upper)
        for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

std::string Scientific(Dec d, int decimals, bool upper) {
    if (IsZero(d)) {
        std::string s = "0";
        if (decimals > 0) s += "." + std::string(static_cast<size_t>(decimals), '0');
        return s + (upper ? "E+000" : "e+000");
    }
    // One digit stands before the point, hence the extra one to keep. The exponent is read after
    // this step because rounding may raise it: 9.99 with one decimal becomes 1.0 with exponent 1.
    RoundDigits(d, decimals + 1);
    int e = d.pointPos - 1;
    std::string s = d.negative ? "-" : "";
    s += DigitAt(d, 0);
    if (decimals > 0) {
        s += '.';
        for (int i = 1; i <= decimals; ++i) s += DigitAt(d, i);
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, "%c%c%03d", upper ? 'E' : 'e', e < 0 ? '-' : '+', e < 0 ? -e : e);
    return s + buf;
}

// Applies a format specifier to an already formatted argument. Non-numeric texts and unknown
// specifiers leave the text as it is.
std::string ApplySpec(const std::string& text, std::string_view spec) {
    if (spec.empty()) return text;
    // Works on the text, not the original type, so a string argument "7" is formatted like the
    // number 7. NaN and Infinity do not parse and stay as they are.
    auto parsed = Parse(text);
    if (!parsed) return text;
    const Dec& d = *parsed;
    char letter = spec[0];
    // A standard specifier is one letter with at most two digits, such as "F2". Anything else,
    // like "000" or "dd", is treated as a custom pattern.
    bool standard =
        ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && spec.size() <= 3;
    // -1 means no precision was given, which lets each letter choose its own default; "F0" differs
    // from "F".
    int precision = -1;
    if (standard && spec.size() > 1) {
        precision = 0;
        for (char c : spec.substr(1)) {
            if (c < '0' || c > '9') {
                standard = false;
                break;
            }
            precision = precision * 10 + (c - '0');
        }
    }
    if (!standard) return Custom(spec, d);
    switch (letter) {
        case 'D':
        case 'd': {
            Dec r = d;
            RoundDecimals(r, 0);
            std::string ip = IntPart(r);
            if (ip.empty()) ip = "0";
            while (static_cast<int>(ip.size()) < precision) ip.insert(ip.begin(), '0');
            return (r.negative && !IsZero(r) ? "-" : "") + ip;
        }
        case 'F':
        case 'f':
            return RenderFixed(d, precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n':
            return RenderFixed(d, precision < 0 ? 2 : precision, true);
        case 'P':
        case 'p': {
            Dec r = d;
            // Moving the point two places multiplies by 100 exactly: 0.256 becomes 25.6 and prints
            // as "25.60 %". Zero must keep pointPos 0, or IntPart would give it two digits.
            if (!IsZero(r)) r.pointPos += 2;
            return RenderFixed(r, precision < 0 ? 2 : precision, true) + " %";
        }
        case 'X':
        case 'x': {
            std::string h = Hex(d, precision, letter == 'X');
            // Hex returns an empty text for integers too long for it, and the argument is then
            // shown unformatted.
            return h.empty() ? text : h;
        }
        case 'E':
        case 'e':
            return Scientific(d, precision < 0 ? 6 : precision, letter == 'E');
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            if (precision <= 0) return RenderPlain(d);
            Dec r = d;
            RoundDigits(r, precision);
            return RenderPlain(r);
        }
        default:
            return text;
    }
}

std::string Align(std::string s, int align) {
    // Width counts bytes; texts here are ASCII numbers and names.
    int width = align < 0 ? -align : align;
    // Caps the padding so that a huge width in a pattern cannot build a huge string.
    if (width > 1000) width = 1000;
    if (static_cast<int>(s.size()) >= width) return s;
    std::string pad(static_cast<size_t>(width) - s.size(), ' ');
    return align < 0 ? s + pad : pad + s;
}

}  // namespace

std::string Fmt::Arg(int v) { return std::to_string(v); }
std::string Fmt::Arg(long long v) { return std::to_string(v); }
std::string Fmt::Arg(float v) { return Shortest(v); }
std::string Fmt::Arg(double v) { return ShortestOf(v); }
std::string Fmt::Arg(bool v) { return v ? "True" : "False"; }
std::string Fmt::Arg(std::string_view v) { return std::string(v); }
// A null pointer counts as empty text, since building a std::string from null is undefined.
std::string Fmt::Arg(const char* v) { return v ? std::string(v) : std::string(); }
std::string Fmt::Arg(const std::string& v) { return v; }

std::string Fmt::Fixed(double v, int decimals) {
    if (!std::isfinite(v)) return ShortestOf(v);
    return RenderFixed(DecOf(v), decimals, false);
}

std::string Fmt::Digits(long long v, int width) {
    std::string s = std::to_string(v);
    bool neg = v < 0;
    // Takes the minus off the text instead of negating the value, which would overflow for the
    // smallest long long. The width covers digits only: -7 at width 3 gives "-007".
    if (neg) s.erase(0, 1);
    if (width > 1000) width = 1000;
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return neg ? "-" + s : s;
}

std::string Fmt::Number(double v, int decimals) {
    if (!std::isfinite(v)) return ShortestOf(v);
    return RenderFixed(DecOf(v), decimals, true);
}

// Narrows first, so a double third prints with float digits, as "0.33333334".
std::string Fmt::Float(double v) { return Shortest(static_cast<float>(v)); }

// Always shows double digits, unlike Arg: a widened float 0.1 prints as 0.10000000149011612.
std::string Fmt::Double(double v) { return Shortest(v); }

// Copies the pattern and replaces holes of the form {index,align:spec}. Nothing here fails: a hole
// that is malformed or whose index has no argument is copied to the output as written.
std::string Fmt::FormatStrings(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            // "}}" is one brace; a lone one is kept as written.
            out += '}';
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A hole ends at the first closing brace, so a specifier cannot contain one. An unclosed
        // hole is copied to the end as plain text.
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view hole = pattern.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The specifier is split off before the comma is looked for, so the comma in "{0:#,##0}"
        // is not taken for an alignment.
        size_t colon = hole.find(':');
        if (colon != std::string_view::npos) {
            spec = hole.substr(colon + 1);
            hole = hole.substr(0, colon);
        }
        int align = 0;
        bool ok = true;
        size_t comma = hole.find(',');
        std::string_view indexText = hole.substr(0, comma);
        auto trim = [](std::string_view s) {
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            return s;
        };
        indexText = trim(indexText);
        size_t index = 0;
        auto r = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The number must fill the whole trimmed text, so "{0x}" is not read as index 0.
        if (indexText.empty() || r.ec != std::errc() || r.ptr != indexText.data() + indexText.size())
            ok = false;
        if (ok && comma != std::string_view::npos) {
            std::string_view at = trim(hole.substr(comma + 1));
            auto ar = std::from_chars(at.data(), at.data() + at.size(), align);
            if (at.empty() || ar.ec != std::errc() || ar.ptr != at.data() + at.size()) ok = false;
        }
        if (!ok || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            // The specifier comes first, so the padding is measured on the finished text: 3.14159
            // in "{0,6:F2}" gives "3.14" with two spaces in front.
            out += Align(ApplySpec(args[index], spec), align);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace engine
