// Characters in UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace tolltown::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

inline bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes the first character off a text that is not empty. A broken one reads as Replacement.
inline char32_t Take(std::string_view& text) {
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return Replacement;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if (text.empty() || !IsContinuation(text.front())) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

inline std::size_t BytesOfFirst(std::string_view text, int characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) Take(rest);
    return text.size() - rest.size();
}

/// The start of the character before the one at `byte`, and of the one after it; both stop at the ends.
inline std::size_t Previous(std::string_view text, std::size_t byte) {
    while (byte > 0 && IsContinuation(text[--byte])) continue;
    return byte;
}

inline std::size_t Next(std::string_view text, std::size_t byte) {
    return byte + BytesOfFirst(text.substr(byte), 1);
}

inline int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

/// The text as a log line or a terminal may show it: control bytes and broken UTF-8 escaped, a line break as \n, a
/// tab as \t and others as \xHH, so that no byte from outside can move a terminal's cursor or break a line in two.
std::string Escaped(std::string_view bytes);

}  // namespace tolltown::Utf8
