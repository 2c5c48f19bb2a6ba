// Pop-ups that reward the player with a boost, once a day, for adding the game to a host's desktop or favourites, or
// for visiting its sidebar. They need an initialised SDK, so the game never creates them.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "sdk/panels/sidebar_guide.h"

namespace tolltown {

enum class CapabilityType { AddFavorite, AddDesktop, DySidebar, DyAddDesktop };

struct PlatformCapabilityData {
    CapabilityType Type = CapabilityType::AddFavorite;
    std::string BgSprite;  ///< Both are emoji.
    std::string BoosterSprite;
};

/// Where such a pop-up would be opened from.
class CapabilityButton : public Component {
public:
    CapabilityType Type = CapabilityType::AddFavorite;
    Ref<Object> Gift;

    void Press() {}
    Routine<> ShowPlatformView() { co_await Seconds(2); }

    void OnDisable() override { Tweens::Kill(Gift); }
};

/// What the three pop-ups share. Each refreshes shortly after the player comes back from the host.
class CapabilityView : public Component {
public:
    std::vector<PlatformCapabilityData> Data;
    Ref<Text> Bg;
    Ref<Text> Booster;
    Ref<Button> GoButton;
    Ref<Object> RewardClaimedImage;
    Ref<Object> GOButtonImage;  ///< The go button's two faces.
    Ref<Object> ClaimButtonImage;
    Ref<Object> ClaimTips;  ///< "Once" and "every day".
    Ref<Object> DailyClaimTips;

    /// A hand that shows the way through the host's own menu: it presses the menu button, where MenuCursor rings,
    /// then the entry that adds the game, where AddCursor does, over and over. None where the host has no such menu.
    Ref<Object> MenuHand;
    Ref<Object> MenuCursor;
    Ref<Object> AddHand;
    Ref<Object> AddCursor;
    Tween HandCursorSequence;  ///< Runs while the pop-up is open.

    virtual void GoButtonClick() = 0;
    void Close();
    void DelayUpdateUI();

    void OnEnable() override;
    void OnDisable() override;

protected:
    static CapabilityView& Create(const std::string& path, CapabilityType type, Action onClose);

    virtual void UpdateUI();
    bool IsAdded() const;
    void MarkAdded() const;
    bool IsClaimed() const;

    /// Pays the reward of this type, unless it is claimed, and closes.
    void Claim();

    CapabilityType _type = CapabilityType::AddFavorite;

private:
    std::string KeyName() const;
    std::string ClaimKey() const;
    void PlayHandCursorSequence();

    Action _viewClosed;
};

class DyPlatformCapabilityView : public CapabilityView {
public:
    static CapabilityView& Create(CapabilityType type, Action onClose);
    void GoButtonClick() override;

private:
    Routine<> ClaimIfStillOnDesktop();
};

class SideBarPlatformCapabilityView : public CapabilityView {
public:
    static CapabilityView& Create(Action onClose);
    void GoButtonClick() override;
};

/// Its go button only closes: the player then uses the host's own menu.
class WxPlatformCapabilityView : public CapabilityView {
public:
    Ref<Button> ClaimButton;
    Ref<Object> Lock;
    Ref<Object> Arrow;

    static CapabilityView& Create(CapabilityType type, Action onClose);
    void GoButtonClick() override;
    void ClaimReward() { Claim(); }

private:
    void UpdateUI() override;
};

/// The entry to the sidebar guide of the short-video host. It keeps its button hidden.
class DYManager : public Component {
public:
    Ref<Object> DY;
    Ref<Object> DYLateralEntryView;
    Ref<SidebarGuide> Guide;

    void OnDYLateralEntryClick() {
        DYLateralEntryView->Show();
        Guide->Show();
    }

    void OnEnable() override { DY->Hide(); }
};

}  // namespace tolltown
