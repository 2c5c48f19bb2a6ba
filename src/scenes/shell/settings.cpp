#include "art/kit.h"
#include "scenes/shell/shell.h"
#include "shell/ui/ui_manager.h"

namespace tolltown {
namespace {

Object& SwitchPicture(Object& row, bool on) {
    Frame frame = At(Anchor::Right, {-62, 0}, {92, 46});
    Object& track = Kit::Box(row, on ? "On" : "Off", frame, on ? Theme::Green : Theme::Grey, Kit::Round).Owner();
    float side = on ? 1 : -1;
    Kit::Box(track, "Knob", At(Anchor::Center, {23 * side, 0}, {38, 38}), Theme::White, Kit::Round);
    Kit::Label(track, "Text", At(Anchor::Center, {-18 * side, 0}, {36, 36}), on ? "开" : "关", {.Tint = Theme::White});
    return track;
}

UIManager::SwitchPictures SwitchRow(Object& list, std::string name, std::string icon, std::string title,
                                    void (UIManager::*flip)()) {
    Object& row = Kit::Card(list, std::move(name), Kit::Wide(78));
    Kit::Icon(row, "Icon", Kit::LeftSquare(44, 18), std::move(icon));
    Kit::Label(row, "Title", Fill(76, 0, 120, 0), std::move(title), {.Size = 24, .Align = Text::Align::Left});
    Kit::MakePressable(row).OnClick(UIManager::Instance, flip);
    return {SwitchPicture(row, true), SwitchPicture(row, false)};
}

}  // namespace

void BuildSettings(GameScene& scene) {
    auto popup = Kit::Popup(scene.Popups, "Settings", {.Title = "设置", .Size = {400, 264}});
    popup.HideOnClose();
    Object& list = Kit::Column(popup, "Switches", Fill(26, 26, 26, 62));
    UIManager& ui = *UIManager::Instance;
    ui.SoundButtonImage = SwitchRow(list, "SoundButton", "🎵", "音乐", &UIManager::OnClick_SoundButton);
    ui.HapticButtonImage = SwitchRow(list, "HapticButton", "📳", "振动", &UIManager::OnClick_HapticButton);

    Frame corner = At(Anchor::Right, {-42, 0}, {54, 54});
    Kit::RoundButton(scene.TopBar, "SettingsButton", {.Icon = "⚙️", .Tint = Theme::Blue}, corner)
        .OnClick(popup.Root, [&panel = popup.Root] { panel.Show(); });
}

}  // namespace tolltown
