/*
 * Compares the formatter's output with tables of expected strings for numeric specifiers, plain
 * holes and malformed patterns. Each result is computed while its table is built, and a loop then
 * compares them with the expected text as the trace. The cases fix that ties round away from zero
 * and that a hole which cannot be filled stays as written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Format.h"

using engine::Fmt;

TEST(FormatTests, SpecifiersTable) {
    struct Case {
        std::string got;
        const char* want;
    };
    // Rounding follows the decimal digits, not the stored binary value: the double nearest 2.675
    // lies slightly below it, yet must give 2.68. D3 does not count the sign, so -7 becomes -007.
    // A value that rounds to zero loses its minus, and a bool ignores a numeric specifier. A
    // positive width aligns right, a negative one left.
    const Case cases[] = {
        {Fmt::Format("{0:D2}", 5), "05"},
        {Fmt::Format("{0:D2}", 123), "123"},
        {Fmt::Format("{0:D3}", -7), "-007"},
        {Fmt::Format("{0:F2}", 3.14159), "3.14"},
        {Fmt::Format("{0:F2}", 2.675), "2.68"},
        {Fmt::Format("{0:F2}", 1.005f), "1.01"},
        {Fmt::Format("{0:F0}", 2.5), "3"},
        {Fmt::Format("{0:F1}", -0.04f), "0.0"},
        {Fmt::Format("{0:F2}", 7), "7.00"},
        {Fmt::Format("{0:N0}", 1234567), "1,234,567"},
        {Fmt::Format("{0:N6}", 1234.5), "1,234.500000"},
        {Fmt::Format("{0:N2}", -1234567.891), "-1,234,567.89"},
        {Fmt::Format("{0:N11}", 0.5), "0.50000000000"},
        {Fmt::Format("{0:00}", 7), "07"},
        {Fmt::Format("{0:00}", 7.6f), "08"},
        {Fmt::Format("{0:0.0}", 2.25f), "2.3"},
        {Fmt::Format("{0:0.##}", 1.5f), "1.5"},
        {Fmt::Format("{0:0.##}", 2), "2"},
        {Fmt::Format("{0:#,##0.00}", 1234.5), "1,234.50"},
        {Fmt::Format("{0:0%}", 0.25f), "25%"},
        {Fmt::Format("{0:P1}", 0.125), "12.5 %"},
        {Fmt::Format("{0:X2}", 255), "FF"},
        {Fmt::Format("{0:x4}", 255), "00ff"},
        {Fmt::Format("{0:F2}", true), "True"},
        {Fmt::Format("{0,5}|{1,-4}|", 42, "ab"), "   42|ab  |"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(FormatTests, PlainHolesAndShortestFloats) {
    struct Case {
        std::string got;
        const char* want;
    };
    // A float is printed with the shortest digits for its own precision, so 0.1f gives 0.1 and not
    // the longer digits of its widened double. 0.0001f is still written plainly, while 0.00001f
    // switches to an exponent.
    const Case cases[] = {
        {Fmt::Format("{0}", 1.5f), "1.5"},
        {Fmt::Format("{0}", 3.0f), "3"},
        {Fmt::Format("{0}", 0.1f), "0.1"},
        {Fmt::Format("{0}", 0.1), "0.1"},
        {Fmt::Format("{0}", 1.0 / 3.0), "0.3333333333333333"},
        {Fmt::Format("{0}", 1.0f / 3.0f), "0.33333334"},
        {Fmt::Format("{0}", -0.0f), "0"},
        {Fmt::Format("{0}", 1e20f), "1E+20"},
        {Fmt::Format("{0}", 0.00001f), "1E-05"},
        {Fmt::Format("{0}", 0.0001f), "0.0001"},
        {Fmt::Format("{0}", true), "True"},
        {Fmt::Format("{0} and {1}", false, "x"), "False and x"},
        {Fmt::Format("{1}{0}{1}", 1, 2), "212"},
        {Fmt::Format("{0}", 123456789012LL), "123456789012"},
        {Fmt::Float(2.5), "2.5"},
        {Fmt::Fixed(2.5, 0), "3"},
        {Fmt::Fixed(-2.5, 0), "-3"},
        {Fmt::Digits(5, 3), "005"},
        {Fmt::Number(1234.5678, 2), "1,234.57"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(FormatTests, BracesAndBadHolesRenderAsWritten) {
    EXPECT_EQ(Fmt::Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Fmt::Format("{{}}"), "{}");
    // Only index 0 has an argument, so {3} stays as text while the valid hole beside it is still
    // filled.
    EXPECT_EQ(Fmt::Format("{3} {0}", 1), "{3} 1");
    EXPECT_EQ(Fmt::Format("{0:D2} {5:F2}", 1), "01 {5:F2}");
    EXPECT_EQ(Fmt::Format("{x} {-1}", 1), "{x} {-1}");
    EXPECT_EQ(Fmt::Format("open {0", 1), "open {0");
    EXPECT_EQ(Fmt::Format("lone } brace"), "lone } brace");
    EXPECT_EQ(Fmt::Format("{0:F2}", "abc"), "abc");
    EXPECT_EQ(Fmt::Format("{0:F2}", std::nan("")), "NaN");
    EXPECT_EQ(Fmt::FormatStrings("{0}{1}", {"a"}), "a{1}");
}
