#include "sdk/log_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/ui/utf8.h"

namespace tolltown {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view Mask = "***";

/// Words that make a name a secret's wherever they stand in it, in lower case.
constexpr std::array SecretWords = {
    "token",      "tokens",      "key",    "keys",    "secret",     "secrets", "password",
    "passwords",  "passwd",      "pwd",    "pass",    "passphrase", "auth",    "authorization",
    "credential", "credentials", "cred",   "creds",   "cookie",     "cookies", "session",
    "sessions",   "sid",         "openid", "unionid", "ticket",     "tickets", "signature",
    "sig",        "pem",         "jwt",    "otp",     "bearer",
};

/// Secrets' words as they stand in a name written without breaks between its words, such as "ACCESSTOKEN".
constexpr std::array SecretParts = {
    "token",      "secret",   "password", "passwd", "credential", "session",   "cookie", "authoriz", "authent",
    "authheader", "authcode", "authkey",  "apikey", "privatekey", "accesskey", "openid", "unionid",
};

/// Last words that make a name one about a secret rather than the secret itself, such as "tokenCount".
constexpr std::array MeasuringWords = {"count", "counts", "length",  "size",   "type", "kind",
                                       "name",  "names",  "expires", "expiry", "ttl"};

/// A login's one-time code is a secret, though "code" alone is too common a word to be one wherever it stands.
constexpr std::array CodeOwners = {"auth", "login", "js", "sms", "verify", "verification", "access", "wx"};

/// Schemes after which an authorization header's credentials follow.
constexpr std::array CredentialSchemes = {std::string_view("bearer"), std::string_view("basic")};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<const char*, N>& words) {
    return std::ranges::any_of(words, [&](std::string_view listed) { return word == listed; });
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsLower(c) || IsUpper(c) || IsDigit(c);
}
char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

/// A name's words in lower case: "privateKeyPem" gives "private", "key", "pem"; "HTTPHeader" gives "http", "header".
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char c = name[at];
        std::string& word = words.back();
        if (!IsAlnum(c)) {
            if (!word.empty()) words.emplace_back();
            continue;
        }
        if (!word.empty()) {
            const char before = name[at - 1];
            const bool breaks = (IsLower(before) && IsUpper(c)) || (IsDigit(before) != IsDigit(c)) ||
                                (IsUpper(before) && IsUpper(c) && at + 1 < name.size() && IsLower(name[at + 1]));
            if (breaks) words.emplace_back();
        }
        words.back() += Lower(c);
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

/// Just past the string literal whose opening quote stands at `quote`; the text's end for one that is cut off.
std::size_t EndOfString(std::string_view text, std::size_t quote) {
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

/// The end of the value that starts at `from`: a string, or all up to the comma or bracket that closes its level.
std::size_t EndOfValue(std::string_view text, std::size_t from) {
    if (text[from] == '"') return EndOfString(text, from);
    int depth = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        switch (text[at]) {
            case '"': at = EndOfString(text, at) - 1; break;
            case '{':
            case '[': ++depth; break;
            case '}':
            case ']':
                if (depth-- == 0) return at;
                break;
            case ',':
                if (depth == 0) return at;
                break;
            default: break;
        }
    }
    return text.size();
}

/// A string literal's text with its escapes decoded, or none for one that does not read.
std::optional<std::string> Decoded(std::string_view literal) {
    const std::optional<Json> text = ParseJson(literal);
    if (!text || !text->is_string()) return std::nullopt;
    return text->get<std::string>();
}

bool IsFieldNameCharacter(char c) {
    return IsAlnum(c) || c == '_' || c == '-' || c == '.' || c == '[' || c == ']' || c == '%';
}

/// Where a query's, a form's or a header's value ends.
std::size_t EndOfFieldValue(std::string_view text, std::size_t from) {
    const std::size_t end = text.find_first_of("&;#,'\"<> \t\r\n}", from);
    return end == text.npos ? text.size() : end;
}

/// Whether `text` holds a credential scheme's name, followed by a blank, at `at` as a word of its own.
std::size_t SchemeLengthAt(std::string_view text, std::size_t at) {
    if (at > 0 && IsAlnum(text[at - 1])) return 0;
    for (const std::string_view scheme : CredentialSchemes) {
        if (text.size() <= at + scheme.size() || Blanks.find(text[at + scheme.size()]) == text.npos) continue;
        const bool same =
            std::ranges::equal(text.substr(at, scheme.size()), scheme, [](char a, char b) { return Lower(a) == b; });
        if (same) return scheme.size();
    }
    return 0;
}

/// Text outside string literals, or a literal's own text: queries, forms and authorization headers.
std::string PlainMasked(std::string_view text) {
    std::string masked;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t scheme = SchemeLengthAt(text, at)) {
            const std::size_t token = text.find_first_not_of(Blanks, at + scheme);
            if (token != text.npos && EndOfFieldValue(text, token) > token) {
                masked.append(text.substr(at, token - at)).append(Mask);
                at = EndOfFieldValue(text, token);
                continue;
            }
        }
        masked += text[at];
        if (text[at] == '=') {
            std::size_t name = at;
            while (name > 0 && IsFieldNameCharacter(text[name - 1])) --name;
            const std::size_t end = EndOfFieldValue(text, at + 1);
            if (name < at && end > at + 1 && IsSecretName(text.substr(name, at - name))) {
                masked.append(Mask);
                at = end;
                continue;
            }
        }
        ++at;
    }
    return masked;
}

/// A string literal that is a value: a credential, or JSON, a query or a form inside it, masked.
std::string LiteralMasked(std::string_view literal) {
    const std::optional<std::string> text = Decoded(literal);
    if (!text) return PlainMasked(literal);
    const std::size_t first = text->find_first_not_of(Blanks);
    const bool holdsJson = first != text->npos && ((*text)[first] == '{' || (*text)[first] == '[');
    const std::string masked = holdsJson ? WithSecretsMasked(*text) : PlainMasked(*text);
    return masked == *text ? std::string(literal) : ToText(Json(masked));
}

std::string_view KindOf(std::string_view body) {
    const std::size_t first = body.find_first_not_of(Blanks);
    if (first != body.npos && body[first] == '<') return "HTML";
    for (std::string_view rest = body; !rest.empty();) {
        const std::string_view before = rest;
        const char32_t character = Utf8::Take(rest);
        const bool blank = Blanks.find(before.front()) != Blanks.npos;
        const bool broken = character == Utf8::Replacement && !before.starts_with("\uFFFD");
        if (broken || (!blank && (character < ' ' || character == 0x7F))) return "binary data";
    }
    return "text";
}

}  // namespace

std::string_view Masked(std::string_view secret) {
    return secret.empty() ? "" : Mask;
}

bool IsSecretName(std::string_view name) {
    const std::vector<std::string> words = Words(name);
    if (words.empty()) return false;
    if (words.size() > 1 && IsOneOf(words.back(), MeasuringWords)) return false;
    if (words.size() == 1 && words[0] == "code") return true;
    std::string joined;
    for (const std::string& word : words) {
        if (IsOneOf(word, SecretWords)) return true;
        if (word == "code" && std::ranges::any_of(words, [](const std::string& w) { return IsOneOf(w, CodeOwners); }))
            return true;
        joined += word;
    }
    return std::ranges::any_of(SecretParts,
                               [&](std::string_view part) { return joined.find(part) != std::string::npos; });
}

std::string WithSecretsMasked(std::string_view text) {
    std::string masked;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t quote = std::min(text.find('"', at), text.size());
        masked.append(PlainMasked(text.substr(at, quote - at)));
        if (quote == text.size()) break;
        const std::size_t end = EndOfString(text, quote);
        const std::string_view literal = text.substr(quote, end - quote);
        at = end;
        const std::size_t colon = text.find_first_not_of(Blanks, end);
        if (colon == text.npos || text[colon] != ':') {
            masked.append(LiteralMasked(literal));
            continue;
        }
        masked.append(literal);
        const std::optional<std::string> name = Decoded(literal);
        if (!name || !IsSecretName(*name)) continue;
        const std::size_t value = text.find_first_not_of(Blanks, colon + 1);
        if (value == text.npos || text.substr(value).starts_with("\"\"")) continue;  // An empty one hides nothing.
        masked.append(text.substr(at, value - at));
        masked.append(text[value] == '"' ? "\"***\"" : "***");
        at = EndOfValue(text, value);
    }
    return masked;
}

std::string ForLog(std::string_view body) {
    const std::string masked = WithSecretsMasked(body);
    std::string line;
    std::string_view rest = masked;
    while (!rest.empty() && line.size() < LongestLoggedBody) {
        const std::string_view before = rest;
        Utf8::Take(rest);
        line.append(Utf8::Escaped(before.substr(0, before.size() - rest.size())));
    }
    if (!rest.empty()) line += fmt::format("… ({} bytes in all)", masked.size());
    return line;
}

std::string BodyForLog(std::string_view body) {
    if (body.empty() || ParseJson(body)) return ForLog(body);
    return fmt::format("{} bytes of {} that could not be read", body.size(), KindOf(body));
}

}  // namespace tolltown
