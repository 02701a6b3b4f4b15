/*
 * Collects form fields and files in the order added and encodes the plain fields as a URL-encoded
 * body. A single file makes IsMultipart true, since UrlEncoded leaves files out. Escape and
 * Unescape work on bytes and undo each other.
 */
#include "engine/web/WebForm.h"

#include <algorithm>

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    parts.push_back({std::move(name), std::move(value), {}, {}, false});
}

void WebForm::AddBinaryData(std::string name, const std::vector<std::uint8_t>& bytes, std::string fileName,
                            std::string mimeType) {
    // An empty type falls back to the generic binary one. The part counts as a file through its
    // flag, even with an empty fileName.
    if (mimeType.empty()) mimeType = "application/octet-stream";
    parts.push_back({std::move(name), std::string(bytes.begin(), bytes.end()), std::move(fileName),
                     std::move(mimeType), true});
}

bool WebForm::IsMultipart() const {
    return std::any_of(parts.begin(), parts.end(), [](const Part& p) { return p.file; });
}

std::string WebForm::UrlEncoded() const {
    std::string out;
    for (const Part& p : parts) {
        if (p.file) continue;
        // Each field writes at least "=", so out is empty only before the first one, even if its
        // name and value are empty.
        if (!out.empty()) out += '&';
        out += Escape(p.name);
        out += '=';
        out += Escape(p.data);
    }
    return out;
}

std::string WebForm::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes must be unsigned: a negative char would make c >> 4 a negative index. "é" in UTF-8
    // becomes %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string WebForm::Unescape(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Escape writes a space as %20 and a plus as %2B, so a bare plus can be read as a space
        // here.
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, the slash. A percent sign without two hex digits after
            // it, as in "100%", is copied unchanged.
            out += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
