/*
 * Checks the thread printer: its heads, its own wallet, its saved record and the cars it puts on
 * the road. Many tests go through StartPrinter, which stores a record, starts the game with short
 * lines in place of the real ones and opens the screen. From there a test buys, merges or waits,
 * then compares the managers' live state with what is read back from Prefs. Saved values have to
 * be written before the start, while fields of the managers are changed after it or in the start
 * hook.
 */
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/tiers.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "engine/core/json.h"
#include "engine/scene/time.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "printer/economy/head_upgrades.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"
#include "printer/print_job.h"
#include "printer/printed_cars_spawn_manager.h"
#include "printer/screen/printer_offers.h"
#include "shell/pool_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/tuning/secret_settings.h"
#include "support/game_test.h"
#include "traffic/roads/route_authoring.h"
#include "traffic/speed_click_manager.h"
#include "traffic/vehicles/car_controller.h"
#include "traffic/vehicles/printed_car_controller.h"

namespace tolltown {
namespace {

using enum PrinterType;
using testing::ElementsAre;

class Printer : public GameTest {
protected:
    Printer() {
        PrepareVeteran();
        Prefs::SetInt(PrintJob::ModelKey, 0);
    }

    static PrinterManager& Line() { return *PrinterManager::Instance; }
    static PrinterMoneyManager& Wallet() { return *PrinterMoneyManager::Instance; }
    static MainPrinterManager& Mode() { return *MainPrinterManager::Instance; }

    /// On a car whose pieces have that many short lines each.
    void StartPrinter(std::vector<std::string> heads = {}, int linesPerPiece = 3) {
        LevelProgressData record;
        record.purchasedPrintersData = std::move(heads);
        // A record that a test stored beforehand is kept, and the heads argument then has no
        // effect. In the head texts the first number is the size, from 0 for Small to 3 for XL,
        // and the second is the pass.
        if (!Prefs::Has(PrinterManager::SaveKey)) Prefs::SetString(PrinterManager::SaveKey, RecordToText(record));
        StartGame([=] {
            for (ThreadPiece& piece : Line().Dress.Pieces)
                piece.Lines.assign(linesPerPiece, {{{0, 30, 0}}, {{2, 30, 0}}});
        });
        Mode().ShowPrinter(0);
    }

    bool RunUntil(const std::function<bool()>& done, float seconds = 120) {
        for (const double end = Time::Now() + seconds; !done() && Time::Now() < end;) Step();
        return done();
    }

    static std::vector<PrinterType> Sizes() {
        std::vector<PrinterType> sizes;
        for (const PrinterHead* head : Line().AllPrinters) {
            if (head->IsBought()) sizes.push_back(head->Type());
        }
        return sizes;
    }

    static LevelProgressData Stored() {
        return ParseRecord<LevelProgressData>(Prefs::GetString(PrinterManager::SaveKey)).value();
    }

    static void Collect() {
        Line().FinishedCanvasCompleteButtonPressed();
        Mode().PrintCompleted();
    }
};

TEST(PrinterNumbers, ThreadsThickenWithEachPass) {
    // Small needs six passes, Medium five, Large three and XL one, and all four sizes end at a
    // width of 0.5. Passes count from 1.
    const PerSize<std::vector<float>> widths{
        {{{0.2f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f}, {0.2f, 0.32f, 0.38f, 0.44f, 0.5f}, {0.2f, 0.4f, 0.5f}, {0.5f}}}};
    for (PrinterType size : {Small, Medium, Large, XL}) {
        for (int pass = 1; float width : widths.Of(size))
            EXPECT_FLOAT_EQ(PrinterHead::GetThreadSize(size, pass++), width);
    }
}

TEST(PrinterNumbers, TheShortFormCountsWholeDigits) {
    // Below 1,000 the amount is rounded to a whole, 999.6 to 1000. From 1,000 on one digit after
    // the comma is kept and the rest cut off, so 999,999.7 gives 999,9K and not a rounded 1000K.
    for (auto [amount, text] : {std::pair{"999", "999"},
                                {"999.6", "1000"},
                                {"1000", "1,0K"},
                                {"12345", "12,3K"},
                                {"999999.7", "999,9K"},
                                {"1234567", "1,2M"}}) {
        EXPECT_EQ(PrinterMoneyManager::ParseMoney(*Decimal::Parse(amount)), text);
    }
}

TEST(PrinterNumbers, AHeadIsSetBackByStoringAndByRestoring) {
    // ToText already stores one pass less and Parse takes off another, so a Medium head on pass 4
    // is saved as 1,3 and resumes on pass 2. Pass 1 is the lowest. A text without a pass gives a
    // Small head, and a size that is too high becomes XL.
    EXPECT_EQ((SavedHead{Medium, 4}.ToText()), "1,3");
    EXPECT_EQ((SavedHead{XL, 1}.ToText()), "3,1");
    for (auto [text, size, pass] : {std::tuple{"1,3", Medium, 2}, {"3,1", XL, 1}, {"2", Small, 1}, {"9,x", XL, 1}}) {
        EXPECT_EQ(SavedHead::Parse(text).Size, size) << text;
        EXPECT_EQ(SavedHead::Parse(text).Pass, pass) << text;
    }
}

TEST_F(Printer, TheRealCarHasItsLinesAndAFreshRecord) {
    StartGame();
    EXPECT_NEAR(Line().Dress.GetTotalIndexCount(), 200, 20);
    EXPECT_THAT(Prefs::GetString(PrinterManager::SaveKey),
                testing::StartsWith(R"({"CurrentFieldNames":[],"PreviousFieldNames":[],"upgradeData":{"Current)"));
    EXPECT_THAT(Stored().hThreadCount, testing::SizeIs(18));
}

TEST_F(Printer, ASmallHeadIsPaidForEachOfSixPassesAndStandsStillInAPause) {
    StartPrinter();
    IncomPrinterHeadUpgrade::Instance->Upgrade();
    AddPrinterHead::Instance->BuyUpgrade();
    GameStateManager::Instance->ChangeState(GameStates::PAUSE);
    Run(20);
    EXPECT_EQ(Wallet().MoneyAmount(), 0);

    GameStateManager::Instance->ChangeState(GameStates::PLAYING);
    // The count goes up when a head takes a line, so 2 means that the first line is done and paid
    // in full: its six passes bring 28.8 in all.
    ASSERT_TRUE(RunUntil([] { return Line().Progress.hThreadCount[0] == 2; }));
    EXPECT_FLOAT_EQ(Wallet().MoneyAmount().ToFloat(), 6 * 2 * 2 * 1.2f);
    EXPECT_EQ(Prefs::GetString("PrinterMoney"), Wallet().MoneyAmount().ToString());
}

TEST_F(Printer, TheIncomeBoostDoublesWhatAPassEarns) {
    StartPrinter();
    SubIAPManager::Instance->GrantIncome(45);
    Wallet().AddMoneyWithAnimationOnPrinterCompletedThread(Decimal(6.4f), {});
    EXPECT_EQ(Prefs::GetString("PrinterMoney"), "12.8");
}

TEST_F(Printer, HeadsSpreadOverOpenPiecesAndMergeInSlotOrder) {
    // Slots 0, 1 and 3 hold Small heads, 2 and 4 Medium ones. The five heads work on pieces 0 to
    // 4, so the next free piece would be 5, and once that is finished it is 6.
    StartPrinter({"0,1", "0,1", "1,1", "0,1", "1,1"});
    EXPECT_TRUE(MergePrinterHeadUpgrade::Instance->Panel->IsActive());
    Line().Progress.finishedThread[5] = true;
    EXPECT_EQ(Line().GetSuitableSelectedPieceIndex(), 6);
    EXPECT_EQ(Line().GetSuitableSelectedPieceIndex(2), 2);

    // Three Small heads become one Medium, which leaves three Medium heads; merging those leaves a
    // single Large one, stored as 2,1.
    ASSERT_TRUE(Line().MergePrinters());
    EXPECT_THAT(Sizes(), ElementsAre(Medium, Medium, Medium));
    EXPECT_FALSE(Line().AllPrinters[3]->IsBought());
    ASSERT_TRUE(Line().MergePrinters());
    EXPECT_THAT(Stored().purchasedPrintersData, ElementsAre("2,1"));
    EXPECT_FALSE(MergePrinterHeadUpgrade::Instance->Panel->IsActive());
}

TEST_F(Printer, LinesThatAMergeInterruptsArePrintedEvenInUsedUpPieces) {
    StartPrinter({"0,1", "0,1", "0,1"}, 1);
    // Marks all 18 pieces as used up after the heads have taken their lines, so what is left to
    // print is the three lines that the merge takes away from them.
    Line().Progress.hThreadCount.assign(18, 1);
    Line().Progress.finishedThread.assign(18, true);
    ASSERT_TRUE(Line().MergePrinters());
    ASSERT_TRUE(RunUntil(PrintJob::IsCompleted));

    const auto lines = MeshCombine::Instance->Owner().GetAllInChildren<PrinterSplineHandler>();
    EXPECT_EQ(std::ranges::count(lines, PrinterHead::FullWidth, &PrinterSplineHandler::Width), 3);
}

TEST_F(Printer, AResetForgetsTheLinesThatAMergeInterrupted) {
    StartPrinter({"0,1", "0,1", "0,1"});
    Step();
    ASSERT_TRUE(Line().MergePrinters());
    Line().FinishedCanvasCompleteButtonPressed();
    // If the reset kept the interrupted lines, the new head would take one of them and the count
    // would stay at 0.
    ASSERT_TRUE(Line().OnAddPrinter());
    EXPECT_EQ(Line().Progress.hThreadCount[0], 1) << "the new head takes a fresh line";
}

TEST_F(Printer, HeadsThatClosedAtTheEndLeaveNothingToMerge) {
    StartPrinter({"0,1", "0,1", "0,1"}, 1);
    ASSERT_TRUE(MergePrinterHeadUpgrade::Instance->Panel->IsActive());
    ASSERT_TRUE(RunUntil(PrintJob::IsCompleted));
    EXPECT_FALSE(MergePrinterHeadUpgrade::Instance->Panel->IsActive());
    EXPECT_FALSE(Line().MergePrinters());
}

TEST_F(Printer, AFailedPurchaseIsFreeAndAPaidOneIsSavedWithItsEffect) {
    // Twelve XL heads fill the slots and cannot be merged, so both of the first purchases must
    // fail and cost nothing. No frame runs after the balance is read, so the heads cannot earn in
    // between and the amounts compare exactly.
    StartPrinter(std::vector<std::string>(12, "3,1"));
    EXPECT_TRUE(AddPrinterHead::Instance->MaxLevel->IsActive());
    Wallet().AddMoney(1000);
    const Decimal before = Wallet().MoneyAmount();
    AddPrinterHead::Instance->Price = 5;
    AddPrinterHead::Instance->BuyUpgrade();
    MergePrinterHeadUpgrade::Instance->BuyUpgrade();
    EXPECT_EQ(Wallet().MoneyAmount(), before);

    IncomPrinterHeadUpgrade::Instance->BuyUpgrade();
    EXPECT_EQ(Wallet().MoneyAmount(), before - Tuning::Whole("PrinterIncomeBasePrice"));
    EXPECT_EQ(Prefs::GetInt("IncomePrinterLevel"), 1);
    EXPECT_EQ(Stored().upgradeData.incomeUpgrade, 2);
}

TEST_F(Printer, PricesGrowInTiersAndSpeedComesBackAfterARestart) {
    Prefs::SetInt("SpeedPrinterLevel", 3);
    StartPrinter();
    EXPECT_FLOAT_EQ(Line().AllPrinters[11]->Movement->SpeedML, 0.85f);
    Line().OnSpeedUpgrade(100);
    EXPECT_EQ(Line().AllPrinters[0]->Movement->SpeedML, 5);

    // After the free head the price is the base of 10. It doubles to 20 and 40, then grows by 1.5
    // to 60 once the second multiplier applies. The loop stops short of level 5, which is set for
    // the third.
    for (auto [name, value] : {std::pair{"BasePrice", 10.0f},
                               {"FirstMultiplier", 2},
                               {"SecondMultiplier", 1.5f},
                               {"SecondMultiplierLevel", 3},
                               {"ThirdMultiplierLevel", 5}}) {
        SecretSettings::Instance->SetDefault(std::string("PrinterAdd") + name, value);
    }
    for (const char* price : {"FREE", "$10", "$20", "$40", "$60"}) {
        EXPECT_EQ(AddPrinterHead::Instance->PriceText->Get(), price);
        AddPrinterHead::Instance->Upgrade();
    }
    for (auto [price, floored] : {std::pair{"123.45", "123"}, {"5000000000.75", "5000000000"}}) {
        EXPECT_EQ(WithPriceFloor(*Decimal::Parse(price)).ToString(), floored) << price;
    }
}

TEST_F(Printer, ADamagedRecordIsMendedAndStillFinishes) {
    // Too few counts, one negative and one far too high, too many finished flags, and 20 heads of
    // an unknown size for 12 slots. The record is stored before StartPrinter, which leaves it in
    // place.
    LevelProgressData record;
    record.hThreadCount = {-5, 999};
    record.finishedThread.assign(30, true);
    record.purchasedPrintersData.assign(20, "7,99");
    Prefs::SetString(PrinterManager::SaveKey, RecordToText(record));
    StartPrinter();
    EXPECT_EQ(Sizes().size(), 12);
    EXPECT_TRUE(RunUntil(PrintJob::IsCompleted));
    EXPECT_EQ(Line().GetPercentage(), 1);

    Launch();
    Prefs::SetString(PrinterManager::SaveKey, "{broken");
    StartGame();
    EXPECT_EQ(Line().Progress.GetTotalIndexCount(), 0);
}

TEST_F(Printer, AJobThatEndsOffScreenWaitsAndItsCollectionClearsEverything) {
    StartPrinter(std::vector<std::string>(12, "3,1"), 1);
    IncomPrinterHeadUpgrade& income = *IncomPrinterHeadUpgrade::Instance;
    income.MaxUpgradeCount = 2;
    income.Upgrade();
    ASSERT_TRUE(income.MaxLevel->IsActive());
    Mode().HidePrinter();
    ASSERT_TRUE(RunUntil(PrintJob::IsCompleted));
    Run(4);
    EXPECT_FALSE(Line().FinishedCanvas->IsActive());

    Mode().ShowPrinter(0);
    Step(2);
    EXPECT_TRUE(Line().FinishedCanvas->IsActive());
    // With the finished canvas open the screen cannot be left, so PrinterActive stays true until
    // the car is collected.
    Mode().HidePrinter();
    EXPECT_TRUE(Mode().PrinterActive);

    Collect();
    Step();
    EXPECT_FALSE(Mode().PrinterActive);
    EXPECT_FALSE(income.MaxLevel->IsActive());
    EXPECT_EQ(RecordToText(Stored()), RecordToText(LevelProgressData{}));
    EXPECT_EQ(Prefs::GetString("PrinterMoney"), "0");
    EXPECT_EQ(MeshCombine::Instance->Owner().ChildCount(), 0);
    EXPECT_EQ(Line().AllPrinters[0]->Movement->SpeedML, 0.75f);
    EXPECT_EQ(UpgradeManager::Instance->PrinterCarsAmountsByLevel[0], 1);
}

TEST_F(Printer, TheScreenPaysTheCitysIncomeAndCountsItsOwnClock) {
    StartPrinter();
    GainPerSecManager::Instance->GainPerSec = 7;
    const Decimal before = MoneyManager::Instance->GetMoneyAmount();
    Run(1.1f);
    EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount(), before + 7);
    Run(29);
    EXPECT_EQ(Prefs::GetInt("PrinterSecterLevel"), 1);
}

TEST_F(Printer, ALongStayInTheCityBringsThePillAtOnce) {
    StartPrinter();
    PrinterRewardedManager::Instance->MagicPillOfflineOfferTime = 2;
    Step();
    Mode().HidePrinter();
    Run(2.1f);
    SubIAPManager::Instance->CloseAndMovePopUp();  // The shop of the start, which would hold the offers back.
    Run(0.6f);
    Mode().ShowPrinter(0);
    Step();
    EXPECT_TRUE(PrinterMagicPill::Instance->Follower->Owner().IsActive());
}

TEST_F(Printer, TheMachineTurnsOnlyInItsOwnGameState) {
    StartPrinter();
    const Object& machine = *Scene::Root().Find("Printer/Machine");
    // Drags 135 pixels to the right and returns the angle away from the unrotated pose. Three
    // pixels make one degree, so the drag gives 45 in the printer's state and 0 in the state
    // before it.
    const auto drag = [&] {
        Press({100, 500});
        MovePointer({235, 500});
        Release();
        return AngleBetween(machine.Rotation(), NoRotation);
    };
    EXPECT_NEAR(drag(), 0, 0.1f);
    GameStateManager::Instance->ChangeState(GameStates::BONE_PRINTER);
    EXPECT_NEAR(drag(), 45, 0.1f);
}

TEST_F(Printer, APrintedCarLeavesTheRoadHiddenAndIsNeverHandedOutAsANewOne) {
    StartGame();
    PrintedCarsSpawnManager& garage = *PrintedCarsSpawnManager::Instance;
    garage.CreateNewCar(2);
    Object& car = *garage.LastCreatedCar;
    EXPECT_FALSE(car.IsActive());
    ASSERT_TRUE(RunUntil([&] { return car.IsActive(); }));
    EXPECT_TRUE(RunUntil([&] { return car.Get<CarController>()->CarSpeed == 10.5f; }, 2));

    // The car goes back to the garage and not to the pool, since from the pool it could be handed
    // out as a newly made one.
    const int pooled = PoolManager::Instance->CountInPool("Printer2");
    car.Get<CarController>()->CarReachedToNode();
    EXPECT_FALSE(car.IsActive());
    EXPECT_EQ(garage.GetCar(), &car);
    EXPECT_EQ(PoolManager::Instance->CountInPool("Printer2"), pooled);
}

TEST_F(Printer, APrintedCarWithNowhereToGoWaitsHiddenForTheNextTry) {
    StartGame();
    PrintedCarsSpawnManager& garage = *PrintedCarsSpawnManager::Instance;
    garage.CreateNewCar(1);
    Object& car = *garage.LastCreatedCar;
    // A lane with a single node leads nowhere, so the car that starts there has to be hidden again
    // and returned by the next GetCar.
    RouteNode* deadEnd = nullptr;
    Spawn([&](Object& lane) {
        lane.SetPosition({-1000, 0, 0}).Add<Route>();
        deadEnd = &AddRouteNode(lane, {});
        SetRouteNodes(lane);
    });
    car.Get<PrintedCarController>()->StartCar();
    car.Get<CarController>()->SetCarForStart(*deadEnd);
    EXPECT_FALSE(car.IsActive());
    EXPECT_EQ(garage.GetCar(), &car);
}

TEST_F(Printer, PrintedCarsComeBackFromTheirRecords) {
    // Two cars of the first level. The first resumes a wait at 28 seconds and is refuelled at 30,
    // so Fuel is 0 after one second and 60 after two. The second record has text for Speed and
    // falls back to an Income of 20.
    Prefs::SetString("BigMapCarMergeUpgradeMergedPrinterCars", "2/0/0/0/0/0");
    Prefs::SetString("PrintedCar0Level0", R"({"Speed":9,"Income":33,"WaitTimer":28,"PrintedCarState":2})");
    Prefs::SetString("PrintedCar1Level0", R"({"Speed":"fast"})");
    StartGame();
    const auto stored = [](const char* key) { return ParseRecord<PrintedCarDatas>(Prefs::GetString(key)).value(); };
    EXPECT_EQ(stored("PrintedCar1Level0").Income, 20);
    Run(1);
    EXPECT_EQ(stored("PrintedCar0Level0").Fuel, 0);
    Run(1);
    EXPECT_EQ(stored("PrintedCar0Level0").Fuel, 60);
    EXPECT_EQ(stored("PrintedCar0Level0").Income, 33);
}

using LongPrinter = Printer;

TEST_F(LongPrinter, AnActivePlayerPrintsTheFirstCarInAboutTenMinutes) {
    StartGame([] {
        Scene::Root().Add<PrinterBalanceTester>().Panels = {MergePrinterHeadUpgrade::Instance, AddPrinterHead::Instance,
                                                            IncomPrinterHeadUpgrade::Instance,
                                                            SpeedPrinterHeadUpgrade::Instance};
    });
    Mode().ShowPrinter(0);
    constexpr float Stint = 10;  // Seconds of tapping, then as many of watching.
    // The button switches the tapping between stints. A hundred stints of 10 seconds end after
    // about 16.7 minutes, outside the 8 to 12 accepted below, so an unfinished print fails there.
    for (int i = 0; i < 100 && !RunUntil(PrintJob::IsCompleted, Stint); ++i) {
        SpeedClickManager::Instance->TestAutoClickButton();
    }
    RecordProperty("seconds", ToInt(Time::Now()));
    EXPECT_NEAR(Time::Now() / 60, 10, 2);
}

TEST_F(Printer, ADamagedCountOfPrintedCarsBuildsOnlyAsManyAsCanDrive) {
    constexpr auto Key = "BigMapCarMergeUpgradeMergedPrinterCars";
    PrepareVeteran();
    // Both counts are the largest 32-bit integer, so their sum no longer fits one. The number of
    // cars built is limited to 600 while the stored counts stay as they are.
    Prefs::SetString(Key, "2147483647/2147483647");
    StartGame();
    Run(1);
    EXPECT_LE(Scene::Root().GetAllInChildren<PrintedCarController>().size(), 600U);
    EXPECT_TRUE(Prefs::GetString(Key).starts_with("2147483647/2147483647/"));  // Padded to all levels, not lowered.
}

}  // namespace
}  // namespace tolltown
