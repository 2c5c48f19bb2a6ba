#include "art/kit.h"
#include "economy/big_map/big_map_map_button.h"
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/upgrades/upgrades_panel.h"
#include "engine/ui/modal.h"
#include "monetisation/ads/rewarded_upgrade_buttons.h"
#include "scenes/economy/economy.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"

namespace tolltown {
namespace {

struct UpgradeLook {
    const char* Name;  ///< Of the star bar's saved key, and with "Button" of the object.
    Kit::ButtonStyle Style;
    int PurchasesPerStars;
    const char* StarsTuning;
};

/// Stands in for the level and the price while nothing can be bought.
Object& Notice(Object& button, std::string name, std::string text) {
    Object& notice = AddElement(button, std::move(name), BottomBand(30, Theme::ButtonEdge + 5, 10));
    Kit::Label(notice, "Text", Fill(), std::move(text), {.Size = 18, .Tint = Theme::White});
    notice.Hide();
    return notice;
}

/// Each button has a slot of its own, so that none moves under the finger when the merge button hides.
template <class Upgrade>
Upgrade& BuildUpgrade(GameScene& scene, const UpgradeLook& look) {
    std::string name = look.Name;
    Object& slot =
        AddElement(scene.BottomBar, name + "Slot", Sized(Kit::UpgradeButtonSize.x, Kit::UpgradeButtonSize.y));
    Kit::UpgradeButtonView view = Kit::UpgradeButton(slot, name + "Button", look.Style, Fill());

    auto& stars = view.StarBar.Root.Add<UpgradesStars>();
    stars.UpgradeName = name;
    stars.MaxUpgradeAmount = look.PurchasesPerStars;
    stars.StarAmount = Tuning::Whole(look.StarsTuning);
    stars.Filler = view.StarBar.Filler;
    ABLevelProgression::Instance->UpgradesStars.emplace_back(view.StarBar.Root);

    auto& upgrade = UpgradeManager::Instance->Owner().AddChild(name + "Rules").Add<Upgrade>();
    upgrade.BuyButton = view.Control;
    upgrade.PriceText = view.Price;
    upgrade.LevelText = view.Level;
    upgrade.RewardedButton = view.Video;
    AddRewarded<RewardedUpgrade<Upgrade>>(view.Video, look.Style.Title);
    upgrade.Ticket = view.Ticket;
    upgrade.CouponTicket = view.Coupon;
    upgrade.MaxLevel = Notice(view, "Max", "已满");
    upgrade.UpgradeStar = stars;
    view.OnClick(upgrade, &HudUpgrade::Press);
    return upgrade;
}

/// A road may start under the buttons at the screen's sides, so they let the pointer through while this shows.
class ClearsTheSides : public Component {
public:
    std::vector<Ref<CanvasGroup>> Sides;

    void OnEnable() override { SetClear(true); }
    void OnDisable() override { SetClear(false); }

private:
    void SetClear(bool clear) {
        constexpr float Faint = 0.3f;
        for (CanvasGroup* side : Sides) {
            if (!side) continue;
            side->Alpha = clear ? Faint : 1;
            side->CatchesPointer = !clear;
        }
    }
};

/// Takes the place of the buttons while a bought road waits.
Object& BuildDrawPrompt(GameScene& scene) {
    Object& cityView = AddElement(scene.Hud, "CityView");
    BigMapMapButton::Instance->MapButotnClickedEvent.Subscribe(cityView, &Object::Hide);
    BigMapMapButton::Instance->CitySelectedEvent.Subscribe(cityView, &Object::Show);

    Object& prompt = AddElement(cityView, "WaitingForDrawRoad");
    Kit::Pill(prompt, "Text", At(Anchor::Bottom, {0, 90}, {380, 52}), "✏️", "沿着绿色路线画出新路")
        .Root.Add<Kit::Pulse>();
    RoadTracingHand(prompt, scene.World);
    prompt.Add<ClearsTheSides>().Sides = {scene.LeftColumn.Add<CanvasGroup>(), scene.RightColumn.Add<CanvasGroup>()};
    Modal::HeldBackBy = prompt;  // The road first: a window that came now would lie over its course.
    prompt.Hide();
    return prompt;
}

/// What shows in the merge button's slot while there is nothing to merge.
void BuildEmptyMergeSlot(Object& button) {
    Object& ghost = Kit::Box(*button.Parent(), "NothingToMerge", Fill(2), Theme::Ink.WithAlpha(0.45f), 18).Owner();
    Kit::Icon(ghost, "Icon", TopBand(36, 18), "🔀").Paint.A = 0.6f;
    Kit::Label(ghost, "Text", BottomBand(56, 16, 6), "3辆同级车<br>可以合并", {.Size = 17, .Tint = Theme::White});
    ghost.Get<Image>()->CatchesPointer = true;
    ghost.SetSiblingIndex(0);
    ghost.Hide();
    CarMergeUpgrade::Instance->EmptySlot = ghost;
}

}  // namespace

void BuildUpgrades(GameScene& scene) {
    scene.BottomBar.Add<UpgradesPanel>();
    UpgradeManager::Instance->UpgradesPanel = scene.BottomBar;

    auto& road = BuildUpgrade<IntersectionUpgrade>(scene, {"RoadUpgrade", {"🛣️", "建造道路"}, 1, "XpRoadUpgrade"});
    road.NeedNewCity = Notice(road.BuyButton->Owner(), "NeedNewCity", "需要新城市");
    road.WaitingForDrawRoad = BuildDrawPrompt(scene);

    auto& addCar = BuildUpgrade<CarSpawnUpgrade>(scene, {"AddCar", {"🚗", "添加汽车"}, 5, "XpAddCar"});
    // Over the button, as wide as the slot allows, for the smallest size of text on a narrow window.
    Kit::OutlinedLabel(*addCar.MaxLevel, "Advice", TopBand(26, -28, -10), "先合并或修路", 14);

    auto& merge = BuildUpgrade<CarMergeUpgrade>(scene, {"Merge", {"🔀", "合并汽车"}, 5, "XpMergeCar"});
    BuildEmptyMergeSlot(merge.BuyButton->Owner());
    BuildUpgrade<IncomeUpgrade>(scene, {"Income", {"💵", "提升收入"}, 5, "XpIncomeUpgrade"});
}

}  // namespace tolltown
