#pragma once

#include <array>

namespace tolltown {

/// The size of a printer head. Three of one size merge into one of the next.
enum class PrinterType { Small, Medium, Large, XL };

inline constexpr int PrinterTypeCount = 4;

/// One value for each size of head.
template <class T>
struct PerSize : std::array<T, PrinterTypeCount> {
    constexpr const T& Of(PrinterType size) const { return this->at(static_cast<int>(size)); }
    constexpr T& Of(PrinterType size) { return this->at(static_cast<int>(size)); }
};

/// How often a head goes over a line.
inline constexpr PerSize<int> PassesPerLine{{6, 5, 3, 1}};

}  // namespace tolltown
