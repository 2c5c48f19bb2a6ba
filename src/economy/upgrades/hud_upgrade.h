#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "economy/upgrades/tiers.h"
#include "economy/upgrades/upgrades.h"
#include "economy/upgrades/upgrades_stars.h"
#include "engine/ui/controls.h"

namespace tolltown {

/// What the four upgrades of the city screen share: a button that is paid with a free ticket, money, a coupon or a
/// video, whichever of these the player has first.
class HudUpgrade : public Upgrades {
public:
    Ref<Button> BuyButton;
    Ref<Object> Ticket;
    Ref<Object> CouponTicket;
    Ref<UpgradesStars> UpgradeStar;

    /// A press on the button: pays with what its marker shows, else with money.
    void Press();

    /// Refused without the money, while the game is paused, and while the hint to drag the map shows.
    void BuyUpgrade() override;

    /// Spends the ticket or coupon whose marker shows. With neither, a video has paid.
    void BuyWithRewarded();

    /// Reloads everything for the played state or city.
    void CityChanged();

    void CheckPrice() override;
    void SetPrice() override;
    void UpdateLevelText() override;
    void Upgrade() override {}
    void Start() override;

protected:
    virtual void Reload() = 0;
    virtual void RaiseLevel() = 0;  ///< After payment.
    virtual Decimal NextPrice() const = 0;
    virtual int ShownLevel() const { return Level; }
    virtual int FreeTickets() const = 0;
    virtual void SpendFreeTicket() = 0;

    /// Whether a purchase, however it is paid, must be turned down right now.
    virtual bool Refuses() const { return false; }

    /// Takes the button out of service, and its price and level off it.
    void SetLocked(bool locked);

    /// "Level_2_" + `what` in the second city, for the analytics hooks.
    static std::string CityEventName(std::string_view what);

private:
    bool _maxLevelReached = false;
};

/// An upgrade whose price grows by tiers and whose level is saved per wallet.
class TieredUpgrade : public HudUpgrade {
public:
    /// What sets one such upgrade apart.
    struct Traits {
        const char* LevelKey;
        const char* TuningFamily;
        int SingleCityBasePrice;
        std::array<float, 4> SingleCityMultipliers;
        std::array<int, 3> SingleCityTierLevels;
        const char* CityEvent;  ///< These three name a purchase to the analytics hooks.
        const char* StateEvent;
        const char* LoggedEvent;
    };

    /// The highest level that a save of that mode can hold: the one whose price has outgrown the largest amount, past
    /// which no earnings pay. The big map's also counts the single cities' levels, which it adds up once.
    static int HighestLevel(const Traits& kind, bool bigMap);

    void SaveUpgrade() override;
    void LoadUpgrade() override;

protected:
    Traits Kind{};  ///< Set by the constructor of each upgrade.

    /// Reads the mode's prices and the saved level, and shows them.
    void Reload() override;

    /// Raises, shows, saves and reports the level. An override adds what the level gives.
    void RaiseLevel() override;
    Decimal NextPrice() const override;

private:
    /// The base price and its tiers in the played mode.
    static std::pair<int, Tiers> PricesOf(const Traits& kind, bool bigMap);

    void SetRemoteSettings();
    void FoldSingleCityLevels();

    Tiers _tiers;
};

/// The key prefixes of the four cities of single-city mode, whose saves are folded into the big map's once.
inline constexpr std::array<const char*, 4> SingleCityPrefixes{"", "1", "2", "3"};

}  // namespace tolltown
