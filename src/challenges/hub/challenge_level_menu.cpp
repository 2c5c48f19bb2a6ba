/*
 * Carries a level from the menu through play and back to the city. Define must run before Start,
 * which loads both pages' records; the cells are made from them when the menu first opens.
 * StartChallenge selects a level and keeps its asset summary and reward, which the end, collect
 * and leave calls then work on. Outcomes and unlocks are written to the record and saved with its
 * page, and CloseMode redraws the menu and the icon badge from those records.
 */
#include "challenges/hub/challenge_level_menu.h"

#include "challenges/hub/challenge_level_cell.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "engine/ui/layout.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "shell/sdk_manager.h"

namespace tolltown {
namespace {

constexpr int LastLevelWithoutInterstitial = 4;
constexpr float CoinsArriveSeconds = 3.2f;
constexpr float ScrollSeconds = 0.5f;
constexpr float ScrollLead = 20;      // How much of the row above stays in view.
constexpr float RoomBelowPage = 400;  // Lets the last rows scroll up, too.
constexpr float NoticeSeconds = 3;
constexpr auto NoticeCall = "HideUnavailableNotice";

float HeightOfRows(const ChallengePage& page, int rows) {
    const GridLayout& grid = *page.Scroller->Body->Owner().Get<GridLayout>();
    // Cells 100 high with spacing 10 and padding 20 make two rows 240 high.
    return (grid.CellSize.y + grid.Spacing) * static_cast<float>(rows) + grid.Padding;
}

}  // namespace

void ChallengeLevelMenu::Define(std::string prefix, LevelFolder hard, LevelFolder epic, int pricesPerRoad) {
    Hard = {{.Key = prefix + "LevelDatas", .Assets = hard}};
    Epic = {{.Key = prefix + "EpicLevelDatas", .Assets = epic, .IsEpic = true}};
    // Moved from last, since both keys above are built from it.
    _prefix = std::move(prefix);
    _pricesPerRoad = pricesPerRoad;
}

void ChallengeLevelMenu::Start() {
    for (ChallengePage* page : {&Hard, &Epic})
        page->Load([this](ChallengeLevelData& record, bool isNewList) { PrepareRecord(record, isNewList); });
}

int ChallengeLevelMenu::DrawnRoads() {
    return IntersectionUpgrade::Instance->TotalDrawedRoadCount;
}

Decimal ChallengeLevelMenu::GetBaseRewardMoneyByLevel(int roadLevel) const {
    // Road level 4 asks for the price of level 2; with 5 prices per road, a level costs a fifth of
    // that and MoneyRewardOf pays two fifths.
    return IntersectionUpgrade::Instance->GetPriceByLevel(roadLevel - 2) / _pricesPerRoad;
}

Decimal ChallengeLevelMenu::PriceOf(LevelId id) {
    return GetBaseRewardMoneyByLevel(PageOf(id.IsEpic).UnlockLevelOf(id.Level).value_or(0));
}

void ChallengeLevelMenu::SetLevelUIs() {
    for (ChallengePage* page : {&Hard, &Epic}) {
        // Cells are made once per page; later calls only refresh them.
        if (page->Cells.empty()) CreateLevelUIs(*page);
        for (ChallengeLevelCell* cell : page->Cells) cell->SetUi();
        MoveContentToLastPlayedLevel(*page);
    }
    CheckAndSetIconWarningsInChallengeMenu();
}

void ChallengeLevelMenu::CreateLevelUIs(ChallengePage& page) {
    UiRect& content = *page.Scroller->Body;
    for (const ChallengeLevelData& record : page.Records) {
        Object& cell =
            content.Owner().Spawn(fmt::format("{}{}", page.IsEpic ? "Epic" : "Hard", record.Level), LevelUIPrefab);
        page.Cells.emplace_back(cell.Get<ChallengeLevelCell>())->SetLevelData(*this, {page.IsEpic, record.Level});
    }
    // Rounds up, so 7 levels in 3 columns take 3 rows.
    const int rows = (static_cast<int>(page.Records.size()) + Columns - 1) / Columns;
    content.Size.y = HeightOfRows(page, rows) + RoomBelowPage;
    LayOutChildren(page.Scroller->Owner());
}

void ChallengeLevelMenu::MoveContentToLastPlayedLevel(const ChallengePage& page) {
    int row = 0;
    for (const ChallengeLevelData& record : page.Records) {
        // The last ended record in the list decides: level 7 gives row 2, counted from 0.
        if (record.LevelEnded) row = (record.Level - 1) / Columns;
    }
    Object& content = page.Scroller->Body->Owner();
    // A scroll still under way would otherwise go on moving the content after it is put back to
    // the top.
    Tweens::Kill(content);
    content.SetLocalPosition({});
    if (row > 0) Tweens::LocalMove(content, AxisY * (HeightOfRows(page, row) - ScrollLead), ScrollSeconds);
}

void ChallengeLevelMenu::CheckAllLevelsBuyButtons() {
    for (ChallengePage* page : {&Hard, &Epic}) {
        for (ChallengeLevelCell* cell : page->Cells) cell->SetUnlockWithMoneyButton();
    }
}

void ChallengeLevelMenu::CheckAndSetIconWarning() {
    Entry->SetIconWarning(Hard.OpenCount(ProgressFor(Hard)) + Epic.OpenCount(ProgressFor(Epic)));
}

void ChallengeLevelMenu::CheckAndSetIconWarningsInChallengeMenu() {
    for (ChallengePage* page : {&Hard, &Epic}) ShowCount(*page->WarningText, page->OpenCount(ProgressFor(*page)));
}

// The member pointer picks which unlock flag is set; the road count is noted for both ways. Only
// the buy buttons are refreshed here, so the calling cell redraws itself.
void ChallengeLevelMenu::Unlock(LevelId id, bool ChallengeLevelData::*way) {
    ChallengeLevelData& record = RecordOf(id);
    record.*way = true;
    record.UnlockWithMoneyRoadLevel = DrawnRoads();
    PageOf(id.IsEpic).Save();
    CheckAllLevelsBuyButtons();
}

void ChallengeLevelMenu::UnlockAllChallengeLevels() {
    for (ChallengePage* page : {&Hard, &Epic}) {
        for (ChallengeLevelData& record : page->Records) {
            record.UnlockedWithMoney = true;
            record.UnlockWithMoneyRoadLevel = record.Level;
        }
        std::ranges::fill(page->UnlockLevels, page->IsEpic ? 0 : 1);
        page->Save();
    }
    if (!Entry->ChallengeMenu->IsActive()) Entry->ChallengeIcon->Show();  // Closing the menu brings it back.
    SetLevelUIs();
}

void ChallengeLevelMenu::StartChallenge(LevelId id) {
    if (!CanLoad(id)) return TellUnavailable();
    // Set before EnterLevel, which builds whichever level is selected.
    _selected = id;
    if (!_mode) _mode = Owner().Spawn(_prefix + "Challenge", ModePrefab);
    _mode->Show();
    Entry->ActivateChallenge();

    const std::optional<AssetSummary> asset = EnterLevel();
    if (!asset) {
        // The mode is already showing and the city asleep by now, so a failed load has to be
        // undone through the same path as leaving.
        CloseMode();
        return TellUnavailable();
    }
    // Kept before the report, which takes the level's mode from it.
    _asset = *asset;
    // Fixed at the start, so the panel and the payment use the same amount.
    _currentRewardMoneyAmount = MoneyRewardOf(id);
    ReportLevel(_asset.IsEpic, "Started");
}

void ChallengeLevelMenu::SelectedLevelCompleted() {
    ChallengeLevelData& record = Selected();
    ReportLevel(record.IsEpic, "Completed");
    // Depends on collection, not on completion: a level completed earlier but never collected
    // still offers its reward.
    ShowRewards(!record.RewardCollected);
    record.LevelEnded = true;
    record.Failed = false;
    EndLevel();
}

void ChallengeLevelMenu::SelectedLevelFailed() {
    ChallengeLevelData& record = Selected();
    ReportLevel(record.IsEpic, "Failed");
    // A replay that fails leaves an earlier outcome standing, so a completed level stays
    // completed.
    if (!record.LevelEnded) record.LevelEnded = record.Failed = true;
    EndLevel();
}

void ChallengeLevelMenu::EndLevel() {
    // Hard levels 1 to 4 end without an interstitial; hard level 5 and every epic level ask for
    // one.
    if (_selected.IsEpic || _selected.Level > LastLevelWithoutInterstitial)
        InterstitialIntervalManager::Instance->ShowInterstitial();
    SaveSelected();
}

void ChallengeLevelMenu::ShowRewards(bool due) {
    // When nothing is due, the blank summary makes each count 0, and ShowCount then hides those
    // rows.
    const AssetSummary asset = due ? _asset : AssetSummary{};
    SetActive({Rewards.Title, Rewards.DoubleIncomeButton, Rewards.Money->Owner().Parent()}, due);
    Rewards.AlreadyCollected->SetActive(!due);
    Rewards.Money->Set(Dollars(_currentRewardMoneyAmount));
    ShowCount(*Rewards.Hint, asset.Hints);
    ShowCount(*Rewards.Helper, asset.Helpers);
    // Rounded first, so 12.4 shows as 12 and anything below 0.5 hides the row.
    ShowCount(*Rewards.AutoClick, ToInt(std::round(asset.AutoClickSeconds)), "秒");
    ShowCount(*Rewards.DoubleGates, ToInt(std::round(asset.DoubleGatesSeconds)), "秒");
}

void ChallengeLevelMenu::Collect(int times) {
    // Tests and marks in one step, so a second press of either collect button pays nothing. The
    // mark is saved before the money is added.
    if (std::exchange(Selected().RewardCollected, true)) return;
    SaveSelected();
    MoneyManager::Instance->AddMoneyWithAnimation(_currentRewardMoneyAmount * times, Rewards.MoneySpawnPos->Position());
    GrantHelpers(_asset, times);
    // Waits for the coin animation before checking what the player can now afford.
    After(CoinsArriveSeconds, [this] { CheckAllLevelsBuyButtons(); });
}

void ChallengeLevelMenu::ReturnMainGame() {
    ChallengeLevelData& record = Selected();
    // A parking-jam record counts as ended from the start, so that mode reports every leave.
    if (!record.LevelEnded || record.ChallengeType == ChallengeTypes::ParkingJam) ReportLevel(record.IsEpic, "Leave");
    if (!record.LevelEnded) {
        // Leaving an unfinished level counts as failing it. This must come before CloseMode, which
        // redraws the cells from the records.
        record.LevelEnded = record.Failed = true;
        SaveSelected();
    }
    CloseMode();
}

void ChallengeLevelMenu::CloseMode() {
    DestroyLevel();
    _mode->Hide();
    Entry->DisableChallenge();
    SetLevelUIs();
    CheckAndSetIconWarning();
}

void ChallengeLevelMenu::TellUnavailable() {
    UnavailableNotice->Hide();  // Shown afresh, so that it pops in again.
    UnavailableNotice->Show();
    // Drops the timer of an earlier notice. Without this, a notice shown 2 seconds after another
    // would vanish after 1 second instead of 3.
    CancelCalls(NoticeCall);
    AfterUnscaled(
        NoticeSeconds, [notice = UnavailableNotice] { notice->Hide(); }, NoticeCall);
}

void ChallengeLevelMenu::ReportLevel(bool epic, std::string_view what) const {
    // With the prefix "P_", a failed epic level is reported as "P_EpicLevelFailed" and a hard one
    // as "P_LevelFailed".
    ReportEvent(fmt::format("{}{}Level{}", _prefix, epic ? "Epic" : "", what));
}

void ChallengeLevelMenu::ReportEvent(std::string_view name) const {
    SDKManager::Instance->ChallengeEvent(name, _selected.Level, NameOf(_asset.Mode));
}

}  // namespace tolltown
