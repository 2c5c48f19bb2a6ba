#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolltown {

/// Pixels in memory: RGBA with straight alpha, the top row first.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

using PictureRef = std::shared_ptr<const Picture>;

/// Reads the bytes of a PNG or JPEG file; none for anything else.
PictureRef DecodePicture(std::string_view bytes);
std::string EncodeJpeg(const Picture& picture);

/// Throws std::runtime_error when the file cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace tolltown
