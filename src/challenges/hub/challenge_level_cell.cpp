/*
 * Draws one level of the menu from its saved record and passes the player's unlock choices on to
 * the menu. A cell keeps only the menu and a level id, so SetLevelData must come before the other
 * calls, and its state is worked out afresh on each SetUi. The tabs choose the hint text for the
 * open page.
 */
#include "challenges/hub/challenge_level_cell.h"

#include "economy/wallet/money_manager.h"

namespace tolltown {

using enum ChallengeLevelTypes;

void ChallengeLevelCell::SetLevelData(ChallengeLevelMenu& menu, LevelId id) {
    _menu = menu;
    _id = id;
}

ChallengeLevelTypes ChallengeLevelCell::LevelType() const {
    const ChallengeLevelData& record = _menu->RecordOf(_id);
    const ChallengePage& page = _menu->PageOf(_id.IsEpic);
    // An ended level keeps its outcome whatever the progress is now; reach and payment matter only
    // before that.
    if (record.LevelEnded) return record.Failed ? Failed : Completed;
    return page.IsReached(_id.Level, _menu->ProgressFor(page)) ? TypeOnceReached(record) : Locked;
}

ChallengeLevelTypes ChallengeLevelCell::TypeOnceReached(const ChallengeLevelData& record) const {
    return record.UnlockedWithMoney ? Unlocked : LockedWithMoney;
}

void ChallengeLevelCell::SetUi() {
    const ChallengeLevelData& record = _menu->RecordOf(_id);
    const ChallengeLevelTypes type = LevelType();
    for (const auto& [state, look] : Looks) look.Overlay->SetActive(state == type);
    // Looks needs an entry for each state a cell can take, since at() throws for a missing one.
    LevelImage->Paint = Looks.at(type).Tint;
    LevelText->Set(std::to_string(_id.Level));

    const std::optional<int> needed = _menu->PageOf(_id.IsEpic).UnlockLevelOf(_id.Level);
    LockTitleText->Set(LockTitle(record));
    LockText->Set(needed ? std::to_string(*needed) : "?");
    PriceText->Set(Dollars(_menu->PriceOf(_id)));
    SetUnlockWithMoneyButton();

    RewardRows->SetActive(type == Failed || type == Unlocked || type == LockedWithRW);
    MoneyRewardText->Set(Dollars(_menu->MoneyRewardOf(_id)));
    ShowCount(*HintCountText, record.Booster1Count);
    ShowCount(*HammerCountText, record.Booster2Count);
}

void ChallengeLevelCell::SetUnlockWithMoneyButton() {
    UnlockWithMoneyButton->Interactable = MoneyManager::Instance->HasEnoughMoney(_menu->PriceOf(_id));
}

void ChallengeLevelCell::UnlockWithMoney() {
    const Decimal price = _menu->PriceOf(_id);
    if (MoneyManager::Instance->HasEnoughMoney(price)) {
        // Paid before the unlock, because unlocking rechecks the buy buttons of all cells against
        // the wallet.
        MoneyManager::Instance->RemoveMoney(price);
        _menu->UnlockLevelWithMoney(_id);
    }
    // Runs after a refusal too, so the button then shows that the money is short.
    SetUi();
}

void ChallengeLevelCell::UnlockWithRW() {
    _menu->UnlockLevelWithRW(_id);
    SetUi();
}

void ChallengeTabs::SelectTab(bool epic) {
    _isEpic = epic;
    InfoText->Set(epic ? EpicInfo : HardInfo);
    // Locked as the cells see it: epic levels of traffic escape wait for completed hard levels, not for roads.
    const ChallengePage& page = Menu->PageOf(epic);
    InfoText->Owner().SetActive(page.HasLockedLevel(Menu->ProgressFor(page)));
}

}  // namespace tolltown
