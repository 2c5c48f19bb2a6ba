#pragma once

#include <string>

#include "economy/upgrades/hud_upgrade.h"

namespace tolltown {

/// The road upgrade. Buying it raises the road level; the button then stays locked until the new road is drawn.
///
/// Three numbers are in play. The road level counts purchases, for the whole state in big-map mode. A city's drawn-road
/// level is one more than its drawn roads. `Level`, the intersection level, says which of a city's layouts shows.
class IntersectionUpgrade : public Manager<IntersectionUpgrade, HudUpgrade> {
public:
    static inline Event<> RoadUpgradedEvent;  ///< After every purchase.
    Event<> OnDrawCompleted;                  ///< Fired by the drawn road.

    Ref<Object> WaitingForDrawRoad;
    Ref<Object> NeedNewCity;

    int DrawUpgradeLevel = 1;      ///< The road level of single-city mode.
    int MaxLevelCount = 0;         ///< The highest road level; each bought city raises it.
    bool HasRoadDrawed = true;     ///< False while a bought road waits.
    int TotalDrawedRoadCount = 0;  ///< In the whole game.

    /// The road table, the yardstick of most rewards. Road level L costs its value for L - 2.
    Decimal GetPriceByLevel(int level) const;
    const Decimal& GetPrice() const { return Price; }

    int GetLevelBigMap() const;  ///< The road level of the mode.
    int GetBigMapIntersectionLevel() const { return _bigMapIntersectionUpgradeLevel; }
    int GetBigMapIntersectionLevelPrefs() const;

    /// The road level of the first state, which many features wait for.
    static int GetFirstBigMapIntersectionLevelPrefs();

    /// Saved values of the played city.
    int GetDrawUpgradeLevel() const;
    void SetDrawUpgradeLevel(int level);
    int GetLevel() const;
    void SetLevel(int level);
    bool GetHasRoadDrawed() const;  ///< Of the whole state in big-map mode.
    void SetHasRoadDrawed(bool drawn);

    /// Saved values of one city of the played state.
    int GetDrawUpgradeLevelByCityName(const std::string& cityName) const;
    void SetDrawUpgradeLevelByCityName(int level, const std::string& cityName);
    int GetLevelByCityName(const std::string& cityName) const;
    void SetLevelByCityName(int level, const std::string& cityName);
    bool GetHasRoadDrawedByCityName(const std::string& cityName) const;
    void SetHasRoadDrawedByCityName(bool drawn, const std::string& cityName);

    /// Without the state prefix.
    static int GetDrawUpgradeLevelByCityID(const std::string& cityId);

    /// Sets the button to waiting, at the cap, or for sale.
    void CheckMaxLevel();

    /// For a road that has just been drawn.
    void GiveXp();
    void SetTotalDrawedRoadCount();
    void CheckShowPlatform();
    void ActivateIntersection();

    /// Fired by CheckShowPlatform at the road levels where the host's rewards are due.
    Event<> SideBarOfferDue;
    Event<> AddDesktopOfferDue;

    void SaveUpgrade() override;
    void LoadUpgrade() override;
    void OnCreate() override;
    void Start() override;

protected:
    void Reload() override;
    void RaiseLevel() override;
    Decimal NextPrice() const override;
    int ShownLevel() const override { return GetLevelBigMap(); }
    int FreeTickets() const override;
    void SpendFreeTicket() override;
    bool Refuses() const override;

private:
    void SetRemoteSettings();
    void FoldSingleCityLevels();
    bool IsAtCap() const;
    void AwaitDrawing();
    void ReportPurchase() const;

    int _firstPrice = 0;
    int _bigMapIntersectionUpgradeLevel = 1;
};

}  // namespace tolltown
