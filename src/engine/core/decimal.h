#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolltown {

/// An exact decimal number for money: a sign, a 96-bit coefficient and a scale from 0 to 28. Digits that do not fit
/// round half to even. A result beyond the range becomes Max() or -Max(), which IsSaturated() tells.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer value) : _coefficient(value), _negative(std::int64_t(value) < 0 && Integer(-1) < 0) {
        if (_negative) _coefficient = -_coefficient;
    }
    explicit Decimal(float value);   ///< At 7 significant digits. Saturates; not-a-number gives 0.
    explicit Decimal(double value);  ///< At 15 significant digits.

    static Decimal Max();

    /// Reads plain text such as "-10.50", keeping its scale; none for anything else or beyond the range.
    static std::optional<Decimal> Parse(std::string_view text);

    std::string ToString() const;             ///< Plain text that keeps the scale.
    std::string ToFixed(int decimals) const;  ///< Exactly that many places, rounding half away from zero.
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    int ToInt() const;  ///< Truncates, and saturates at the ends of the int range.

    Decimal Floor() const;
    Decimal Truncate() const;
    Decimal Abs() const;
    bool IsSaturated() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);  ///< Throws std::domain_error for a divisor of 0.
    friend Decimal operator%(const Decimal& a, const Decimal& b);  ///< Has the sign of `a`; throws like division.
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    /// By value: 1.0 equals 1.
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

private:
    friend struct DecimalArithmetic;

    __extension__ unsigned __int128 _coefficient = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

}  // namespace tolltown
