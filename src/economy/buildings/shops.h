#pragma once

#include <memory>
#include <string>

#include "economy/buildings/building_values.h"
#include "economy/city/city_data.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"

namespace tolltown {

class SecretSettings;

/// A building, beside the collider that takes its taps. From a road level on it can be bought, and then upgraded twice;
/// each level doubles its price and its income, which it pays on a timer of its own. A level is paid with money, a
/// coupon, a video or a free ticket, but only money earns XP and counts for missions.
///
/// It reads its values and its level anew whenever it is enabled.
class Shops : public Component, public BuildingValues {
public:
    static constexpr int MaxLevel = 3;

    std::string ShopName;
    std::string GranderName;  ///< Another row of the tables that prices it, as in the last city; optional.
    std::shared_ptr<const BuildingTables> Tables;
    Ref<CityData> City;

    Ref<Object> Models;  ///< One child per level.
    Ref<ParticleSystem> BuildParticle;

    Ref<Object> LockCanvas;
    Ref<Text> LockText;

    Ref<Object> FirstBuyCanvas;
    Ref<Button> FirstBuyButton;
    Ref<Text> FirstBuyPriceText;
    Ref<Button> RewardedButton;
    Ref<Object> TicketOnGround;
    Ref<Object> CouponTicketOnGround;

    Ref<Object> UpgradeCanvas;
    Ref<Button> UpgradeButton;
    Ref<Text> UpgradePriceText;
    Ref<Object> RewardedUpgradeButton;
    Ref<Object> Ticket;
    Ref<Object> CouponTicket;

    Ref<Object> CashCanvas;
    Ref<Image> CashFiller;
    Ref<Text> IncomeText;
    Ref<Text> IncomeTextIncomeBoost;

    int FreeUpgradeLevel = 0;                    ///< Levels that tickets have paid for and that are not raised yet.
    bool StopCheckingPriceForIAPBuilds = false;  ///< Nothing is for sale while they are.
    Event<> LevelChanged;

    int GetShopLevel() const { return _shopLevel; }  ///< In the state being played; 0 until it is bought.
    double GetIncome() const;                        ///< Of one payment, before the income upgrades.

    /// A tap: pays with a coupon or with money, or else starts the video that buys the first level.
    void ShopOnClick();
    void BuyShop(bool calledFromRewarded);

    /// For the free tickets.
    void BuyShopWithTicket();
    void CloseAllButtons();
    void CheckButtonsAfterIAPBuilds() { SetCanvasByLevel(); }

    /// Registers its three values for the tuning panel.
    void CreateSettings(SecretSettings& settings) const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Key(std::string_view what) const;
    bool IsRoadLevelReached() const;
    bool IsTicketShown() const { return Ticket->IsActive() || TicketOnGround->IsActive(); }
    bool IsCouponShown() const { return CouponTicket->IsActive(); }
    void PayWithMoney();
    void PayWithCoupon();
    void RaiseLevel();
    void Refresh();
    void SetPrice();
    void SetCanvasByLevel();
    void CheckPrice();
    void SetModel();
    void RunCashTimer();
    void GainCash();
    void Pay(const Decimal& amount);

    int _shopLevel = 0;
    int _incomeLevel = 0;  // Of the income upgrade when it was bought; only later ones raise its income.
    Decimal _shopPrice;
    float _cashTimer = 0;
    float _cashTimerBase = 1;
    float _buyTimer = 0;
    bool _onSale = false;  // The road level is reached, and it can still grow.
};

}  // namespace tolltown
