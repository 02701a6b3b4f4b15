#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// A cursor over text for the small fixed grammars of dates and time spans.
class TextScan {
public:
    explicit TextScan(std::string_view t) : text(t) {}

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Take(char c) {
        if (Peek() != c || AtEnd()) return false;
        ++pos;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    }
    /// Between `min` and `max` decimal digits.
    bool Digits(int min, int max, int& out) {
        int n = 0, value = 0;
        while (n < max && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
            ++n;
        }
        if (n < min) return false;
        out = value;
        return true;
    }
    /// One or more digits after a decimal point, as 100 ns ticks (digits past the seventh dropped).
    bool Fraction(std::int64_t& ticks) {
        int n = 0;
        std::int64_t value = 0;
        while (!AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            if (n < 7) value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (n == 0) return false;
        for (int i = n; i < 7; ++i) value *= 10;
        ticks = value;
        return true;
    }

private:
    std::string_view text;
    size_t pos = 0;
};

}  // namespace engine
