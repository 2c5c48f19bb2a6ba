/*
 * Turns single values and whole settings documents into text, and moves text to and from files.
 * The WriteValue overloads here are the leaves that the templates in the header call for each
 * field. WriteSettings walks a Json tree recursively and appends to one string.
 */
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
    // A point on the ground drops its y, so (3, 0, 5) becomes a list of two numbers, x and z.
    return WriteValue(value.y == 0 ? std::vector{value.x, value.z} : std::vector{value.x, value.y, value.z});
}

std::string WriteValue(Color value) {
    return fmt::format("\"#{:02X}\"", fmt::join(ToRgba(value), ""));
}

namespace {

constexpr int SettingsIndent = 2;

// The caller has already written the indent and key, so only later lines are indented here. [1, 2]
// stays on one line, while [[1, 2], [3, 4]] gets a line for each inner list; empty objects and
// lists stay {} and [].
void WriteSettings(const Json& value, int depth, std::string& text) {
    const std::string inside(std::size_t((depth + 1) * SettingsIndent), ' ');
    const std::string outside(std::size_t(depth * SettingsIndent), ' ');
    if (value.is_object() && !value.empty()) {
        text += "{\n";
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin()) text += ",\n";
            text += inside + Json(member.key()).dump() + ": ";
            WriteSettings(member.value(), depth + 1, text);
        }
        text += "\n" + outside + "}";
    } else if (value.is_array() && std::ranges::any_of(value, [](const Json& item) { return item.is_structured(); })) {
        text += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            text += (i > 0 ? ",\n" : "") + inside;
            WriteSettings(value[i], depth + 1, text);
        }
        text += "\n" + outside + "]";
    } else if (value.is_array()) {
        std::vector<std::string> items;
        for (const Json& item : value) items.push_back(item.dump());
        text += fmt::format("[{}]", fmt::join(items, ", "));
    } else {
        text += value.dump();
    }
}

}  // namespace

std::string SettingsToText(const Json& settings) {
    std::string text;
    WriteSettings(settings, 0, text);
    return text + "\n";
}

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On some platforms a directory opens like a file and would then read as empty text, so it is
    // refused by name.
    if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The flush makes a failed write, such as on a full disk, show in the stream's state while it
    // can still be tested; the destructor would drop the error.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tolltown
