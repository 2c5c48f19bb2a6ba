#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/decimal.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace tolltown {

/// A mistake in a content file. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a JSON file under assets/. Every read checks what it finds and throws a ContentError that says where,
/// such as "cities/first.json: roads[2].lanes: expected a whole number from 1 to 3".
///
///     for (const Content& road : Content::Load("cities/first.json")["roads"].Items())
///         lanes.push_back(road["lanes"].Int(1, 3));
class Content {
public:
    static std::filesystem::path Folder();  ///< The program's own assets, beside it, unless a tool chose others.
    /// For a tool that works on a copy of the assets, such as `levels check --assets DIR`.
    static void UseFolder(std::filesystem::path folder);
    static bool Exists(std::string_view path);
    static std::string ReadBytes(std::string_view path);
    static Content Load(std::string_view path);
    static Content FromText(std::string_view text, std::string name);

    bool Has(std::string_view member) const;
    Content operator[](std::string_view member) const;
    std::vector<Content> Items(std::size_t fewest = 0) const;
    std::vector<std::pair<std::string, Content>> Members() const;

    bool Bool() const;
    int Int(int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) const;
    float Float(float least = -Infinity, float most = Infinity) const;  ///< Always a finite one.
    std::string String() const;
    Decimal Amount() const;  ///< A number, or decimal text for what a number cannot hold.
    Decimal Amount(const Decimal& least, const Decimal& most) const;
    /// [x, y] and [x, y, z], each number finite and at most `reach` from 0: geometry built from a huge number would
    /// take all of the memory.
    Vec2 Point2(float reach = Infinity) const;
    Vec3 Point3(float reach = Infinity) const;
    Color Colour() const;  ///< "#RRGGBB"
    std::vector<int> Ints() const;
    std::vector<float> Floats(float least = -Infinity, float most = Infinity) const;

    /// The enumeration value whose name stands here; `names` are in the enumeration's order.
    template <class Enum>
    Enum OneOf(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    /// Refuses an object with any member but these, so that a misspelt optional member is not silently passed over.
    void Only(std::initializer_list<std::string_view> members) const;

    /// An optional member.
    bool Or(std::string_view member, bool otherwise) const;
    int Or(std::string_view member, int otherwise, int least = std::numeric_limits<int>::min(),
           int most = std::numeric_limits<int>::max()) const;
    float Or(std::string_view member, float otherwise, float least = -Infinity, float most = Infinity) const;
    std::string Or(std::string_view member, const char* otherwise) const;

    const Json& Raw() const { return *_value; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Content(std::shared_ptr<const Json> value, std::string file, std::string field);
    Content Inside(const Json& value, std::string field) const;
    int IndexAmong(std::initializer_list<std::string_view> names) const;

    std::shared_ptr<const Json> _value;  // Keeps the whole document alive.
    std::string _file;
    std::string _field;
};

}  // namespace tolltown
