#include "levels/challenges/level_writer.h"

#include <fstream>

#include "engine/render/mesh.h"

namespace tolltown {

std::string WriteValue(bool value) {
    return value ? "true" : "false";
}

std::string WriteValue(int value) {
    return std::to_string(value);
}

std::string WriteValue(float value) {
    return FormatTrimmed(value, 2);
}

std::string WriteValue(Vec3 value) {
    return WriteValue(value.y == 0 ? std::vector{value.x, value.z} : std::vector{value.x, value.y, value.z});
}

std::string WriteValue(Color value) {
    return fmt::format("\"#{:02X}\"", fmt::join(ToRgba(value), ""));
}

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tolltown
