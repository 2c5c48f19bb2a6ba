// The inspector of the authoring window: the tool fields of the selected object, as widgets, and a button for each of
// its tools' operations.
//
// A tool component knows nothing of any view. What the inspector shows of it is a ToolPanel, written beside the editor
// that hosts the tool (escape_panels.cpp, parking_panels.cpp, ...):
//
//     PanelOf<EditorSplineCreator>("EditorSplineCreator")
//         .Field("IsRoad", &EditorSplineCreator::IsRoad)
//         .Field("SelectedTilesColor", &EditorSplineCreator::SelectedTilesColor)
//         .Value<int>("PathCount", [](EditorSplineCreator& tool) { return int(tool.CreatedSplineDatas.size()); })
//         .Operation("SaveSplineData", &EditorSplineCreator::SaveSplineData);
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "challenges/levels/named_enum.h"
#include "engine/ui/ui.h"

namespace tolltown {

/// One field of a tool, with what reads and writes it.
struct ToolField {
    enum class Kind { Bool, Int, Float, Text, Vector, Colour, Choice, Object };

    /// Choice is an index into Choices; Object is the name of what the field points at.
    using Value = std::variant<bool, int, float, std::string, Vec3, Color>;

    std::string Label;
    Kind What = Kind::Int;
    std::vector<std::string> Choices;
    std::function<Value(Component&)> Get;
    std::function<void(Component&, const Value&)> Set;  ///< None for a field that is only shown.
};

/// A button of a tool.
struct ToolOperation {
    std::string Title;  ///< Also the button's name, so that a play script can press it.
    std::function<void(Component&)> Run;
};

/// What the inspector shows of one type of tool component.
struct ToolPanel {
    std::string Title;
    std::function<Component*(const Object&)> Find;  ///< The tool on that object, or none.
    std::vector<ToolField> Fields;
    std::vector<ToolOperation> Operations;
};

/// Writes the panel of tool T, field by field, from its members.
template <std::derived_from<Component> T>
class PanelOf {
public:
    explicit PanelOf(std::string title) {
        _panel.Title = std::move(title);
        _panel.Find = [](const Object& object) -> Component* { return object.Get<T>(); };
    }

    /// A field of type bool, int, float, std::string, Vec3, Color or a named enumeration, read by `get` and written by
    /// `set`; without `set` it is only shown. A Ref is only shown, by the name of what it points at.
    template <class M, class Get, class Set = std::nullptr_t>
    PanelOf& Value(std::string label, Get get, Set set = nullptr) {
        using Kind = ToolField::Kind;
        ToolField field{.Label = std::move(label)};
        const auto self = [](Component& component) -> T& { return static_cast<T&>(component); };
        if constexpr (NamedEnum<M>) {
            field.What = Kind::Choice;
            field.Choices = NamesOf(M{});
            field.Get = [=](Component& c) { return ToolField::Value(static_cast<int>(get(self(c)))); };
            if constexpr (!std::is_null_pointer_v<Set>)
                field.Set = [=](Component& c, const ToolField::Value& v) { set(self(c), M(std::get<int>(v))); };
        } else if constexpr (requires(M reference) { reference.Get(); }) {
            field.What = Kind::Object;
            field.Get = [=](Component& c) {
                const M target = get(self(c));
                return ToolField::Value(target ? ObjectName(*target) : std::string("（无）"));
            };
        } else {
            static_assert(std::is_constructible_v<ToolField::Value, M>, "no widget edits a field of this type");
            field.What = std::is_same_v<M, bool>          ? Kind::Bool
                         : std::is_same_v<M, int>         ? Kind::Int
                         : std::is_same_v<M, float>       ? Kind::Float
                         : std::is_same_v<M, std::string> ? Kind::Text
                         : std::is_same_v<M, Vec3>        ? Kind::Vector
                                                          : Kind::Colour;
            field.Get = [=](Component& c) { return ToolField::Value(get(self(c))); };
            if constexpr (!std::is_null_pointer_v<Set>)
                field.Set = [=](Component& c, const ToolField::Value& v) { set(self(c), std::get<M>(v)); };
        }
        _panel.Fields.push_back(std::move(field));
        return *this;
    }

    /// A member, edited in place; also one of a base of T.
    template <class M, class Base>
    requires std::derived_from<T, Base> PanelOf& Field(std::string label, M Base::*member) {
        if constexpr (requires(M reference) { reference.Get(); }) {
            return Value<M>(std::move(label), [member](T& tool) { return tool.*member; });
        } else {
            return Value<M>(
                std::move(label), [member](T& tool) { return tool.*member; },
                [member](T& tool, M value) { tool.*member = value; });
        }
    }

    /// A member of a record that the tool holds, such as the level that a loader keeps: `FieldOf("Mode",
    /// &Loader::Level, &Level::Mode)`. The record must be there while the panel is shown.
    template <class M, class Record, class Held>
    requires std::derived_from<Held, Record> PanelOf& FieldOf(std::string label, std::optional<Held> T::*record,
                                                              M Record::*member) {
        return Value<M>(
            std::move(label), [=](T& tool) { return *(tool.*record).*member; },
            [=](T& tool, M value) { *(tool.*record).*member = value; });
    }

    /// Runs after any field of the panel was set, such as a rebuild of the model that shows the fields.
    PanelOf& AfterSet(std::function<void(T&)> action) {
        _afterSet = std::move(action);
        return *this;
    }

    PanelOf& Operation(std::string title, std::function<void(T&)> action) {
        _panel.Operations.push_back(
            {std::move(title), [action = std::move(action)](Component& c) { action(static_cast<T&>(c)); }});
        return *this;
    }
    PanelOf& Operation(std::string title, void (T::*method)()) {
        return Operation(std::move(title), [method](T& tool) { (tool.*method)(); });
    }

    /// Hands the panel over; the builder is spent.
    operator ToolPanel() {
        if (_afterSet) {
            for (ToolField& field : _panel.Fields) {
                if (!field.Set) continue;
                field.Set = [set = std::move(field.Set), after = _afterSet](Component& c, const ToolField::Value& v) {
                    set(c, v);
                    after(static_cast<T&>(c));
                };
            }
        }
        return std::move(_panel);
    }

private:
    template <class Target>
    static std::string ObjectName(const Target& target) {
        if constexpr (std::derived_from<Target, Object>) {
            return target.Name;
        } else {
            return target.Owner().Name;
        }
    }

    ToolPanel _panel;
    std::function<void(T&)> _afterSet;
};

/// Shows the panels of the selected object's tools. After a field was set or an operation ran, `Edited` fires. The
/// list stays where the designer scrolled it when another object is shown, as far as the new panels reach, so that
/// what is edited is in view from the first frame.
class Inspector : public Component {
public:
    std::vector<ToolPanel> Panels;
    Ref<Object> Items;  ///< Where the rows go: the list of the column.
    Ref<ScrollView> Scroller;
    Ref<Text> Heading;  ///< The selected object's path.
    Event<> Edited;

    void Update() override;

private:
    struct Binding {
        const ToolField* Field;
        Ref<Component> Tool;
        Ref<Component> Widget;  // A Toggle, Dropdown or TextField, or the Text of a field only shown.
        int Axis = 0;           // Of a vector.
    };

    void Rebuild();
    void BuildPanel(const ToolPanel& panel, Component& tool);
    void BuildField(Object& rows, const ToolField& field, Component& tool);
    void Refresh();
    void Apply(const Binding& binding, const std::string& typed);

    Ref<Object> _shown;
    std::vector<Ref<Component>> _tools;  // Whose panels are shown.
    std::vector<Binding> _bindings;
    bool _wasAnyShown = false;
};

}  // namespace tolltown
