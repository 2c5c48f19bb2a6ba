/*
 * Keeps a column of widgets in step with the tools of the selected object. Update compares the
 * selection and its tools with what is shown, rebuilds the rows when they differ, and then has the
 * current field values copied into the widgets. Edits run the other way: a widget's callback sets
 * the field, for typed text by way of Parse, and fires Edited. The bindings tie the two directions
 * together; they are made while the rows are built and dropped at the next rebuild. They point at
 * fields inside Panels, so that list must not change while rows made from it are in use.
 */
#include "levels/edit/inspector.h"

#include "art/kit.h"
#include "engine/render/mesh.h"
#include "levels/edit/selection.h"

namespace tolltown {
namespace {

constexpr float RowHeight = 46;
constexpr float LabelWidth = 176;
// "SelectedTilesColor" has exactly 18 and stays beside its widget; "LevelEndHammerJokerReward" has
// 25 and goes above it.
constexpr std::size_t LongestSideLabel = 18;  // Characters that fit beside a widget.
constexpr float ButtonHeight = 54;
constexpr Kit::TextStyle FieldLabel{.Size = 17, .Align = Text::Align::Left};
constexpr Kit::TextStyle PanelTitle{.Size = 20, .Tint = Theme::Blue, .Align = Text::Align::Left};
const char* const Axes[] = {"X", "Y", "Z"};

using Kind = ToolField::Kind;

// `axis` picks the figure of a Vec3 and is ignored for all other types, whose callers pass 0.
std::string TextOf(const ToolField::Value& value, int axis) {
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) return FormatTrimmed(*number, 3);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* vector = std::get_if<Vec3>(&value)) return FormatTrimmed((*vector)[axis], 3);
    if (const auto* colour = std::get_if<Color>(&value)) return fmt::format("#{:02X}", fmt::join(ToRgba(*colour), ""));
    // Only bool is left here. A new alternative in ToolField::Value needs a branch above, or
    // std::get throws.
    return std::get<bool>(value) ? "true" : "false";
}

/// None when the text does not fit the field.
std::optional<ToolField::Value> Parse(const ToolField& field, const ToolField::Value& now, const std::string& typed,
                                      int axis) {
    switch (field.What) {
        case Kind::Int:
            if (const auto number = ParseInt(typed)) return *number;
            return std::nullopt;
        case Kind::Float:
            if (const auto number = ParseFloat(typed)) return *number;
            return std::nullopt;
        // Any text fits, the empty one included, so a setter that wants a certain form has to
        // check it itself.
        case Kind::Text: return typed;
        case Kind::Vector: {
            const auto number = ParseFloat(typed);
            if (!number) return std::nullopt;
            // One box holds one axis, and the other two come from the field's value at this
            // moment: 5 typed for Y of (1, 2, 3) gives (1, 5, 3).
            Vec3 vector = std::get<Vec3>(now);
            vector[axis] = *number;
            return vector;
        }
        case Kind::Colour:
            if (const auto colour = Color::Parse(typed)) return *colour;
            return std::nullopt;
        // Bool and Choice have widgets of their own and Object is only shown, so none of them is
        // typed.
        default: return std::nullopt;
    }
}

}  // namespace

void Inspector::Update() {
    Object* selected = Selection::Instance ? Selection::Instance->Selected().Get() : nullptr;
    std::vector<Ref<Component>> tools;
    if (selected) {
        // One entry for each panel, empty where the object lacks the tool. Rebuild relies on
        // `_tools[i]` belonging to `Panels[i]`.
        for (const ToolPanel& panel : Panels) tools.emplace_back(panel.Find(*selected));
    }
    // Comparing the tools as well catches a component that came or went on the same object. The
    // last test is for a shown object that is gone: `_shown` is then as empty as the selection,
    // but its rows still have to be cleared.
    if (selected != _shown.Get() || tools != _tools || (!selected && _wasAnyShown)) {
        _shown = selected;
        _tools = std::move(tools);
        Rebuild();
    }
    if (_shown && Heading->Get() != _shown->Name) Heading->Set(_shown->Name);  // Renamed, such as by a tool.
    Refresh();
}

void Inspector::Rebuild() {
    // The bindings go first, as they refer to the widgets destroyed below.
    _bindings.clear();
    for (Object& row : Items->Children()) {
        row.Hide();
        row.Destroy();
    }
    _wasAnyShown = _shown;
    if (!_shown) {
        Heading->Set("未选中物体");
        return;
    }
    Heading->Set(_shown->Name);
    bool anyPanel = false;
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        if (!_tools[i]) continue;
        BuildPanel(Panels[i], *_tools[i]);
        anyPanel = true;
    }
    if (!anyPanel)
        Kit::Label(*Items, "NoTools", Kit::Wide(RowHeight), "这个物体没有工具", FieldLabel).Paint = Theme::Muted;
    if (Scroller) {
        // The new rows need their places before the scroller can tell how far the list reaches.
        Ui::Layout();
        Scroller->ScrollBy(0);  // Shorter panels than the last ones pull the list back at once.
    }
}

void Inspector::BuildPanel(const ToolPanel& panel, Component& tool) {
    Kit::Label(*Items, panel.Title, Kit::Wide(36), panel.Title, PanelTitle);
    for (const ToolField& field : panel.Fields) BuildField(*Items, field, tool);
    for (const ToolOperation& operation : panel.Operations) {
        // The callback refers to `operation` inside Panels, not to a copy. Edited fires after the
        // operation returns, also when it only logged a warning, but not when it throws.
        Kit::PushButton(*Items, operation.Title, Kit::Wide(ButtonHeight),
                        {.Title = operation.Title, .Tint = Theme::Blue})
            .OnClick(tool, [this, &operation, &tool] {
                operation.Run(tool);
                Edited.Fire();
            });
    }
}

void Inspector::BuildField(Object& rows, const ToolField& field, Component& tool) {
    // A label too long for its column stands on a line of its own above the widget, rather than shrink; so does a
    // vector's, whose three boxes would otherwise shrink their figures below what can be read.
    const bool stacked = field.Label.size() > LongestSideLabel || field.What == Kind::Vector;
    // A stacked row is 2 * 46 - 10 = 82 high, which holds the label's band of 32 above the
    // widget's band of 38.
    Object& row = AddElement(rows, field.Label, Kit::Wide(stacked ? 2 * RowHeight - 10 : RowHeight));
    const Frame label =
        stacked ? TopBand(RowHeight - 14, 0, 4) : At(Anchor::Left, {LabelWidth / 2 + 4, 0}, {LabelWidth, RowHeight});
    Kit::Label(row, "Label", label, field.Label, FieldLabel);
    const Frame room = stacked ? BottomBand(RowHeight - 8, 4, 0) : Fill(LabelWidth + 10, 4, 0, 4);
    const auto bind = [&](Component& widget, int axis = 0) { _bindings.push_back({&field, tool, widget, axis}); };

    // This test comes before those for the kinds, so a bool without a setter becomes the text
    // "true" or "false" and not a box that cannot be ticked.
    if (!field.Set || field.What == Kind::Object) {
        bind(Kit::Label(row, "Value", room, "", FieldLabel));
    } else if (field.What == Kind::Bool) {
        Toggle& box = Kit::CheckBox(row, "Value", room, "");
        bind(box);
        box.Changed.Subscribe(box, [this, &field, &tool](bool on) {
            field.Set(tool, on);
            Edited.Fire();
        });
    } else if (field.What == Kind::Choice) {
        Dropdown& choice = Kit::Choice(row, "Value", room, field.Choices);
        bind(choice);
        choice.Changed.Subscribe(choice, [this, &field, &tool](int index) {
            field.Set(tool, index);
            Edited.Fire();
        });
    } else {
        const int parts = field.What == Kind::Vector ? 3 : 1;
        Object& boxes = Kit::Row(row, "Value", room, 6);
        for (int axis = 0; axis < parts; ++axis) {
            TextField& input = Kit::InputBox(boxes, parts > 1 ? Axes[axis] : "Input", Fill(), "");
            input.TypesOver = true;
            bind(input, axis);
            // The binding is captured by value: `_bindings` may reallocate as further fields are
            // added and is cleared by Rebuild, so a reference into it would dangle.
            input.EditingEnded.Subscribe(
                input, [this, binding = _bindings.back()](const std::string& typed) { Apply(binding, typed); });
        }
    }
}

void Inspector::Apply(const Binding& binding, const std::string& typed) {
    // Editing can end after the tool is gone.
    if (!binding.Tool) return;
    const ToolField& field = *binding.Field;
    const std::optional<ToolField::Value> value = Parse(field, field.Get(*binding.Tool), typed, binding.Axis);
    // The field keeps its value, and Refresh writes that back into the box once it is no longer
    // being edited.
    if (!value) {
        Log::Warning("{}: \"{}\" is not a value for this field", field.Label, typed);
        return;
    }
    field.Set(*binding.Tool, *value);
    Edited.Fire();
}

void Inspector::Refresh() {
    // The casts tell which widget BuildField chose, and it chose by the field's kind. A Toggle
    // therefore always meets a bool and a Dropdown an int, and std::get does not throw.
    for (const Binding& binding : _bindings) {
        if (!binding.Tool || !binding.Widget) continue;
        const ToolField::Value value = binding.Field->Get(*binding.Tool);
        if (auto* box = dynamic_cast<Toggle*>(binding.Widget.Get())) {
            box->SetOn(std::get<bool>(value), false);
        } else if (auto* choice = dynamic_cast<Dropdown*>(binding.Widget.Get())) {
            choice->Select(std::get<int>(value), false);
        } else if (auto* input = dynamic_cast<TextField*>(binding.Widget.Get())) {
            // The box being typed in is left alone, or each refresh would wipe out the unfinished
            // text. The other boxes of the same vector still follow their values.
            if (TextField::Editing() != input) input->Set(TextOf(value, binding.Axis));
        } else if (auto* text = dynamic_cast<Text*>(binding.Widget.Get())) {
            // A vector that is only shown stands in one line.
            text->Set(std::holds_alternative<Vec3>(value)
                          ? fmt::format("{}, {}, {}", TextOf(value, 0), TextOf(value, 1), TextOf(value, 2))
                          : TextOf(value, binding.Axis));
        }
    }
}

}  // namespace tolltown
