/*
 * Reads JSON documents through Content, a small handle made of a shared document, the file's name
 * and the path of one value. Load goes through ReadBytes and FromText, where a DuplicateFinder
 * watches the parse; operator[], Items and Members then hand out handles to inner values with a
 * longer path. The typed reads check kind and range and end in Fail, which builds the message from
 * that path. The folder of the assets is one setting shared by the whole process.
 */
#include "engine/storage/content.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/ui/utf8.h"

namespace tolltown {
namespace {

/// Follows the parser through the document, to name the place of a member that stands twice in one object, whose
/// first value the parser would drop without a word.
class DuplicateFinder {
public:
    explicit DuplicateFinder(const std::string& file) : _file(file) {}

    // Returning true keeps the value that was parsed. The ContentError thrown here is no
    // Json::exception, so it passes the catch in FromText unchanged.
    bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed) {
        using enum Json::parse_event_t;
        switch (event) {
            case object_start:
            // NextName() runs before the push, while the parent is still on top.
            case array_start: _frames.push_back({.Name = NextName(), .IsList = event == array_start}); break;
            case object_end:
            case array_end: _frames.pop_back(); break;
            case key: {
                Frame& object = _frames.back();
                object.Key = parsed.get<std::string>();
                if (!object.Keys.insert(object.Key).second)
                    throw ContentError(
                        Utf8::Escaped(fmt::format("{}: {}: this member stands twice in one object", _file, Path())));
                break;
            }
            // A plain value opens no frame, but in a list it must be counted: in [5, {}] the
            // object is then [1].
            case value: NextName(); break;
        }
        return true;
    }

private:
    struct Frame {
        std::string Name;  ///< Of the object or list, from the top of the document.
        bool IsList = false;
        int Items = 0;
        std::string Key;
        std::set<std::string> Keys;
    };

    std::string Path() const {
        const Frame& object = _frames.back();
        return object.Name.empty() ? object.Key : fmt::format("{}.{}", object.Name, object.Key);
    }

    /// The place of the value that the parser has reached.
    std::string NextName() {
        // The top of the document has no name, so its members are plain "roads" and not ".roads".
        if (_frames.empty()) return "";
        Frame& parent = _frames.back();
        if (parent.IsList) return fmt::format("{}[{}]", parent.Name, parent.Items++);
        return Path();
    }

    // Refers to the `name` of FromText, which outlives the parse.
    const std::string& _file;
    std::vector<Frame> _frames;
};

/// "from 1 to 3", "1 or more", "at most 3".
/// Either end may be open: the largest or smallest number of its type, or an infinity.
template <class Number>
std::string Range(Number least, Number most) {
    using Limits = std::numeric_limits<Number>;
    const Number highest = Limits::has_infinity ? Limits::infinity() : Limits::max();
    const Number lowest = Limits::has_infinity ? -Limits::infinity() : Limits::lowest();
    // Bounds of 1 and the largest int give "1 or more"; comparing with an infinity does the same
    // for an open float.
    if (most >= highest) return fmt::format("{} or more", least);
    if (least <= lowest) return fmt::format("at most {}", most);
    return fmt::format("from {} to {}", least, most);
}

}  // namespace

Content::Content(std::shared_ptr<const Json> value, std::string file, std::string field)
    : _value(std::move(value)), _file(std::move(file)), _field(std::move(field)) {}

namespace {

// The folder is worked out on the first call and then kept: a program at /opt/game/bin/run finds
// /opt/game/share/tolltown.
std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tolltown";
    return folder;
}

}  // namespace

std::filesystem::path Content::Folder() {
    return ChosenFolder();
}

void Content::UseFolder(std::filesystem::path folder) {
    ChosenFolder() = std::move(folder);
}

bool Content::Exists(std::string_view path) {
    return std::filesystem::is_regular_file(Folder() / path);
}

std::string Content::ReadBytes(std::string_view path) {
    std::ifstream file(Folder() / path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: cannot be read from {}", path, Folder().string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Content Content::Load(std::string_view path) {
    return FromText(ReadBytes(path), std::string(path));
}

Content Content::FromText(std::string_view text, std::string name) {
    try {
        return {std::make_shared<const Json>(Json::parse(text, DuplicateFinder(name))), name, ""};
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", name, Utf8::Escaped(error.what())));
    }
}

// The new pointer shares ownership of the whole document but points at `value`, so `value` must
// lie within that document. No JSON is copied.
Content Content::Inside(const Json& value, std::string field) const {
    return {std::shared_ptr<const Json>(_value, &value), _file, std::move(field)};
}

void Content::Fail(std::string_view problem) const {
    // A member's name comes from the file, and may hold any bytes.
    throw ContentError(Utf8::Escaped(fmt::format("{}: {}{}{}", _file, _field, _field.empty() ? "" : ": ", problem)));
}

// A value that is no object has no members, so operator[] reports both cases with one message.
bool Content::Has(std::string_view member) const {
    return _value->is_object() && _value->contains(std::string(member));
}

Content Content::operator[](std::string_view member) const {
    if (!Has(member)) Fail(fmt::format("expected an object with the member \"{}\"", member));
    return Inside(_value->at(std::string(member)), fmt::format("{}{}{}", _field, _field.empty() ? "" : ".", member));
}

std::vector<Content> Content::Items(std::size_t fewest) const {
    if (!_value->is_array()) Fail("expected a list");
    if (_value->size() < fewest) {
        Fail(fewest == 1 ? std::string("expected a list that is not empty")
                         : fmt::format("expected a list of at least {}", fewest));
    }
    std::vector<Content> items;
    // items.size() is still the index of the item being added, so the first is [0].
    for (const Json& item : *_value) items.push_back(Inside(item, fmt::format("{}[{}]", _field, items.size())));
    return items;
}

std::vector<std::pair<std::string, Content>> Content::Members() const {
    if (!_value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Content>> members;
    for (const auto& member : _value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Content::Bool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

int Content::Int(int least, int most) const {
    int value = 0;
    if (!FromJson(*_value, value)) Fail("expected a whole number");
    if (value < least || value > most) Fail("expected a whole number " + Range(least, most));
    return value;
}

float Content::Float(float least, float most) const {
    float value = 0;
    if (!FromJson(*_value, value)) Fail("expected a number");
    // An infinity would pass the default bounds, and a NaN passes both comparisons below, so they
    // are refused first.
    if (!std::isfinite(value)) Fail("expected a number that a float can hold");
    if (value < least || value > most) Fail("expected a number " + Range(least, most));
    return value;
}

std::string Content::String() const {
    if (!_value->is_string()) Fail("expected a text");
    return _value->get<std::string>();
}

Decimal Content::Amount() const {
    // Integers go first, because is_number() holds for them too and would take them through a
    // double, where 9007199254740993 becomes 9007199254740992.
    if (_value->is_number_integer()) return _value->get<std::int64_t>();
    if (_value->is_number()) return Decimal(_value->get<double>());
    const std::optional<Decimal> amount = _value->is_string() ? Decimal::Parse(String()) : std::nullopt;
    if (!amount) Fail("expected an amount");
    return *amount;
}

Decimal Content::Amount(const Decimal& least, const Decimal& most) const {
    const Decimal amount = Amount();
    if (amount < least || amount > most)
        Fail(fmt::format("expected an amount from {} to {}", least.ToString(), most.ToString()));
    return amount;
}

Vec2 Content::Point2(float reach) const {
    // The numbers are checked before their count, so a bad one is reported under its own index.
    const std::vector<float> numbers = Floats(-reach, reach);
    if (numbers.size() != 2) Fail("expected two numbers");
    return {numbers[0], numbers[1]};
}

Vec3 Content::Point3(float reach) const {
    const std::vector<float> numbers = Floats(-reach, reach);
    if (numbers.size() != 3) Fail("expected three numbers");
    return {numbers[0], numbers[1], numbers[2]};
}

Color Content::Colour() const {
    const std::optional<Color> color = Color::Parse(String());
    if (!color) Fail("expected a colour such as \"#4CC35B\"");
    return *color;
}

std::vector<int> Content::Ints() const {
    std::vector<int> numbers;
    for (const Content& item : Items()) numbers.push_back(item.Int());
    return numbers;
}

std::vector<float> Content::Floats(float least, float most) const {
    std::vector<float> numbers;
    for (const Content& item : Items()) numbers.push_back(item.Float(least, most));
    return numbers;
}

void Content::Only(std::initializer_list<std::string_view> members) const {
    for (const auto& [name, member] : Members()) {
        // Failing on the member rather than on this object puts the unknown name into the message.
        if (std::ranges::find(members, name) == members.end()) member.Fail("there is no such member");
    }
}

// Gives the place in `names`, counted from 0, which OneOf casts to the enumeration: the third name
// gives 2, so the values must run 0, 1, 2 without gaps.
int Content::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, String());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

// The default stands in only when the member is absent or this is no object. A member that is
// there with the wrong type, null included, fails.
bool Content::Or(std::string_view member, bool otherwise) const {
    return Has(member) ? (*this)[member].Bool() : otherwise;
}

// `otherwise` is returned without a range check, so it may lie outside the bounds.
int Content::Or(std::string_view member, int otherwise, int least, int most) const {
    return Has(member) ? (*this)[member].Int(least, most) : otherwise;
}

float Content::Or(std::string_view member, float otherwise, float least, float most) const {
    return Has(member) ? (*this)[member].Float(least, most) : otherwise;
}

std::string Content::Or(std::string_view member, const char* otherwise) const {
    return Has(member) ? (*this)[member].String() : otherwise;
}

}  // namespace tolltown
