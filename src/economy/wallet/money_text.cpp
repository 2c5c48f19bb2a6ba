/*
 * Turns amounts into short text and reads saved text back. Both forms of ShortMoney pick a suffix
 * by groups of three digits, the Decimal one by counting digits and the floating one by comparing
 * with units. ParseAmount works out the exponent itself, and LoadAmount puts 0 in place of a
 * failure.
 */
#include "economy/wallet/money_text.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

/// By groups of three digits. The last is for the largest Decimal.
constexpr std::array CurrencySymbols{"", "K", "M", "B", "T", "P", "E", "Z", "Y", "R"};

}  // namespace

std::string ShortMoney(const Decimal& amount, bool showDecimal, bool showDecimalOnAll) {
    std::string digits = amount.Abs().Truncate().ToString();
    if (digits.size() <= 3) return amount.ToFixed(showDecimal ? 1 : 0);

    // 12345 has five digits: group 1 leaves two leading ones, and the digit after them makes
    // "12.3K". Subtracting 1 keeps three digits together, so 123456 gives "123.4K".
    std::size_t group = (digits.size() - 1) / 3;
    std::size_t leading = digits.size() - 3 * group;
    std::string text = (amount < 0 ? "-" : "") + digits.substr(0, leading);
    if (showDecimalOnAll) text += {'.', digits[leading]};
    return text + CurrencySymbols[group];
}

std::string ShortMoney(double amount, bool showDecimal, bool showDecimalOnAll) {
    static constexpr std::array Units{1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24};
    for (std::size_t group = Units.size() - 1; group > 0; --group) {
        // The 1 taken off lets 999.5 move up to "1.0K" instead of rounding to "1000".
        if (std::abs(amount) > Units[group] - 1) {
            return FormatFixed(amount / Units[group], showDecimalOnAll ? 1 : 0) + CurrencySymbols[group];
        }
    }
    return FormatFixed(amount, showDecimal ? 1 : 0);
}

std::optional<Decimal> ParseAmount(std::string_view text) {
    constexpr int WidestExponent = 60;  // Beyond it, every mantissa has saturated or vanished.

    text = Trim(text);
    std::size_t mark = text.find_first_of("Ee");
    std::string_view mantissa = text.substr(0, mark);
    std::optional<Decimal> amount = Decimal::Parse(mantissa);
    if (!amount) {
        // A number that is only too large reads well once its digits are zeros.
        std::string shape(mantissa);
        // Zeroing the digits tells size from shape: an overlong number now parses and saturates
        // with its sign, while a stray letter still fails.
        std::ranges::replace_if(
            shape, [](char c) { return c >= '1' && c <= '9'; }, '0');
        if (!Decimal::Parse(shape)) return std::nullopt;
        amount = mantissa.starts_with('-') ? -Decimal::Max() : Decimal::Max();
    }
    if (mark == std::string_view::npos) return amount;

    std::optional<Decimal> written = Decimal::Parse(text.substr(mark + 1));
    if (!written) return std::nullopt;
    int exponent = std::clamp(written->ToInt(), -WidestExponent, WidestExponent);
    // "2.5E+03" is multiplied by 10 three times, which gives 2500.
    for (; exponent > 0; --exponent) *amount *= 10;
    for (; exponent < 0; ++exponent) *amount /= 10;
    return amount;
}

Decimal LoadAmount(std::string_view key) {
    // A stored 0 looks the same as a missing key; a caller that must tell them apart asks
    // Prefs::Has first, as OnCityChanged does.
    return ParseAmount(Prefs::GetString(key)).value_or(0);
}

}  // namespace tolltown
