/*
 * Builds the popup that celebrates a first merge, with one new vehicle in the middle of a turning
 * halo and three old ones round it. Each showcase holds the models of every merging family and
 * level, ready for FirstMergePanel to pick from. The popup cannot be closed by itself, so the
 * video and the Continue button both end in the same `close` step.
 */
#include "art/kit.h"
#include "economy/garage/first_merge_panel.h"
#include "monetisation/ads/rewarded_progress_buttons.h"
#include "scenes/progress/progress.h"
#include "shell/ui/ui_animations.h"

namespace tolltown {
namespace {

FirstMergeElements& BuildShowcase(Object& stage, std::string name, Vec2 place, Vec2 size) {
    Object& object = AddElement(stage, std::move(name), At(Anchor::Center, place, size));
    const auto models = [&](const VehicleFamily& family) {
        std::vector<Ref<Object>> all;
        // Models are stored in level order from 0, so a place in the list is the vehicle's level.
        for (int level = 0; Models::Vehicle model : family.Levels) {
            const std::string picture = VehiclePoolKey(family.Kind, level++) + "Picture";
            all.emplace_back(Kit::Model(object, picture, Fill(), Models::VehicleMesh(model)).Owner());
        }
        return all;
    };
    auto& showcase = object.Add<FirstMergeElements>();
    showcase.Cars = models(MergingFamilies[0]);
    showcase.Buses = models(MergingFamilies[1]);
    showcase.Trucks = models(MergingFamilies[2]);
    return showcase;
}

/// A light with sparkles that circle it.
Object& BuildHalo(Object& stage) {
    constexpr int Sparkles = 8;
    Object& halo = AddElement(stage, "Halo", Sized(250, 250));
    Kit::Glow(halo, "Glow", Fill());
    for (int i = 0; i < Sparkles; ++i) {
        // Eight sparkles stand 45 degrees apart and alternate between large ones further out and
        // small ones nearer in. Sparkle 0 is 32 wide at (116, 0), and sparkle 1 is 22 wide at
        // about (71, 71).
        const float angle = 2 * Pi * static_cast<float>(i) / Sparkles;
        const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * (i % 2 == 0 ? 116.0f : 100.0f);
        Kit::Icon(halo, "Sparkle", At(Anchor::Center, place, Vec2(i % 2 == 0 ? 32 : 22)), "✨").Owner().Add<Ornament>();
    }
    auto& turning = halo.Add<UIAnimations>();
    turning.Rotation = true;
    turning.RotationAnimationSpeed = 25;
    return halo;
}

}  // namespace

void BuildFirstMerge(GameScene& scene) {
    auto& panel = scene.AddManager<FirstMergePanel>("FirstMergePanel");
    auto popup = Kit::Popup(scene.Popups, "FirstMerge",
                            {.Title = "解锁新车！", .Size = {440, 570}, .Tint = Theme::Green, .Closable = false});
    panel.Panel = popup;

    Object& stage = Kit::Card(popup, "Stage", TopBand(272, 52, 24), Theme::Blue.Lighter(0.78f));
    panel.Particles = BuildHalo(stage);
    // The new vehicle must stay first in the list, as the three old ones are appended behind it.
    panel.MergeCarElements = {BuildShowcase(stage, "New", {}, {220, 160})};
    for (Vec2 place : {Vec2{0, 72}, Vec2{-118, -52}, Vec2{118, -52}})
        panel.MergeCarElements.emplace_back(BuildShowcase(stage, "Old", place, {140, 104}));
    panel.RevenueText = Kit::Label(popup, "Revenue", TopBand(44, 338, 24), "", {.Size = Theme::LargeText});

    // `panel` refers to the manager's component and not to a local, so the copies of this lambda
    // kept by the buttons still work after the function returns.
    const auto close = [&panel] {
        panel.Panel->Hide();
        CarMergeUpgrade::Instance->FirsTimeMergedPanelClosed();
    };
    auto video = Kit::VideoButton(popup, "GetCar", At(Anchor::Bottom, {0, 134}, {290, 72}), "再来一辆");
    auto& offer = AddRewarded<RewardedGetCar>(video, "再来一辆");
    // The popup closes when the offer reports completion, not at the tap on the video button.
    offer.Completed.Subscribe(panel, close);
    Kit::PushButton(popup, "Continue", At(Anchor::Bottom, {0, 54}, {200, Kit::FingerHeight}),
                    {"👍", "继续", Theme::Blue})
        .OnClick(panel, [close, &offer] {
            close();
            offer.OnRewardedDenied();
        });
}

}  // namespace tolltown
