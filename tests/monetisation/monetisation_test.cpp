/*
 * Checks shop amounts, timed boosts, the reward calendar, the pacing of offers and ads, and the
 * rewards for host features. The first tests call plain functions with tables of input and result.
 * The others build on MonetisationTest, whose constructor prepares the saved state before the game
 * is launched, so a test can write Prefs in between as if an earlier session had left them. After
 * the launch a test moves time on with Run, in seconds, or Step, in frames, and reads the
 * managers' Instance objects and the Prefs.
 */
#include "scenes/monetisation/monetisation.h"

#include "economy/boosters/double_gates_controller.h"
#include "economy/city/upgrade_manager.h"
#include "economy/wallet/money_manager.h"
#include "monetisation/ads/ad_panels.h"
#include "monetisation/calendar/reward_calender_manager.h"
#include "monetisation/capabilities/capability_views.h"
#include "monetisation/click_counter_manager.h"
#include "monetisation/countdown_text.h"
#include "monetisation/offers/offer_buttons.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/pack_money.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "sdk/hrm.h"
#include "shell/switches/switches.h"
#include "support/game_test.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_manager.h"
#include "traffic/vehicles/car_controller.h"

namespace tolltown {
namespace {

using testing::ElementsAre;

TEST(PackMoney, FollowsRoadPricesWithFloorsUnlessIncomeOutrunsThem) {
    // The leading digit goes up by one and the rest becomes zeros, even for a number that is
    // already round: 12,345 gives 20,000 and 20,000 gives 30,000. Zero stays zero, and
    // 1,000,000,001 comes back unchanged.
    for (auto [amount, rounded] :
         {std::pair{12'345, 20'000}, {20'000, 30'000}, {7, 8}, {0, 0}, {1'000'000'001, 1'000'000'001}}) {
        EXPECT_EQ(FloorMoney(amount), rounded);
    }
    const auto flat = [](Decimal price, Decimal income) { return PackYardstick{[=](int) { return price; }, income}; };
    // An income of twice the price, 200 against 100, still leaves the price and its floors in
    // charge, and the last amount is twice the price. At 201 the income takes over and is
    // multiplied by 20, 30, 40 and 10, which gives 4,020, 6,030, 8,040 and 2,010.
    EXPECT_THAT(ShopAmounts(flat(100, 200)), ElementsAre(10'000, 20'000, 40'000, 200));
    EXPECT_THAT(ShopAmounts(flat(4'000, 0)), ElementsAre(20'000, 30'000, 30'000, 8'000));
    EXPECT_THAT(ShopAmounts(flat(100, 201)), ElementsAre(4'020, 6'030, 8'040, 2'010));
    EXPECT_TRUE(ShopAmounts(flat(Decimal::Max(), 0))[2].IsSaturated());
    EXPECT_THAT(LegacyShopAmounts(flat(3'000, 0)), ElementsAre(10'000, 15'000));
    EXPECT_EQ(ParseStringToFloat("1.25"), 1.25f);
}

TEST(OfflineEarnings, GrowWithTheHoursAway) {
    constexpr double Hour = 3600;
    // The income is multiplied by 5 below 300 seconds, by 15 from 300 on, by 30 at 7 hours and by
    // 45 at 30 hours. A clock set back gives a negative absence and the lowest step. An income of
    // 2 would earn 2 * 15 = 30 after 3 hours, so the floor of 100 applies. The last row goes past
    // 32 bits.
    const std::tuple<Decimal, double, Decimal> cases[] = {
        {1000, 2 * Hour, 15'000},  {1000, 7 * Hour, 30'000},
        {1000, 30 * Hour, 45'000}, {2, 3 * Hour, 100},
        {1000, 299, 5'000},        {1000, 300, 15'000},
        {1000, -Hour, 5'000},      {3'000'000'000, 60, 15'000'000'000}};
    for (const auto& [income, away, amount] : cases)
        EXPECT_EQ(RewardedOfflineEarnings::AmountFor(income, away), amount) << away;
}

TEST(MonetisationTexts, NameTheirRanges) {
    // At most two units are shown and the rest is cut off: 26.5 hours is 1d 2h without its 30
    // minutes, and 2,710 seconds is 45 * 60 + 10. A time already past reads 0s.
    for (auto [seconds, text] :
         {std::pair{26.5 * 3600, "1d 2h"}, {19'800, "5h 30m"}, {2'710, "45m 10s"}, {8.9, "8s"}, {-5, "0s"}}) {
        EXPECT_EQ(CountdownText(seconds), text);
    }
    EXPECT_EQ(ClickCounterManager::ReportName(499, 5), "LowClicker5Minutes");
    EXPECT_EQ(ClickCounterManager::ReportName(2000, 10), "HighClicker10Minutes");
}

class MonetisationTest : public GameTest {
protected:
    // Runs before the test body, so what a test writes to Prefs lands on top of the veteran's
    // state and is there when the game starts.
    MonetisationTest() { PrepareVeteran(); }

    static SubIAPManager& Shop() { return *SubIAPManager::Instance; }

    /// Past the shop's start-up, with the calendar and the shop closed.
    void StartQuietly(const Action& adjust = [] {}) {
        StartGame([adjust] {
            ABRewardCalendar::Instance->RewardCalendarActive = false;
            adjust();
        });
        Run(1);
        Shop().CloseAndMovePopUp();
        Run(0.6f);
    }
};

/// The calendar as a veteran meets it, started afresh at a chosen time.
class CalendarTest : public MonetisationTest {
protected:
    static RewardCalenderManager& Calendar() { return *RewardCalenderManager::Instance; }
    static Decimal Money() { return MoneyManager::Instance->GetMoneyAmount(); }

    void StartAt(const char* time) {
        Options.FixedClock = ParseDateTime(time);
        StartGame();
        Run(1);  // The calendar sets itself up.
    }
};

TEST_F(CalendarTest, ADayIsPaidOnceAlsoWhenTheNextWouldLieBeyondTheYear9999) {
    struct Case {
        const char* Claimed;
        const char* Back;
        bool Paid;
    };
    // An hour later on the same day nothing is paid; on the next date the second day is. After 31
    // December 9999 there is no next date, so the claim has to stay closed up to the last second
    // instead of opening again at once.
    for (const Case& test : {Case{"2026-12-31T12:00:00", "2026-12-31T13:00:00", false},
                             {"2026-12-31T12:00:00", "2027-01-01T13:00:00", true},
                             {"9999-12-31T12:00:00", "9999-12-31T13:00:00", false},
                             {"9999-12-31T12:00:00", "9999-12-31T23:59:59", false}}) {
        SCOPED_TRACE(fmt::format("{} and {}", test.Claimed, test.Back));
        // Each row needs a new player. DeleteAll also removes what the fixture's constructor
        // prepared, so that is written again before the start.
        Prefs::DeleteAll();
        PrepareVeteran();
        StartAt(test.Claimed);
        Calendar().CollectDailyReward();
        MoneyManager::Instance->SettleFlyingMoney();
        StartAt(test.Back);
        const Decimal before = Money();
        const int tickets = Shop().GetFreeIncomeTicket();
        Calendar().CollectDailyReward();
        MoneyManager::Instance->SettleFlyingMoney();
        // The first day pays money and the second pays tickets, so a change in either counts as
        // paid.
        EXPECT_EQ(Money() != before || Shop().GetFreeIncomeTicket() != tickets, test.Paid);
        EXPECT_EQ(Prefs::GetInt("RewardCalenderTotalLoginDays"), test.Paid ? 2 : 1);
    }
}

TEST_F(CalendarTest, ABrokenStreakWaitsUnseenAndADoubledClaimPaysItsSecondHalfLater) {
    // The streak could be kept until 09:00 on 1 January, and the player returns on the 5th, so the
    // three days counted so far go back to 0.
    Prefs::SetString("RewardCalenderRewardMissedTime",
                     R"({"Second":0,"Minute":0,"Hour":9,"Day":1,"Month":1,"Year":2026})");
    Prefs::SetString("RewardCalenderDayOverTime",
                     R"({"Second":0,"Minute":0,"Hour":9,"Day":31,"Month":12,"Year":2025})");
    Prefs::SetInt("RewardCalenderTotalLoginDays", 3);
    Prefs::SetInt("RewardCalenderLoopedLoginDays", 3);
    StartAt("2026-01-05T09:00:00");
    EXPECT_FALSE(Calendar().IsPanelActive());
    EXPECT_EQ(Prefs::GetInt("RewardCalenderTotalLoginDays"), 0);

    const Decimal before = Money();
    Calendar().Claim2X();  // Day 1: money, and the same again half a second later.
    MoneyManager::Instance->SettleFlyingMoney();
    const double once = (Money() - before).ToDouble();  // Beside it the traffic earns a little.
    EXPECT_GT(once, 100);
    // Brackets the half second: 0.4 s after the claim only one share may be there, at 0.6 s both.
    // The bounds are loose because the traffic's income goes into the same wallet.
    Run(0.4f);
    MoneyManager::Instance->SettleFlyingMoney();
    EXPECT_LT((Money() - before).ToDouble(), 1.5 * once);
    Run(0.2f);
    MoneyManager::Instance->SettleFlyingMoney();
    EXPECT_GE((Money() - before).ToDouble(), 2 * once);

    StartAt("2026-01-06T09:30:00");
    const int tickets = Shop().GetFreeIncomeTicket();
    Calendar().Claim2X();  // Day 2: tickets, and the same again two seconds later.
    const int granted = Shop().GetFreeIncomeTicket() - tickets;
    EXPECT_EQ(granted, 2);
    Run(1.9f);
    EXPECT_EQ(Shop().GetFreeIncomeTicket() - tickets, granted);
    Run(0.2f);
    EXPECT_EQ(Shop().GetFreeIncomeTicket() - tickets, 2 * granted);
}

TEST_F(CalendarTest, AGiftSitsAtItsDayAndItsCelebrationShowsWhatItGivesWithConfetti) {
    // At 09:00 on the 5th the claimed day has been over for an hour and the streak still has 23
    // hours to run, so the panel opens by itself.
    Prefs::SetString("RewardCalenderRewardMissedTime",
                     R"({"Second":0,"Minute":0,"Hour":8,"Day":6,"Month":1,"Year":2026})");
    Prefs::SetString("RewardCalenderDayOverTime", R"({"Second":0,"Minute":0,"Hour":8,"Day":5,"Month":1,"Year":2026})");
    Prefs::SetInt("RewardCalenderTotalLoginDays", 6);
    Prefs::SetInt("RewardCalenderLoopedLoginDays", 6);
    StartAt("2026-01-05T09:00:00");
    ASSERT_TRUE(Calendar().IsPanelActive());
    RewardCalenderBarReward& gift = *Calendar().BarRewards.front().View;
    EXPECT_EQ(gift.RewardSlider->Value(), static_cast<float>(gift.RewardDay));
    ASSERT_FALSE(gift.Rewards.empty());
    gift.HideRewards();
    EXPECT_FALSE(gift.Rewards.front()->IsActive());

    const Vec3 home = gift.Owner().LocalPosition();
    gift.CollectReward();
    Run(1.2f);
    EXPECT_TRUE(gift.Rewards.front()->IsActive()) << "what a replay hid comes back";
    EXPECT_TRUE(gift.GiftInOverlayCanvas->IsActive() && gift.PanelInOverlayCanvas->IsActive());
    EXPECT_EQ(gift.Owner().LocalPosition(), home);
    EXPECT_EQ(gift.Owner().LocalScale(), gift.StartScale);
    const Object& confetti = *Calendar().DailyRewardOverlay->Get<DailyRewardOverlayCanvas>()->Particles;
    EXPECT_TRUE(confetti.IsActiveInScene());
    EXPECT_GT(std::ranges::distance(confetti.Children()), 0);
}

TEST_F(MonetisationTest, BoostsStackAndCountOnlyPlayTime) {
    StartQuietly();
    Shop().SetDoubleGates();
    EXPECT_FALSE(DoubleGatesController::Instance->IAPDoubleGatesActive);

    // The second grant adds to the 3 seconds left of the first, so 7 remain. The 10 seconds of the
    // challenge do not count, so the boost still runs after 6.9 more seconds and is over at 7.1.
    Shop().GrantIncome(4);
    Run(1);
    Shop().GrantIncome(4);
    TrafficManager::Instance->ChallengeActive = true;
    Run(10);
    TrafficManager::Instance->ChallengeActive = false;
    Run(6.9f);
    EXPECT_TRUE(Shop().IncomeBoostActive());
    Run(0.2f);
    EXPECT_FALSE(Shop().IncomeBoostActive());
    EXPECT_FALSE(Shop().GetSubIAPIncomeBought());
}

TEST_F(MonetisationTest, AnOldCombinedBoostResumesAndFoldsIntoBothNewOnes) {
    Prefs::SetFlag("IAPSet3Bought", true);
    Prefs::SetFloat("IAPSet3Timer", 84);
    StartQuietly();
    EXPECT_TRUE(SpeedClickManager::Instance->IAPAutoClickActive);
    EXPECT_EQ(IAPManager::Instance->GetRemainingTime(), 6);

    // Granting one new boost splits up the old one. Auto-click inherits its 6 seconds and the
    // gates get 6 + 3 = 9, so after 7 seconds only the gates are still on, and after 10 neither
    // is.
    Shop().GrantDoubleGates(3);
    EXPECT_FALSE(IAPManager::Instance->GetSet3Bought());
    EXPECT_TRUE(Shop().GetSubIAPAutoClickBought());
    Run(7);
    EXPECT_FALSE(SpeedClickManager::Instance->IAPAutoClickActive);
    EXPECT_TRUE(DoubleGatesController::Instance->IAPDoubleGatesActive);
    Run(3);
    EXPECT_FALSE(DoubleGatesController::Instance->IAPDoubleGatesActive);
}

TEST_F(MonetisationTest, TheOlderPacksSellOnlyInTestMode) {
    // A used-up timer from an earlier purchase: buying in test mode must start it over, or no time
    // would remain.
    Prefs::SetFloat("IAPSet3Timer", 90);
    StartQuietly();
    IAPManager& older = *IAPManager::Instance;
    older.BuySet3();
    EXPECT_FALSE(older.GetSet3Bought());

    older.IAPTestActive = true;
    older.BuySet3();
    EXPECT_EQ(older.GetRemainingTime(), IAPManager::CombinedBoostSeconds);
    EXPECT_EQ(UpgradeManager::Instance->TruckAmountsByLevel[1], 1);
    EXPECT_EQ(Prefs::GetInt("CouponTicketAmount"), 10);

    older.BuySet1();
    older.ShowPopUpAfterInterstitials();
    EXPECT_TRUE(Shop().Flow1->IsActiveInScene());
    EXPECT_FALSE(older.NoAdsPopUp->IsActive());
}

TEST_F(MonetisationTest, OffersWaitForTheShopAndAResetDoesNotLockThemOut) {
    StartQuietly([] { RewardedAdsIntervalManager::Instance->KeepGateInterval = 15; });
    RewardedAdsIntervalManager& offers = *RewardedAdsIntervalManager::Instance;
    Tap({270, 400});
    // The open shop holds the offer back although 20 seconds exceed the interval of 15.
    Shop().OpenNoAdsPopUp();
    Run(20);
    EXPECT_FALSE(offers.KeepGatePopUp->IsActive());
    Shop().CloseAndMovePopUp();

    for (int round = 0; round < 2; ++round) {
        Run(16);
        EXPECT_TRUE(offers.KeepGatePopUp->IsActive()) << round;
        offers.KeepGatePopUp->Hide();
        offers.ResetInterval();
    }
}

TEST_F(MonetisationTest, OnlyTheCurrentCarEndsARentalOffer) {
    StartQuietly();
    SpecialCarsIntervalManager& rentals = *SpecialCarsIntervalManager::Instance;
    rentals.RentTime = 0.5f;
    const auto awaitCar = [&] {
        rentals.SendCar();
        for (int frame = 0; frame < 3000 && !rentals.SelectedCar; ++frame) Step();
        return Ref(rentals.SelectedCar->Get<CarController>());
    };
    // The rental lasts 0.5 s and is over after 0.6 s. By the time this first car reaches its node
    // a new one has been sent, and the late arrival must not clear the new offer.
    const Ref<CarController> expired = awaitCar();
    rentals.GetCarWithAd();
    Run(0.6f);
    rentals.SendCar();
    Step(2);
    expired->CarReachedToNode();
    EXPECT_TRUE(rentals.CarSelected);

    awaitCar()->CarReachedToNode();
    EXPECT_FALSE(rentals.CarSelected);
}

TEST_F(MonetisationTest, TheInterstitialIntervalFollowsHowVideosAreTaken) {
    StartGame();
    InterstitialIntervalManager& pacing = *InterstitialIntervalManager::Instance;
    // A history is written oldest first, W for watched and R for refused.
    const std::tuple<int, std::string, int> cases[] = {{0, "", 90},        {1, "", 90},       {1, "WR", 60},
                                                       {1, "WW", 100},     {1, "WWWWW", 120}, {2, "WRRR", 50},
                                                       {2, "WWRRRRR", 60}, {2, "WWR", 90},    {3, "W", 60}};
    for (const auto& [variant, history, seconds] : cases) {
        pacing.Variant2 = variant;
        pacing.AdWatchAndLevelsList.clear();
        for (char offer : history) pacing.AdWatchAndLevelsList.push_back({0, offer == 'W'});
        pacing.ChangeIntervalFrequence();
        EXPECT_EQ(pacing.IntervalFrequence(), seconds) << variant << history;
    }
    // The last row left the interval at 60 seconds, so 100 seconds have room for one interstitial
    // and not for a second at 120.
    Run(100);
    EXPECT_EQ(Prefs::GetInt("Watched_Interstitial_Count"), 1);
}

TEST_F(MonetisationTest, AdPanelsShowTheirAdsWhileOpen) {
    StartGame();
    Spawn([](Object& panel) {
        panel.Add<FullScreenPanel>();
        panel.Add<MessageFlowPanel>().Type = 1;
    }).Hide();
    EXPECT_THAT(LogText(), testing::ContainsRegex("ShowFullVideoAd.*SetFeed2Show:called:1.*SetFeed2Show:called:0"));
}

class TestHost : public Impl::Kelvuno::Implementation {
public:
    int DesktopRequests = 0;

    // Only counts the request and calls neither callback, so the game gets no answer from the
    // host.
    void AddToDesktop(const Action&, const Action&) override { ++DesktopRequests; }
};

class CapabilityTest : public MonetisationTest {
protected:
    // Sets the platform before the host is installed. HRM takes over ownership, so the reference
    // is bound before the move and lets a test read the counter or fire events later.
    TestHost& RunOn(RuntimeOS os) {
        auto host = std::make_unique<TestHost>();
        TestHost& installed = *host;
        host->OS.Value = os;
        host->Host = RuntimeHost::Stark;
        host->BaseLibraryVersion = "2.29.1";
        HRM::UseHost(std::move(host));
        return installed;
    }

    void PressGo(CapabilityView& view) {
        view.GoButton->Clicked.Fire();
        Step();
    }
};

TEST_F(CapabilityTest, TheDesktopPaysDailyButOnIosOnlyOnce) {
    StartQuietly();
    // Three visits a day for two days: on Windows one of the three pays 180 each day, which makes
    // 360. Ios then adds 180 once, although the clock again moves on two days, which makes 540.
    for (auto [os, paidAfterTwoDays] : {std::pair{RuntimeOS::Windows, 360}, {RuntimeOS::Ios, 540}}) {
        RunOn(os);
        for (int day = 0; day < 2; ++day, Clock::Skip(86'400)) {
            for (int visit = 0; visit < 3; ++visit)
                PressGo(DyPlatformCapabilityView::Create(CapabilityType::DyAddDesktop, {}));
        }
        EXPECT_EQ(Prefs::GetInt("_iapAutoClickRewardTime"), paidAfterTwoDays);
    }
    EXPECT_TRUE(Prefs::GetFlag("CapabilityRewardGotDyAddDesktop2026-1-5"));

    // On Android the host is asked whether the icon is still there.
    TestHost& android = RunOn(RuntimeOS::Android);
    PressGo(DyPlatformCapabilityView::Create(CapabilityType::DyAddDesktop, {}));
    EXPECT_EQ(android.DesktopRequests, 1);
    EXPECT_EQ(Prefs::GetInt("_iapAutoClickRewardTime"), 540);
}

TEST_F(CapabilityTest, AHandShowsTheWayThroughTheHostsMenuWhileThePopUpIsOpen) {
    StartQuietly();
    RunOn(RuntimeOS::Android);
    CapabilityView& view = DyPlatformCapabilityView::Create(CapabilityType::DyAddDesktop, {});
    Step();
    const auto pointsAt = [&] { return std::pair(view.MenuHand->IsActive(), view.AddHand->IsActive()); };
    // A state is recorded only when it differs from the last one, so the list shows the order of
    // the hands and not how long each stays.
    std::vector<std::pair<bool, bool>> seen{pointsAt()};
    for (int frame = 0; frame < 200; ++frame, Step()) {
        if (pointsAt() != seen.back()) seen.push_back(pointsAt());
    }
    EXPECT_THAT(seen, ElementsAre(std::pair(true, false), std::pair(false, true), std::pair(true, false)));
    EXPECT_TRUE(view.MenuCursor->IsActive());
    const Ref<Object> hand = view.MenuHand;
    view.Close();
    Step();
    EXPECT_FALSE(hand) << "it goes with its pop-up";
}

TEST_F(CapabilityTest, TheSidebarAndTheFavouritesPayOnceTheStepIsDone) {
    StartQuietly();
    TestHost& host = RunOn(RuntimeOS::Windows);
    int closed = 0;
    CapabilityView& sidebar = SideBarPlatformCapabilityView::Create([&] { ++closed; });
    // The same button serves both steps: the first press sends the player off, Shown marks the
    // return, and after a moment the second press claims the 90 and closes the view.
    PressGo(sidebar);
    host.Shown.Fire();
    Run(0.6f);
    EXPECT_TRUE(sidebar.ClaimButtonImage->IsActive());
    PressGo(sidebar);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Prefs::GetInt("_iapIncomeRewardTime"), 90);

    const auto favourites = [] {
        return Ref(
            static_cast<WxPlatformCapabilityView&>(WxPlatformCapabilityView::Create(CapabilityType::AddFavorite, {})));
    };
    // The first view cannot be claimed yet. The step taken there is remembered outside the view,
    // so a newly created one offers the claim.
    const auto before = favourites();
    EXPECT_FALSE(before->ClaimButton->Interactable);
    PressGo(*before);
    const auto after = favourites();
    ASSERT_TRUE(after->ClaimButton->Interactable);
    after->ClaimButton->Clicked.Fire();
    EXPECT_TRUE(Shop().GetSubIAPAutoClickBought());

    auto& entry = *BuildSidebarEntry(Kit::ScreenCanvas(Scene::Root(), "Canvas", 0)).Get<DYManager>();
    entry.OnDYLateralEntryClick();
    Step();
    EXPECT_EQ(entry.Guide->GameNameText->Get(), "收费小镇");
    entry.Guide->NavigateToSidebar();
    EXPECT_FALSE(entry.DYLateralEntryView->IsActive());
}

}  // namespace
}  // namespace tolltown
