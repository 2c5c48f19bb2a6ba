/*
 * Draws the calendar's tiles, its bar gifts and the celebration that follows a gift. Taps are
 * passed to the manager, which pays and then calls back to set each view's state. A collected gift
 * flies to its target, fills the celebration's contents and returns to its place. The celebration
 * and the calendar's main canvas replace each other, and the gift box replays its opening from the
 * start whenever it is enabled.
 */
#include "monetisation/calendar/calendar_views.h"

#include "monetisation/calendar/reward_calender_manager.h"

namespace tolltown {

void DailyReward::CollectReward() {
    RewardCalenderManager::Instance->CollectDailyReward();
}

void DailyReward::SetLook(bool claimable, bool collected) {
    // The pulse of a claimable tile loops forever, so it has to be killed before another look sets
    // its own scale.
    Tweens::Kill(Owner());
    ClaimRewardButton->Interactable = claimable;
    ClaimRewardButton->Owner().SetActive(!collected);
    HighLight->SetActive(claimable || collected);
    RewardCollectedPanel->SetActive(collected);
    SetActive(ClaimHint, claimable);
}

void DailyReward::ShowReward() {
    SetLook(false, false);
    Owner().SetLocalScale(1);
}

void DailyReward::ActivateReward() {
    SetLook(true, false);
    Tweens::Scale(Owner().SetLocalScale(1), 1.1f, 1).Eased(Ease::Linear).Looped(Tween::Forever, Loop::Yoyo);
}

void DailyReward::RewardCollected() {
    SetLook(false, true);
    // Eases back from wherever the pulse stopped, at a scale between 1 and 1.1.
    Tweens::Scale(Owner(), 1, 1).Eased(Ease::Linear);
}

void RewardCalenderBarReward::CollectReward() {
    // The day must go first: the manager refuses a gift while its day is still unclaimed.
    RewardCalenderManager::Instance->CollectDailyReward();
    RewardCalenderManager::Instance->CollectBarReward();
}

void RewardCalenderBarReward::Start() {
    _startPos = Owner().LocalPosition();  // From its anchor, which the slider moves.
    if (RewardSlider) RewardSlider->SetValue(static_cast<float>(RewardDay), /*notify=*/false);
}

void RewardCalenderBarReward::ActivateReward() {
    // Refresh() may call this again for a gift that already pulses; a second endless tween must
    // not start.
    if (std::exchange(RewardActive, true)) return;
    _newlyActivated = true;
    CollectButton->Owner().Show();
    Tweens::Scale(Owner(), StartScale * 1.25f, 2).Looped(Tween::Forever, Loop::Yoyo);
}

// What a replay hid, the flight shows again.
void RewardCalenderBarReward::RewardCollected() {
    RewardActive = false;
    SetActive({DayText, CollectButton->Owner()}, false);
    // Ends the endless pulse, which would fight the flight's scaling.
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), TargetRefPos->LocalScale(), 1);
    Tweens::Move(Owner(), TargetRefPos->Position(), 1).Then([this] {
        SetActive({PanelInOverlayCanvas, GiftInOverlayCanvas}, true);
        SetActive(Rewards, true);
        // Undoes the flight, so the gift rests at its place on the bar again, now with its tick.
        Owner().SetLocalPosition(_startPos).SetLocalScale(StartScale);
        Tick->Show();
    });
}

void RewardCalenderBarReward::DayPassed() {
    // Claiming a day passes its gift while that gift is still to be collected. A gift activated in
    // this run therefore gets its tick from the end of its flight.
    if (!_newlyActivated) Tick->Show();
    SetActive(DayText, false);
}

void RewardCalenderBarReward::HideRewards() {
    SetActive(Rewards, false);
    PanelInOverlayCanvas->Hide();
}

void DailyRewardOverlayCanvas::OnEnable() {
    if (Particles) {  // Shown afresh, it plays from its start.
        Particles->Hide();
        Particles->Show();
    }
    MainCanvas->Hide();
}

void DailyRewardOverlayCanvas::ClosePanel() {
    MainCanvas->Show();
    Owner().Hide();
}

void BarRewardsInGameCanvas::OnEnable() {
    constexpr float SecondsUntilRelease = 1.5f;
    ContinueButton->Hide();
    LiftLid();
    for (const Gift& gift : GiftBoxesRewards) {
        gift.Reward->SetLocalPosition(GiftBoxBottom->LocalPosition()).SetLocalScale(0);
        gift.Wave->SetLocalScale(0);
        // The gift is captured by value, since the loop's reference is not to be relied on 1.5
        // seconds later.
        Tweens::Delay(this, SecondsUntilRelease, [this, gift] { Release(gift); });
    }
}

void BarRewardsInGameCanvas::LiftLid() {
    constexpr float Delay = 0.5f;
    constexpr float Seconds = 2;
    Object& lid = GiftBoxTop->Owner();
    // An earlier opening left the lid faded and moved away, so its alpha, place and rotation are
    // reset before the tweens start.
    GiftBoxTop->Alpha = 1;
    lid.SetLocalPosition(GiftBoxBottom->LocalPosition()).SetLocalRotation(NoRotation);
    Tweens::Fade(GiftBoxTop, 0, Seconds).Delayed(Delay);
    Tweens::LocalMove(lid, GiftBoxTopReferance->LocalPosition(), Seconds).Delayed(Delay);
    Tweens::LocalRotate(lid, GiftBoxTopReferance->LocalRotation(), Seconds).Delayed(Delay);
}

void BarRewardsInGameCanvas::Release(const Gift& gift) {
    Tweens::Scale(gift.Reward, 1, 1);
    Tweens::Path(gift.Reward, {GiftBoxesRewardsPathMid->LocalPosition(), gift.Referance->LocalPosition()},
                 {.Local = true});
    // The wave waits out the second that the reward takes to grow. Counted from OnEnable(), the
    // button appears after about 1.5 + 1 + 1 = 3.5 seconds.
    Tweens::Scale(gift.Wave, 1, 1).Delayed(1).Then([this] { ContinueButton->Show(); });
}

}  // namespace tolltown
