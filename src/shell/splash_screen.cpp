/*
 * Fills the bar to 0.9 over Seconds, then hides the panel and fires Ended, and three quarters of a
 * second later logs the game start and begins the music.
 */
#include "shell/splash_screen.h"

#include "engine/platform/device.h"
#include "sdk/analytics/analytics.h"
#include "shell/event_manager.h"
#include "shell/save/save_load_controller.h"
#include "shell/sound_manager.h"

namespace tolltown {
namespace {

constexpr int FrameRate = 60;
constexpr float ShownFill = 0.9f;
constexpr float SecondsToFinish = 0.75f;

}  // namespace

void FakeSplashScreen::OnCreate() {
    Device::SetTargetFrameRate(FrameRate);
}

void FakeSplashScreen::Start() {
    Owner().Child(0).Show();
    Tweens::Value(this, 0, ShownFill, Seconds, [this](float fill) {
        if (SliderFiller) SliderFiller->FillAmount = fill;
    }).Then([this] { Ready(); });
}

void FakeSplashScreen::Ready() {
    // This and HasSplashCompleted are set before Ended fires, so its listeners already find saving
    // allowed and the splash complete.
    SaveLoadController::Instance->CanSave = true;
    Owner().Child(0).Hide();
    HasSplashCompleted = true;
    Ended.Fire();
    After(SecondsToFinish, [this] { Finish(); });
}

void FakeSplashScreen::Finish() {
    Analytics::LogGameStart();
    SoundManager::Instance->PlayBGM();
    EventManager::Instance->LogEvent("登陆");
}

}  // namespace tolltown
