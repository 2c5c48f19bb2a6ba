/*
 * Keeps a boost's clock in the saved preferences and switches its timer between two looks.
 * AddSeconds() changes the saved totals alone; Resume() loads them, and Count() then advances and
 * saves the count until nothing remains.
 */
#include "monetisation/boosts/timed_boost.h"

#include "engine/storage/prefs.h"

namespace tolltown {

bool TimedBoost::IsBought() const {
    return Prefs::GetInt(_keys.Running) != 0;
}

void TimedBoost::SetBought(bool bought) {
    Prefs::SetFlag(_keys.Running, bought);
}

int TimedBoost::SavedTotal() const {
    return std::max(Prefs::GetInt(_keys.Granted), 0);
}

void TimedBoost::AddSeconds(int seconds) {
    // A damaged count far past the total would swallow this grant, and many after it.
    constexpr float LongestOvershoot = 1;
    const auto total = static_cast<float>(SavedTotal());
    // With 45 granted and 100 counted, the count drops to 45, and a grant of 45 leaves 45 to run.
    // An overshoot of up to a second, from the last Count(), is let stand.
    if (Prefs::GetFloat(_keys.Counted) > total + LongestOvershoot) Prefs::SetFloat(_keys.Counted, total);
    Prefs::SetInt(_keys.Granted, SaturatingAdd(SavedTotal(), seconds));
}

void TimedBoost::Resume() {
    _granted = SavedTotal();
    _counted = std::max(Prefs::GetFloat(_keys.Counted), 0.0f);
    _counting = true;
}

bool TimedBoost::Count(float seconds) {
    _counted += seconds;
    Prefs::SetFloat(_keys.Counted, _counted);
    _counting = Remaining() > 0;
    // Only the flag is cleared. Both totals stay, as the base for the next grant.
    if (!_counting) SetBought(false);
    return _counting;
}

void BoostTimerLook::SetGold(bool gold) const {
    if (!Gold || Gold->IsActive() == gold) return;
    Gold->SetActive(gold);
    SetActive(Plain, !gold);
    Filler->Paint = TimerText->Paint = gold ? GoldColor : NormalColor;
}

}  // namespace tolltown
