/*
 * Does decimal arithmetic on integer coefficients with a power-of-ten scale. Operations try
 * 128-bit integers first and go over to 320 bits when those could overflow; Aligned makes that
 * choice for sums, remainders and comparisons. Arithmetic results then pass through Fit, which
 * rounds away decimal places until the coefficient has at most 96 bits, and saturates when the
 * whole part is too large. Parse calls TryFit directly instead, so text beyond the range gives
 * none rather than Max().
 */
#include "engine/core/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>

namespace tolltown {
namespace {

namespace mp = boost::multiprecision;

__extension__ using Narrow = unsigned __int128;

// Holds the widest intermediate value: a coefficient times 10^58, in a division.
using Wide = mp::number<mp::cpp_int_backend<320, 320, mp::unsigned_magnitude, mp::unchecked, void>>;

constexpr int MaxScale = 28;
// The largest coefficient, 2^96 - 1, is about 7.9 * 10^28 and so has 29 digits. Some 29-digit
// numbers are still too large, which TryFit finds out.
constexpr int MaxDigits = 29;
constexpr Narrow MaxCoefficient = (Narrow{1} << 96) - 1;

template <class Integer, std::size_t Count>
constexpr std::array<Integer, Count> PowersOfTen() {
    std::array<Integer, Count> powers{1};
    for (std::size_t i = 1; i < Count; ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}

constexpr auto NarrowPowers = PowersOfTen<Narrow, MaxScale + 1>();

const Wide& WidePower(int exponent) {
    static const auto powers = PowersOfTen<Wide, 96>();
    return powers.at(exponent);
}

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

/// The steps that the operations share. Amounts of everyday size stay in machine integers; the rest go through Wide.
struct DecimalArithmetic {
    static Decimal Make(bool negative, Narrow coefficient, int scale) {
        Decimal value;
        value._coefficient = coefficient;
        value._scale = static_cast<std::uint8_t>(scale);
        // Zero is not allowed a sign, because the comparison looks at the signs before the values
        // and would put -0 below 0.
        value._negative = negative && coefficient != 0;
        return value;
    }

    /// Drops as few digits as it must, rounding half to even. None when the whole part does not fit.
    static std::optional<Decimal> TryFit(bool negative, const Wide& coefficient, int scale) {
        int surplusBits = coefficient == 0 ? 0 : static_cast<int>(mp::msb(coefficient)) - 96;
        // The start is a low estimate, three digits for ten surplus bits, and the loop adds one
        // digit at a time until the value fits. Each try divides the original coefficient again,
        // because rounding twice can go wrong: 149 without two digits is 1, but by way of 15 it
        // would become 2.
        for (int drop = std::max({0, scale - MaxScale, surplusBits * 3 / 10}); drop <= scale; ++drop) {
            Wide kept, dropped;
            mp::divide_qr(coefficient, WidePower(drop), kept, dropped);
            // Twice the dropped part against the divisor tells below, at or above half without
            // fractions. Dropping one digit, 25 is a tie and stays at the even 2, while 35 goes up
            // to 4.
            int half = Wide(dropped * 2).compare(WidePower(drop));
            if (half > 0 || (half == 0 && mp::bit_test(kept, 0))) ++kept;
            // Tested after rounding, since the carry can itself push the value past the limit; the
            // next turn then drops one more digit.
            if (kept <= MaxCoefficient) return Make(negative, kept.convert_to<Narrow>(), scale - drop);
        }
        return std::nullopt;
    }

    static Decimal Fit(bool negative, const Wide& coefficient, int scale) {
        // Reached when even dropping all decimal places leaves too large a number.
        return TryFit(negative, coefficient, scale).value_or(Make(negative, MaxCoefficient, 0));
    }

    static Decimal Fit(bool negative, Narrow coefficient, int scale) {
        if (coefficient <= MaxCoefficient && scale <= MaxScale) return Make(negative, coefficient, scale);
        return Fit(negative, Wide(coefficient), scale);
    }

    /// Calls `operation` with both coefficients at their common scale, and that scale.
    template <class Operation>
    static auto Aligned(const Decimal& a, const Decimal& b, Operation operation) {
        int scale = std::max(a._scale, b._scale);
        Narrow x = 0;
        Narrow y = 0;
        // 1.5 and 0.25 become 150 and 25 at scale 2. Besides overflow in the scaling itself, a set
        // top bit also sends the work to Wide: with both values below 2^127, the operation can add
        // them without overflowing 128 bits.
        bool wide = __builtin_mul_overflow(a._coefficient, NarrowPowers[scale - a._scale], &x) ||
                    __builtin_mul_overflow(b._coefficient, NarrowPowers[scale - b._scale], &y) || (x | y) >> 127;
        if (!wide) return operation(x, y, scale);
        return operation(Wide(a._coefficient) * WidePower(scale - a._scale),
                         Wide(b._coefficient) * WidePower(scale - b._scale), scale);
    }

    // Stops at leastScale, so places that the caller wants to keep survive even when they are
    // zeros.
    static Decimal WithoutTrailingZeros(Decimal value, int leastScale) {
        while (value._scale > leastScale && value._coefficient % 10 == 0) {
            value._coefficient /= 10;
            --value._scale;
        }
        return value;
    }

    // Goes through decimal text of the given number of significant digits, which hides the binary
    // error: 0.1 at 15 digits prints as 1.00000000000000e-01, gives 10^14 at scale 15, and loses
    // its zeros to become 1 at scale 1.
    static Decimal FromBinary(double value, int digits) {
        constexpr double Least = 1e-30;
        constexpr double Most = 1e30;
        if (std::isnan(value) || std::abs(value) < Least) return {};
        // Infinity ends here too. The bound also keeps the exponent small enough for the power
        // table and the 128-bit product below.
        if (std::abs(value) > Most) return Make(value < 0, MaxCoefficient, 0);

        std::array<char, 32> text{};
        char* end =
            std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, digits - 1).ptr;
        Narrow coefficient = 0;
        const char* at = text.data();
        for (; *at != 'e'; ++at) {
            if (*at != '.') coefficient = coefficient * 10 + (*at - '0');
        }
        int exponent = 0;
        // from_chars accepts a minus sign but no plus sign, so a plus is skipped by hand.
        std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent);

        int scale = digits - 1 - exponent;
        if (scale < 0) return Fit(value < 0, coefficient * NarrowPowers[-scale], 0);
        return WithoutTrailingZeros(Fit(value < 0, coefficient, scale), 0);
    }
};

using Arithmetic = DecimalArithmetic;

Decimal::Decimal(float value) : Decimal(Arithmetic::FromBinary(value, 7)) {}

Decimal::Decimal(double value) : Decimal(Arithmetic::FromBinary(value, 15)) {}

Decimal Decimal::Max() {
    return Arithmetic::Make(false, MaxCoefficient, 0);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    std::string_view whole = text.substr(0, text.find('.'));
    // Without a point, whole is the entire text and the min leaves fraction empty instead of
    // starting past the end. A second point stays in fraction, where IsDigits refuses it.
    std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if ((whole.empty() && fraction.empty()) || !IsDigits(whole) || !IsDigits(fraction)) return std::nullopt;

    // Leading zeros must not count towards the digit limit. For a text of zeros the search finds
    // nothing, and the min removes them all.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > MaxDigits) return std::nullopt;

    // Beyond the first place that cannot be kept, all that matters for rounding is whether anything follows.
    std::string_view places = fraction.substr(0, MaxScale + 1);
    // The 1 stands for any nonzero digit further on. It turns an apparent tie at the 29th place
    // into more than half, so the value rounds up as it should.
    std::string_view rest = fraction.find_first_not_of('0', places.size()) == std::string_view::npos ? "" : "1";
    Wide coefficient = 0;
    for (std::string_view digits : {whole, places, rest}) {
        for (char digit : digits) coefficient = coefficient * 10 + (digit - '0');
    }
    return Arithmetic::TryFit(negative, coefficient, static_cast<int>(places.size() + rest.size()));
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale leaves a digit before the point: 5 at scale 2
    // becomes "005", then "0.05".
    std::string text = fmt::format("{}{:0{}}", _negative ? "-" : "", _coefficient, _scale + 1);
    if (_scale > 0) text.insert(text.size() - _scale, 1, '.');
    return text;
}

std::string Decimal::ToFixed(int decimals) const {
    decimals = std::max(decimals, 0);
    if (decimals >= _scale) {
        return ToString() + (_scale == 0 && decimals > 0 ? "." : "") + std::string(decimals - _scale, '0');
    }
    Narrow unit = NarrowPowers[_scale - decimals];
    // Adding half a unit before the division rounds half away from zero, as the sign is kept
    // apart: 2.345 to two places is (2345 + 5) / 10 = 235, so "2.35".
    return Arithmetic::Make(_negative, (_coefficient + unit / 2) / unit, decimals).ToString();
}

double Decimal::ToDouble() const {
    double size = static_cast<double>(_coefficient) / static_cast<double>(NarrowPowers[_scale]);
    return _negative ? -size : size;
}

int Decimal::ToInt() const {
    using Limits = std::numeric_limits<int>;
    Narrow whole = Truncate()._coefficient;
    if (whole > Limits::max()) return _negative ? Limits::min() : Limits::max();
    return _negative ? -static_cast<int>(whole) : static_cast<int>(whole);
}

Decimal Decimal::Truncate() const {
    return Arithmetic::Make(_negative, _coefficient / NarrowPowers[_scale], 0);
}

Decimal Decimal::Floor() const {
    Decimal whole = Truncate();
    // Truncation goes towards zero, so a negative number with a fraction comes out too high: -2.5
    // gives -2, and one less is -3.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Abs() const {
    return Arithmetic::Make(false, _coefficient, _scale);
}

bool Decimal::IsSaturated() const {
    return _coefficient == MaxCoefficient && _scale == 0;
}

Decimal Decimal::operator-() const {
    return Arithmetic::Make(!_negative, _coefficient, _scale);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    bool aNegative = a._negative;
    bool bNegative = b._negative;
    return Arithmetic::Aligned(a, b, [=](const auto& x, const auto& y, int scale) {
        if (aNegative == bNegative) return Arithmetic::Fit(aNegative, x + y, scale);
        // Coefficients are unsigned, so the smaller is taken from the larger, and the result has
        // the sign of the larger.
        return x >= y ? Arithmetic::Fit(aNegative, x - y, scale) : Arithmetic::Fit(bNegative, y - x, scale);
    });
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    bool negative = a._negative != b._negative;
    // Scales add up, as in 1.5 * 1.5 = 225 at scale 2. The sum can reach 56, and Fit brings it
    // back to 28.
    int scale = a._scale + b._scale;
    Narrow product = 0;
    if (!__builtin_mul_overflow(a._coefficient, b._coefficient, &product)) {
        return Arithmetic::Fit(negative, product, scale);
    }
    return Arithmetic::Fit(negative, Wide(a._coefficient) * b._coefficient, scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b._coefficient == 0) throw std::domain_error("decimal division by zero");

    // One place more than can be kept, and one that only says whether anything follows.
    Wide quotient, remainder;
    mp::divide_qr(Wide(a._coefficient) * WidePower(MaxScale + 1 - a._scale + b._scale), Wide(b._coefficient), quotient,
                  remainder);
    Decimal result =
        Arithmetic::Fit(a._negative != b._negative, quotient * 10 + (remainder != 0 ? 1 : 0), MaxScale + 2);
    // Removes the zeros that the long division added, but keeps the places by which the dividend
    // exceeds the divisor: 10 / 4 is 2.5 and 1.00 / 2 is 0.50.
    return Arithmetic::WithoutTrailingZeros(result, std::max(a._scale - b._scale, 0));
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    if (b._coefficient == 0) throw std::domain_error("decimal division by zero");
    bool negative = a._negative;
    return Arithmetic::Aligned(
        a, b, [=](const auto& x, const auto& y, int scale) { return Arithmetic::Fit(negative, x % y, scale); });
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // false orders before true, so the swapped operands put the negative number first.
    if (a._negative != b._negative) return b._negative <=> a._negative;
    int larger = Arithmetic::Aligned(a, b, [](const auto& x, const auto& y, int) { return (x > y) - (x < y); });
    // Between two negative numbers the one with the larger coefficient is the smaller, hence the
    // reversed comparison.
    return a._negative ? 0 <=> larger : larger <=> 0;
}

}  // namespace tolltown
