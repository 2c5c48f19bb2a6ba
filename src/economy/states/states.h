#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"

namespace tolltown {

/// One state on the map, beside its shape and its collider. It is locked, then for sale once a neighbour is unlocked,
/// then unlocked with money or with videos.
///
/// It has two numbers. Its place among its siblings numbers its saved keys, so that order must never change. Its state
/// index, given in the order of unlocking, is what the city manager plays.
class States : public Component {
public:
    std::string StateName;
    std::vector<Ref<States>> Neighbours;
    Decimal StateCost;
    int ActivateLevel = 0;
    bool SelectedForStart = false;  ///< Unlocked for nothing.
    int RewardedCountToBuy = 0;     ///< When not 0, this many videos buy it, and money does not.

    Color LockedColor;
    Color CanBoughtColor;
    Color UnlockedColor;
    Color HighlightColor;  ///< An affordable state pulses toward it.

    Ref<Text> NameText;
    Ref<Object> LockCanvas;
    Ref<Text> LevelText;
    Ref<Image> CanBoughtCanvas;  ///< The price plate.
    Ref<Text> PriceText;
    Color CanBoughtActiveColor;
    Color CanBoughtDisableColor;
    Ref<Object> IncomeCanvas;  ///< The plate that invites the player in.
    Ref<Button> RewardedButton;
    Ref<Text> RewardedText;

    /// As of the map's last opening.
    bool HasUnlocked() const { return _hasUnlocked; }
    int GetCityID() const { return _cityID; }

    /// From the save.
    bool Unlocked() const;
    bool HasUnlockedPlayerPref() const { return SelectedForStart || Unlocked(); }
    std::optional<int> SavedIndex() const;

    /// The wallet of this state's game.
    Decimal GetStateInsideMoneyAmount() const;

    /// Takes this state's part of `removeAmount`, when all states together hold `totalMoney`.
    void RemoveMoneyFromState(const Decimal& totalMoney, const Decimal& removeAmount);

    /// Adds to an amount that is kept per state, apart from its wallet.
    void AddMoney(const Decimal& amount);

    /// Enters or buys the state, as far as the player may.
    void ClickOnState();
    void AdWatched();
    void UnlockState(bool calledFromStart);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnPress() override;
    void OnPressRelease() override;

private:
    std::string Key(std::string_view what) const;
    void SaveForBothModes(std::string_view what, int value) const;
    std::string WalletKey() const;
    void LoadData();
    void TakeNextIndex();
    void JoinMap();
    void OpenState() const;
    void CheckNeighboursAfterUnlock();
    bool WaitsForLevel() const;
    void SetCanvas();
    void SetMaterial(bool affordable);

    std::optional<Vec2> _pressedAt;  // As shares of the screen.
    int _cityID = 0;
    bool _hasUnlocked = false;
    bool _canBought = false;
    bool _hasStartLoaded = false;
};

}  // namespace tolltown
