#pragma once

#include <array>

#include "engine/core/decimal.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"

namespace tolltown {

/// Starts the shop, a few seconds into the run, and keeps its products' progress labels.
///
/// It also holds the older shop. That one's pop-up never stays open and its packs sell only in test mode, but a save
/// may still carry its combined boost: auto click and double gates together.
class IAPManager : public Manager<IAPManager> {
public:
    static constexpr int CombinedBoostSeconds = 90;

    bool IAPTestActive = false;
    Ref<Button> BigMapButton;  ///< Works from the shop's start-up on.

    void OnFalkwenReady();
    void SetPricesForOffline();

    /// Whether the shop's first page and the first rotation of special offers are in use.
    bool UsesTestFlow() const { return IAPTestActive && IsNoAdsBoughtValue() == 1; }

    // The older shop

    Ref<Object> NoAdsPopUp;
    Ref<Object> NoAdsPopUpButton;
    Ref<Object> RestoreButton;
    Ref<Text> MoneyAmount1;
    Ref<Text> MoneyAmount2;

    void SetMoney();
    void OpenNoAdsPopUp();
    void CloseAndMovePopUp();
    void ShowNoAdsFirstTime();
    void ShowPopUpAfterInterstitials();
    void ShowNoAdsButton();
    void HideNoAdsButton() { NoAdsPopUpButton->Hide(); }
    void ActivateRestoreButton() { SetActive(RestoreButton, false); }
    void RestoreCompleted(bool succeeded);

    void BuySet1();
    void BuySet2();
    void BuySet3();

    /// The test pack that was taken last. The first question says yes while none was.
    bool IsNoAdsBoughtTest() const { return Prefs::GetInt(KeyTestPack, 1) != 0; }
    int IsNoAdsBoughtValue() const { return Prefs::GetInt(KeyTestPack); }
    void SetIsNoAdsBoughtTest(int pack) { Prefs::SetInt(KeyTestPack, pack); }

    // The combined boost

    bool GetSet3Bought() const { return Prefs::GetInt(KeySet3Bought) != 0; }
    void SetSet3Bought(bool bought) { Prefs::SetFlag(KeySet3Bought, bought); }
    int GetRemainingTime() const;
    void Set3Bought();  ///< Starts or resumes it.
    void StopTimer() { _timerActive = false; }

    void Start() override;
    void Update() override;

private:
    static constexpr auto KeyTestPack = "ButNoAdsTest";
    static constexpr auto KeySet3Bought = "IAPSet3Bought";

    Routine<> SetIAPAfterFalkwenReady();
    bool HasTestPack() const { return IAPTestActive && IsNoAdsBoughtTest(); }
    bool TakeTestPack(int pack, std::string_view event);

    std::array<Decimal, 2> _moneyAmounts;
    bool _timerActive = false;
};

}  // namespace tolltown
