// Parts for a designer's balancing panel. No player's scene holds them.
#pragma once

#include "engine/ui/controls.h"

namespace tolltown {

/// A panel of tabs, which opens on its first.
class EconomyBalanceManager : public Component {
public:
    static inline Event<> Closed;

    std::vector<Ref<Image>> TabImages;
    std::vector<Ref<Object>> Pages;

    void Init();  ///< Hides the panel until it is wanted.
    void OnClickShowPannel(int tab);
    void OnClickClose();

    void OnEnable() override;

private:
    bool _initialised = false;
};

/// Binds the button on its object to an upgrade.
class UpgradeButtonBase : public Component {
public:
    virtual void OnClickUpgrade() = 0;
    virtual void CheckLockStatus() = 0;

    void Start() override { Owner().Get<Button>()->OnClick(this, &UpgradeButtonBase::OnClickUpgrade); }
};

}  // namespace tolltown
