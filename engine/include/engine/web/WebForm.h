#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The fields of a form post, in the order added. Text fields alone go out URL-encoded; a file
/// part makes the post a multipart one.
class WebForm {
public:
    struct Part {
        std::string name;
        std::string data;      ///< the value, or the file's bytes
        std::string fileName;  ///< file parts only
        std::string mimeType;  ///< file parts only
        bool file = false;
    };

    void AddField(std::string name, std::string value);
    /// A file part: its bytes, the file name the server sees and its content type
    /// ("application/octet-stream" when empty).
    void AddBinaryData(std::string name, const std::vector<std::uint8_t>& bytes, std::string fileName,
                       std::string mimeType = {});

    bool IsMultipart() const;
    bool Empty() const { return parts.empty(); }
    const std::vector<Part>& Parts() const { return parts; }

    /// The text fields as an application/x-www-form-urlencoded body ("a=1&b=x%20y"); file parts are
    /// left out.
    std::string UrlEncoded() const;

    /// Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), so the
    /// result is safe as a query value or as one path segment.
    static std::string Escape(std::string_view text);
    /// Undoes Escape; also reads '+' as a blank (form bodies). A broken escape is kept as written.
    static std::string Unescape(std::string_view text);

private:
    std::vector<Part> parts;
};

}  // namespace engine
