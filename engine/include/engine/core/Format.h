#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Formatting in the notation the game's texts use: "{0}" positional holes with optional
/// specifiers ("{0:D2}", "{1:F2}", "{0:N6}", "{0:00}"), booleans as "True"/"False".
class Fmt {
public:
    static std::string Arg(int v);
    static std::string Arg(long long v);
    static std::string Arg(float v);
    static std::string Arg(double v);
    static std::string Arg(bool v);
    static std::string Arg(std::string_view v);
    static std::string Arg(const char* v);
    static std::string Arg(const std::string& v);

    /// Fixed decimals ("F2"): round half away from zero, as the display format does.
    static std::string Fixed(double v, int decimals);
    /// Zero-padded integer ("D2").
    static std::string Digits(long long v, int width);
    /// Grouped thousands with decimals ("N6", "N0").
    static std::string Number(double v, int decimals);
    /// Shortest round-trip text of a float, the way the game prints plain floats ("1.5", "3").
    static std::string Float(double v);
    /// Shortest round-trip text of a double. (Arg(double) shows a double that is exactly a float
    /// as that float, so promoted floats print as written: 0.1f -> "0.1".)
    static std::string Double(double v);

    /// Fills the holes from already formatted arguments; numeric specifiers apply to numeric texts.
    static std::string FormatStrings(std::string_view pattern, const std::vector<std::string>& args);

    template <typename... A>
    static std::string Format(std::string_view pattern, const A&... args) {
        return FormatStrings(pattern, std::vector<std::string>{Arg(args)...});
    }
};

}  // namespace engine
