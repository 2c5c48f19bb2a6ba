/*
 * Makes bytes printable by taking one character at a time and escaping the control characters and
 * broken sequences byte by byte.
 */
#include "engine/ui/utf8.h"

#include <fmt/format.h>

namespace tolltown::Utf8 {
namespace {

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char byte : bytes) {
        switch (byte) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            // The cast matters where char is signed, since a byte such as 0xE9 would be negative
            // there.
            default: out += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte)); break;
        }
    }
}

}  // namespace

std::string Escaped(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::string_view before = bytes;
        const char32_t character = Take(bytes);
        const std::string_view taken = before.substr(0, before.size() - bytes.size());
        // Take also returns Replacement for broken bytes, so the bytes themselves must tell
        // whether the text really contains that character.
        const bool broken = character == Replacement && taken != "\uFFFD";
        if (broken || character < ' ' || character == 0x7F) {
            AppendEscaped(text, taken);
        } else {
            text.append(taken);
        }
    }
    return text;
}

}  // namespace tolltown::Utf8
