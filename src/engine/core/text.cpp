/*
 * Turns numbers into text and back, and splits, trims and replaces text. Both parsers share
 * ParseNumber, which insists on using up the whole trimmed text, and FormatTrimmed shortens what
 * FormatFixed gives.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace tolltown {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped; "+-5" keeps its plus and is refused
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    // Most values were floats, whose 2.675 lies a hair below the half that it stands for.
    constexpr double FloatNoise = 6e-8;
    // Uncapped, a scaled 10,000,000 would gain 0.6 and round up to 10,000,001.
    constexpr double MostNoise = 1e-3;
    const double unit = std::pow(10.0, decimals);
    const double scaled = std::abs(value) * unit;
    // The float 2.675 at 2 places scales to about 267.499995; the noise adds 0.000016, so the
    // floor is 268 and the text "2.68".
    const double rounded = std::floor(scaled + 0.5 + std::min(scaled * FloatNoise, MostNoise));
    // The sign depends on the rounded value too, so -0.001 at 2 places is "0.00".
    return fmt::format("{}{:.{}f}", value < 0 && rounded > 0 ? "-" : "", rounded / unit, decimals);
}

std::string FormatTrimmed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Without a point the zeros are digits that count, as in "100".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start for ever.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace tolltown
