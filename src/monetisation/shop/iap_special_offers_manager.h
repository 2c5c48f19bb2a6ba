#pragma once

#include <vector>

#include "engine/platform/clock.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// Rotates the special offers. The current one pops up once a run and a minute after each change, closes into its
/// icon, and gives way to the next when its hours are over or it is bought. The ultimate pack ends them for good.
class IAPSpecialOffersManager : public Manager<IAPSpecialOffersManager> {
public:
    static constexpr auto KeyUltimatePackBought = "SpecialOffersUltimatePackBought";

    struct SpecialOffersData {
        Ref<Object> SpecialOffer;  ///< Its window.
        Ref<Object> SpecialOfferIcon;
        float SpecialOfferTimeHour = 24;
        Ref<Text> TimerIcon;
        Ref<Text> TimerOffer;
    };

    std::vector<SpecialOffersData> SpecialOffersFlow1;  ///< The rotation of test mode.
    std::vector<SpecialOffersData> SpecialOffersFlow2;
    std::vector<Ref<Object>> OtherPanels;  ///< No window pops up while one of these shows.
    Ref<Object> BG;                        ///< Shown behind an open window.

    void Init();
    void ChangeSpecialOffer();
    void OpenOfferWindow();
    void CloseOfferWindow();
    void IAPBought() { CloseOfferWindow(); }

    void PhysicsUpdate() override { ++_fixedUpdateCount; }
    void Update() override;

private:
    static constexpr int StepsBetweenChecks = 60;

    const SpecialOffersData& Current() const { return _specialOffers.at(_specialOfferIndex); }
    bool OtherPanelsActive() const;
    void ShowOffer();
    void StartCurrentOffersTime();
    void SetTimerTexts();

    std::vector<SpecialOffersData> _specialOffers;  // Empty until Init().
    int _specialOfferIndex = 0;
    DateTime _specialOfferEndDateTime;
    DateTime _cooldownEndDateTime;
    int _fixedUpdateCount = StepsBetweenChecks;
    bool _offerShowed = false;
    bool _offersStarted = false;
};

}  // namespace tolltown
