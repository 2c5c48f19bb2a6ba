// Two pieces for hosts with a sidebar or with message subscriptions.
#pragma once

#include "engine/ui/graphics.h"

namespace tolltown {

/// Invites the player to open the host's sidebar. On a host without one it hides on its first frame.
class SidebarGuide : public Component {
public:
    PictureRef GameIcon;
    bool ShowButton = true;
    bool GotoSidebar = false;  ///< Which of the two buttons shows.
    Event<> onClose;

    Ref<Image> GameIconImage;
    Ref<Text> GameNameText;
    Ref<Object> GotoSidebarButton;
    Ref<Object> GotItButton;

    void Show();
    void Close() { onClose.Fire(); }
    void NavigateToSidebar();
    void UpdateUI();

    void Start() override;
};

/// Stands where a host's own subscription button would be. No host here has one, so it never subscribes.
class WxSubscribeButton : public Component {
public:
    std::vector<std::string> TemplateIds;
    bool HideOnOtherPlatforms = false;

    void SetSubscribeAction(std::function<void(bool)> success) { _onSuccess = std::move(success); }

    void Start() override {
        if (HideOnOtherPlatforms) Owner().Hide();
    }

private:
    std::function<void(bool)> _onSuccess;
};

}  // namespace tolltown
