// Amounts of money as text: short for the screen, and tolerant of whatever a save may hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/decimal.h"

namespace tolltown {

/// The short form, with a suffix per three digits. A Decimal is cut off (1999 gives "1.9K"), a float or double rounded
/// ("2.0K"). `showDecimal` gives amounts below 1000 a decimal place, and `showDecimalOnAll` the larger ones.
std::string ShortMoney(const Decimal& amount, bool showDecimal = false, bool showDecimalOnAll = true);
std::string ShortMoney(double amount, bool showDecimal = false, bool showDecimalOnAll = true);

/// How prices, rewards and the wallet are shown: "$950", "$12.3K".
inline std::string Dollars(const Decimal& amount) {
    return "$" + ShortMoney(amount);
}

/// Reads plain or exponent text, such as "10.50" or "2.5E+03". What is too large saturates; none for what is no number.
std::optional<Decimal> ParseAmount(std::string_view text);

/// The amount stored as text under `key`; 0 when it is absent or unreadable.
Decimal LoadAmount(std::string_view key);

}  // namespace tolltown
