/*
 * Checks Decimal against a table of worked cases and at its edges: overflow, text, floats and
 * rounding. Many results are compared as text, which also pins down trailing zeros and the sign.
 */
#include "engine/core/decimal.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>

namespace tolltown {
namespace {

Decimal Number(std::string_view text) {
    return Decimal::Parse(text).value();
}

Decimal Apply(const Decimal& a, const std::string& operation, const Decimal& b) {
    if (operation == "+") return a + b;
    if (operation == "-") return a - b;
    if (operation == "*") return a * b;
    if (operation == "/") return a / b;
    if (operation == "%") return a % b;
    // Any other operator in the table means comparison, as -1, 0 or 1.
    return int(a > b) - int(a < b);
}

TEST(Decimal, AgreesWithTheIndependentTable) {
    std::ifstream table(std::filesystem::path(TESTS_FOLDER) / "engine/core/decimal_cases.txt");
    // Without the file the loop would pass with no case checked.
    ASSERT_TRUE(table);
    for (std::string a, operation, b, expected; table >> a >> operation >> b >> expected;) {
        EXPECT_EQ(Apply(Number(a), operation, Number(b)).ToString(), expected) << a << ' ' << operation << ' ' << b;
    }
}

TEST(Decimal, ReportsOverflowAndDivisionByZero) {
    EXPECT_TRUE((Decimal::Max() * -2).IsSaturated());
    EXPECT_FALSE((Decimal::Max() - 1).IsSaturated());
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    EXPECT_THROW(Decimal(1) % 0, std::domain_error);
}

TEST(Decimal, ReadsPlainTextOnly) {
    EXPECT_EQ(Number("-0010.50").ToString(), "-10.50");
    EXPECT_EQ(Number("-0.0").ToString(), "0.0");
    // 28 places are kept. The 5 stands in the 29th and the far 1 lifts the rest above one half, so
    // the last place rounds up to 1.
    EXPECT_EQ(Number("0." + std::string(28, '0') + "5" + std::string(200, '0') + "1").ToString(),
              "0." + std::string(27, '0') + "1");
    for (const char* text : {"", "-", ".", "1e3", "1,5", "1.2.3", "--1", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    }
}

TEST(Decimal, ConvertsFloatsAtTheirSignificantDigits) {
    EXPECT_EQ(Decimal(1.07f).ToString(), "1.07");
    // A float counts for 7 significant digits and a double for 15.
    EXPECT_EQ(Decimal(123456789.0f).ToString(), "123456800");
    EXPECT_EQ(Decimal(-0.1 - 0.2).ToString(), "-0.3");
    EXPECT_EQ(Decimal(1.0 / 3).ToString(), "0.333333333333333");
    EXPECT_EQ(Decimal(1e29), Decimal::Max());
    EXPECT_EQ(Decimal(-std::numeric_limits<float>::infinity()), -Decimal::Max());
    EXPECT_EQ(Decimal(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Decimal, RoundsEachWay) {
    EXPECT_EQ(Number("-2.5").Floor(), -3);
    EXPECT_EQ(Number("-2.5").Truncate(), -2);
    // A half rounds away from zero, -2.5 to -3 and 0.25 to 0.3; a result of zero loses its sign.
    EXPECT_EQ(Number("-2.5").ToFixed(0), "-3");
    EXPECT_EQ(Number("0.25").ToFixed(1), "0.3");
    EXPECT_EQ(Number("-0.04").ToFixed(1), "0.0");
    EXPECT_EQ(Number("7").ToFixed(2), "7.00");
    EXPECT_EQ(Number("-7.9").ToInt(), -7);
    // A value beyond the range of int is clamped to its limit.
    EXPECT_EQ(Decimal::Max().ToInt(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tolltown
