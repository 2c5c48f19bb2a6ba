#include "sdk/utilities.h"

#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/utf8.h"

namespace tolltown {

CoroutineRunnerMb& CoroutineRunner::Runner() {
    static Ref<CoroutineRunnerMb> runner;
    if (!runner) runner = Scene::PersistentRoot().AddChild("CoroutineRunner").Add<CoroutineRunnerMb>();
    return *runner;
}

void CoroutineRunner::StartCoroutine(Routine<> routine, std::string_view name) {
    Runner().StartRoutine(std::move(routine), name);
}

void CoroutineRunner::StopCoroutine(std::string_view name) {
    Runner().StopRoutines(name);
}

void CoroutineRunner::StopAllCoroutines() {
    Runner().StopRoutines();
}

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = Random.Pick(std::string_view("0123456789abcdef"));
    }
    return guid;
}

std::string StoredGuid(std::string_view key) {
    if (Prefs::GetString(key).empty()) Prefs::SetString(key, NewGuid());
    return Prefs::GetString(key);
}

std::string_view Masked(std::string_view secret) {
    return secret.empty() ? "" : "***";
}

namespace {

/// How the names of members whose values the log never shows end, in lower case and without "_" or "-": they are
/// matched whatever the case of their letters and however their words are joined, so "refresh_token", "Session-Key"
/// and "apiKey" are all secrets, but "tokenCount" is not.
constexpr std::string_view SecretEndings[] = {"token", "key", "secret", "password", "authorization", "session"};

/// Just past the string literal whose opening quote stands at `quote`; the text's end for one that is cut off.
std::size_t EndOfString(std::string_view text, std::size_t quote) {
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

/// Whether a string literal, quotes included, reads as a secret's name once its escapes are decoded.
bool IsSecretName(std::string_view literal) {
    const std::optional<Json> name = ParseJson(literal);
    if (!name || !name->is_string()) return false;
    std::string joined;
    for (const unsigned char c : name->get<std::string>()) {
        if (c != '_' && c != '-') joined += static_cast<char>(std::tolower(c));
    }
    return std::ranges::any_of(SecretEndings, [&](std::string_view ending) { return joined.ends_with(ending); });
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

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char byte : bytes) {
        switch (byte) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte)); break;
        }
    }
}

}  // namespace

std::string WithSecretsMasked(std::string_view json) {
    // Read token by token rather than parsed, so that a body cut short or broken is masked as well as a sound one.
    constexpr std::string_view Blanks = " \t\r\n";
    std::string masked;
    std::size_t at = 0;
    while (at < json.size()) {
        const std::size_t quote = json.find('"', at);
        if (quote == json.npos) break;
        const std::size_t end = EndOfString(json, quote);
        masked.append(json.substr(at, end - at));
        at = end;
        if (!IsSecretName(json.substr(quote, end - quote))) continue;
        const std::size_t colon = json.find_first_not_of(Blanks, end);
        if (colon == json.npos || json[colon] != ':') continue;
        const std::size_t value = json.find_first_not_of(Blanks, colon + 1);
        if (value == json.npos || json.substr(value).starts_with("\"\"")) continue;  // An empty one hides nothing.
        masked.append(json.substr(at, value - at));
        masked.append(json[value] == '"' ? "\"***\"" : "***");
        at = EndOfValue(json, value);
    }
    masked.append(json.substr(std::min(at, json.size())));
    return masked;
}

std::string ForLog(std::string_view body) {
    const std::string masked = WithSecretsMasked(body);
    std::string line;
    std::string_view rest = masked;
    while (!rest.empty() && line.size() < LongestLoggedBody) {
        const std::string_view before = rest;
        const char32_t character = Utf8::Take(rest);
        const std::string_view bytes = before.substr(0, before.size() - rest.size());
        const bool broken = character == Utf8::Replacement && bytes != "\uFFFD";
        if (broken || character < ' ' || character == 0x7F) {
            AppendEscaped(line, bytes);
        } else {
            line.append(bytes);
        }
    }
    if (!rest.empty()) line += fmt::format("… ({} bytes in all)", masked.size());
    return line;
}

Object& SpawnFromPath(Object& parent, const std::string& path) {
    const Template* build = Scene::FindTemplate(path);
    if (!build) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    return parent.Spawn(path, *build);
}

}  // namespace tolltown
