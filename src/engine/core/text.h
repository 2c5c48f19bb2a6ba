// Numbers as text and back, and small string tools. Nothing here depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolltown {

/// Exactly `decimals` places, rounding half away from zero: (2.5, 0) is "3" and (1, 2) is "1.00".
std::string FormatFixed(double value, int decimals);

/// At most `decimals` places, without trailing zeros: (1.5, 2) is "1.5".
std::string FormatTrimmed(double value, int decimals);

/// The whole text as a number, blanks around it aside; none for anything else, and for what is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Keeps empty pieces: "3/7/" gives "3", "7" and "".
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace tolltown
