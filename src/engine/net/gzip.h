#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolltown {

std::string Gzip(std::string_view bytes);
bool LooksGzipped(std::string_view bytes);

/// None for a damaged stream, and for one that holds more than `mostBytes`.
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t mostBytes);

}  // namespace tolltown
