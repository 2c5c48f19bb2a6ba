/*
 * Builds the settings pop-up with its two switch rows, and the round button in the top bar that
 * opens it. A click on a row goes to a method of UIManager, which also receives the row's on and
 * off pictures, so UIManager's instance must exist before this runs.
 */
#include "art/kit.h"
#include "art/widgets/switch_row.h"
#include "scenes/shell/shell.h"
#include "shell/ui/ui_manager.h"

namespace tolltown {
namespace {

UIManager::SwitchPictures SwitchRow(Object& list, std::string name, std::string icon, std::string title,
                                    void (UIManager::*flip)()) {
    const Kit::SwitchView row = Kit::SwitchRow(list, std::move(name), std::move(icon), std::move(title));
    row.OnClick(UIManager::Instance, flip);
    return {row.On, row.Off};
}

}  // namespace

void BuildSettings(GameScene& scene) {
    auto popup = Kit::Popup(scene.Popups, "Settings", {.Title = "设置", .Size = {400, 264}});
    popup.HideOnClose();
    Object& list = Kit::Column(popup, "Switches", Fill(26, 26, 26, 62));
    UIManager& ui = *UIManager::Instance;
    ui.SoundButtonImage = SwitchRow(list, "SoundButton", "🎵", "音乐", &UIManager::OnClick_SoundButton);
    ui.HapticButtonImage = SwitchRow(list, "HapticButton", "📳", "振动", &UIManager::OnClick_HapticButton);

    Frame corner = At(Anchor::Right, {-44, 0}, {Kit::SideButtonSide, Kit::SideButtonSide});
    // The capture binds to the panel object itself, since the local `popup` is gone by the time of
    // a click.
    Kit::RoundButton(scene.TopBar, "SettingsButton", {.Icon = "⚙️", .Tint = Theme::Blue}, corner)
        .OnClick(popup.Root, [&panel = popup.Root] { panel.Show(); });
}

}  // namespace tolltown
