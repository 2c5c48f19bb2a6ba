#include "engine/storage/content.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace tolltown {

Content::Content(std::shared_ptr<const Json> value, std::string file, std::string field)
    : _value(std::move(value)), _file(std::move(file)), _field(std::move(field)) {}

namespace {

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
        return {std::make_shared<const Json>(Json::parse(text)), name, ""};
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

Content Content::Inside(const Json& value, std::string field) const {
    return {std::shared_ptr<const Json>(_value, &value), _file, std::move(field)};
}

void Content::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", _file, _field, _field.empty() ? "" : ": ", problem));
}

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
    if (value < least || value > most) Fail(fmt::format("expected a whole number from {} to {}", least, most));
    return value;
}

float Content::Float(float least, float most) const {
    float value = 0;
    if (!FromJson(*_value, value)) Fail("expected a number");
    if (!std::isfinite(value)) Fail("expected a number that a float can hold");
    if (value < least || value > most) Fail(fmt::format("expected a number from {} to {}", least, most));
    return value;
}

std::string Content::String() const {
    if (!_value->is_string()) Fail("expected a text");
    return _value->get<std::string>();
}

Decimal Content::Amount() const {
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
        if (std::ranges::find(members, name) == members.end()) member.Fail("there is no such member");
    }
}

int Content::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, String());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

bool Content::Or(std::string_view member, bool otherwise) const {
    return Has(member) ? (*this)[member].Bool() : otherwise;
}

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
