/*
 * Keeps a saved tap count and a saved play clock, and reports when the clock reaches either of two
 * marks. Start restores the clock, Update advances it, and the report folds the tap class and the
 * mark into the event's name.
 */
#include "monetisation/click_counter_manager.h"

#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "shell/sdk_manager.h"

namespace tolltown {
namespace {

constexpr auto KeyTimer = "ClickCounterManagerTimer";
constexpr auto KeyClickCount = "ClickCounterManagerClickCount";

}  // namespace

void ClickCounterManager::AddClick() {
    Prefs::AddInt(KeyClickCount, 1);
    ++EventClickCount;
}

// Each limit belongs to the class above it: 499 clicks give LowClicker, 500 MidClicker and 2000
// HighClicker.
std::string ClickCounterManager::ReportName(int clicks, int minutes) {
    return fmt::format("{}{}Minutes",
                       clicks < 500    ? "LowClicker"
                       : clicks < 2000 ? "MidClicker"
                                       : "HighClicker",
                       minutes);
}

void ClickCounterManager::Start() {
    _timer = Prefs::GetFloat(KeyTimer);
}

void ClickCounterManager::Update() {
    const float before = _timer;
    _timer += Time::Delta();
    if (std::floor(before) != std::floor(_timer)) Prefs::SetFloat(KeyTimer, _timer);  // A kill keeps the play time.
    for (int minutes : {5, 10}) {
        if (ToInt(_timer) == minutes * 60) AnalyzeData(minutes);
    }
}

void ClickCounterManager::AnalyzeData(int minutes) {
    _timer += 1;  // So that this second does not report again.
    SDKManager::Instance->SendCustomEventWithValue(ReportName(Prefs::GetInt(KeyClickCount), minutes), 0);
    // Saved with the added second, so that a restart resumes past the mark, at 301 rather than
    // 300.
    Prefs::SetFloat(KeyTimer, _timer);
}

void ClickCounterManager::OnAppFocus(bool focused) {
    if (!focused) Prefs::SetFloat(KeyTimer, _timer);
}

}  // namespace tolltown
