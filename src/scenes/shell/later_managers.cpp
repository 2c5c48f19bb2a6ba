#include "challenges/challenge_manager.h"
#include "challenges/parking_jam/pj_manager.h"
#include "monetisation/click_counter_manager.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "monetisation/shop/coupon_ticket_manager.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "scenes/shell/shell.h"
#include "traffic/encounters/arrow_road.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/race/race_manager.h"

namespace tolltown {

void BuildLaterManagers(GameScene& scene) {
    scene.AddManager<RaceManager>("RaceManager");
    scene.AddManager<RoadEncountersManager>("RoadEncountersManager");
    scene.AddManager<ArrowRoadTutorialManager>("ArrowRoadTutorialManager");
    scene.AddManager<ClickCounterManager>("ClickCounterManager");
    scene.AddManager<ChallengeManager>("ChallengeManager");
    scene.AddManager<PJ_Manager>("PJ_Manager");
    scene.AddManager<IAPManager>("IAPManager");
    scene.AddManager<SubIAPManager>("SubIAPManager");
    scene.AddManager<CouponTicketManager>("CouponTicketManager");
    scene.AddManager<RewardedAdsIntervalManager>("RewardedAdsIntervalManager");
    scene.AddManager<InterstitialIntervalManager>("InterstitialIntervalManager");
    scene.AddManager<SpecialCarsIntervalManager>("SpecialCarsIntervalManager");
}

}  // namespace tolltown
