/*
 * Keeps the tuning entries in the order they were added, with an index by name beside them.
 * AddSettings fills both from the authored content and checks it against TuningNames. OnCreate
 * then loads every entry and, where there is a panel, builds the rows, so an entry added later is
 * neither loaded nor given a row by it. SetDefault and PasteListAsJSON change the values in
 * memory, and ResetToDefaultSettings goes through each entry's Store.
 */
#include "shell/tuning/secret_settings.h"

#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/content.h"
#include "engine/storage/prefs.h"
#include "shell/tuning/tuning_names.h"

namespace tolltown {
namespace {

struct SerializableSettingListClass {
    std::string PlayerPrefName;
    float Value = 0;

    void Fields(auto&& field) {
        field("PlayerPrefName", PlayerPrefName);
        field("Value", Value);
    }
};

struct SerializableSettingsClass {
    std::vector<SerializableSettingListClass> Items;

    // The text calls this list by the string given here, not by the member's name, so changing the
    // string would make lists copied earlier unreadable.
    void Fields(auto&& field) { field("SerializableSettingListClasses", Items); }
};

}  // namespace

MySecretSetting& SecretSettings::AddSetting(std::string name, float value, MySecretSetting::SettingSaveType type) {
    auto setting = std::make_shared<MySecretSetting>();
    setting->PrefName = name;
    setting->saveType = type;
    setting->myValue = setting->myDefaultValue = value;
    // Copies the name before the next line moves it away. A duplicate name keeps its first entry
    // here, though the list gets both. The plain pointer survives growth of the list, because the
    // shared pointer there owns the setting.
    _byName.try_emplace(name, setting.get());
    _entries.push_back({std::move(name), setting});
    return *setting;
}

void SecretSettings::AddSettings(const Content& entries, const std::vector<std::string>& mayAlsoHold) {
    constexpr std::string_view Members[] = {"type", "value", "min", "max", "shown"};
    const std::vector<TuningName>& wanted = TuningNames();
    for (const auto& [name, entry] : entries.Members()) {
        const auto known = std::ranges::find(wanted, name, &TuningName::Name);
        if (known == wanted.end() && std::ranges::find(mayAlsoHold, name) == mayAlsoHold.end())
            entry.Fail("no part of the game reads this name");
        // An unknown member is refused because a misspelt "shown", for one, would otherwise just
        // fall back to true.
        for (const auto& [member, value] : entry.Members()) {
            if (std::ranges::find(Members, member) == std::end(Members))
                value.Fail(fmt::format("expected one of {}", fmt::join(Members, ", ")));
        }
        const auto type = entry["type"].OneOf<MySecretSetting::SettingSaveType>({"Int", "Float"});
        if (known != wanted.end() && type != known->Type) {
            using enum MySecretSetting::SettingSaveType;
            entry["type"].Fail(fmt::format("the game reads it as {}", known->Type == Int ? "Int" : "Float"));
        }
        // The limits are read before the value, which is checked against them.
        const int least = entry["min"].Int();
        const int most = entry["max"].Int(least);
        MySecretSetting& setting =
            AddSetting(name, entry["value"].Float(static_cast<float>(least), static_cast<float>(most)), type);
        setting.SliderMinVal = least;
        setting.SliderMaxVal = most;
        setting.ShowSlider = entry.Or("shown", true);
    }
    // The loop above finds names that are too many; this one finds those that are missing. Names
    // in mayAlsoHold are not looked for here, which is what makes them optional.
    for (const TuningName& name : wanted) {
        if (!entries.Has(name.Name)) entries.Fail(fmt::format("lacks \"{}\", which the game reads", name.Name));
    }
}

MySecretSetting* SecretSettings::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

float SecretSettings::GetSettingValue(std::string_view name) const {
    const MySecretSetting* setting = Find(name);
    return setting ? setting->myValue : 0;
}

void SecretSettings::ResetToDefaultSettings() {
    for (const auto& entry : _entries) entry.SecretSetting->Store(entry.SecretSetting->myDefaultValue);
}

void SecretSettings::SetDefault(std::string_view name, float value) {
    if (MySecretSetting* setting = Find(name)) setting->myValue = setting->myDefaultValue = value;
}

void SecretSettings::CopyListAsJSON() const {
    SerializableSettingsClass list;
    // Takes the defaults, not the live values, so a slider that has been moved does not show in
    // the copied list.
    for (const auto& [name, setting] : _entries) list.Items.push_back({name, setting->myDefaultValue});
    Device::SetClipboard(RecordToText(list));
}

bool SecretSettings::PasteListAsJSON() {
    auto list = ParseRecord<SerializableSettingsClass>(Device::Clipboard());
    // Checks the whole list before the first change, so one infinite or NaN value leaves every
    // entry as it was.
    if (!list || !std::ranges::all_of(list->Items, [](const auto& item) { return std::isfinite(item.Value); }))
        return false;
    for (const auto& [name, value] : list->Items) SetDefault(name, value);
    // A list that parses but is empty gives false. Names without an entry are passed over by
    // SetDefault and still count towards true.
    return !list->Items.empty();
}

void SecretSettings::ResetGame() {
    Prefs::DeleteAll();
    Prefs::SetFrozen(true);  // Until the next scene is built, or this one's managers would write their values back.
    Scene::Reload();
}

void SecretSettings::SetAllDisable() {
    for (const auto& entry : _entries) entry.SecretSetting->ShowSlider = false;
}

// Shows the first `index` entries: 3 shows entries 0, 1 and 2, a negative number shows none, and
// one beyond the end shows all. It hides nothing, so call SetAllDisable first to show only these.
void SecretSettings::SetActivateUntil(int index) {
    for (const auto& entry : _entries | std::views::take(std::max(index, 0))) entry.SecretSetting->ShowSlider = true;
}

void SecretSettings::OnCreate() {
    // Loading comes first, so that the rows are set up from entries already loaded.
    for (const auto& entry : _entries) entry.SecretSetting->Load();
    if (SettingsParent && SettingPrefab) BuildRows();
}

// Stretches the parent to the sum of its rows' heights: three rows of 80 make 240. A row without a
// UiRect adds nothing.
void SecretSettings::BuildRows() {
    float height = 0;
    for (const auto& entry : _entries) {
        Object& row = SettingsParent->Spawn(entry.PlayerPrefName, SettingPrefab);
        entry.SecretSetting->SetUiComponents(row);
        if (const auto* rect = row.Get<UiRect>()) height += rect->Size.y;
    }
    if (auto* rect = SettingsParent->Get<UiRect>()) rect->Size.y = height;
}

}  // namespace tolltown
