/*
 * Replaces the silent defaults of the base class, so that a capability called while debugging
 * leaves a trace in the log. Init() sets up the identity and Login() adds nothing to it. The
 * bodies written here log, wait a frame or give a fixed answer, and drop the callbacks they are
 * given. Share() and FollowOfficialAccount(), defined apart, can run theirs.
 */
#pragma once

#include "sdk/host/abstract_implementation.h"
#include "sdk/utilities.h"

namespace tolltown::Impl::Debugging {

/// The host that the SDK runs on here. It makes up an identity, and answers each capability with a log line.
class Implementation : public AbstractImplementation {
public:
    // Not the inherited KeySessionKey: Init() reads that one and writes this one.
    static constexpr const char* KeySessionId = "SessionId";

    Routine<> Init() override;
    // A forced login is no different: it waits one frame and leaves the ids from Init() as they
    // are.
    Routine<> Login(bool /*forceLogin*/) override { co_await NextFrame(); }

    void Share(const ShareContent&, const Action& onSuccess, const Action& onFail) override;
    void FollowOfficialAccount(const Action& onSuccess, const Action& onFail) override;
    Routine<> SetLeaderboardScore(int score, std::string name) override;
    void ShowLeaderboard(const PictureRef& texture, int x, int y, int width, int height) override;
    void ShowLoading(std::string_view title, bool mask) override;

    // These four say yes where the base class says no. The answers are fixed, so AddToDesktop() or
    // AddToFavorite() need not have been called before.
    Routine<bool> HasFollowedOfficialAccount() override { co_return true; }
    Routine<bool> HasAddedToDesktop() override { co_return true; }
    Routine<bool> HasAddedToFavorite() override { co_return true; }
    Routine<bool> IsSideBarUsable() override { co_return true; }

    void StartRecording() override { DevLog::Log("[HRM] StartRecording: doing nothing."); }
    void StopRecording() override { DevLog::Log("[HRM] StopRecording: doing nothing."); }
    // Runs neither callback, so a caller that goes on only from one of them stops here.
    void ShareRecording(const Action&, const Action&) override { DevLog::Log("[HRM] ShareRecording: doing nothing."); }
    void ShowGameClubButton(int, int, int, int) override { DevLog::Log("[HRM] ShowGameClubButton: doing nothing."); }
    void HideGameClubButton() override { DevLog::Log("[HRM] HideGameClubButton: doing nothing."); }
    void HideLeaderboard() override { DevLog::Log("[HRM] HideLeaderboard"); }
    void AddToDesktop(const Action&, const Action&) override { DevLog::Log("[HRM] AddToDesktop: doing nothing"); }
    void AddToFavorite(const Action&, const Action&) override { DevLog::Log("[HRM] AddToFavorite: doing nothing."); }
    void NavigateToSideBar() override { DevLog::Log("[HRM] Navigate to sidebar."); }
    void ShowToast(std::string_view message) override { DevLog::Log("[HRM] ShowToast: {}", message); }
    void HideLoading() override { DevLog::Log("[HRM] HideLoading"); }
    // The delay is printed, not waited for: 1.5 appears as "1.50".
    void PullBack(float delaySeconds) override { DevLog::Log("[HRM] PullBack {:.2f} doing noting.", delaySeconds); }
    void VibrateShort() override { DevLog::Log("[HRM] VibrateShort."); }
    void VibrateLong() override { DevLog::Log("[HRM] VibrateLong."); }
    void ShowKeyboard(std::string_view, double, std::string_view, const Action&, const Action&) override {
        DevLog::Log("[HRM] ShowKeyboard.");
    }
    void HideKeyboard(const Action&, const Action&) override { DevLog::Log("[HRM] HideKeyboard."); }
    // The handler is not kept, so no text reaches it on this host.
    void OnKeyboardComplete(Lifetime, const std::function<void(const std::string&)>&) override {
        DevLog::Log("[HRM] OnKeyboardComplete.");
    }
    // Reports neither outcome, unlike FollowOfficialAccount(), which notifies success.
    void CheckSession(const Action&, const Action&) override { DevLog::Log("[HRM] CheckSession."); }
    void RequirePrivacyAuthorize(const Action&, const Action&) override {
        DevLog::Log("[HRM] RequirePrivacyAuthorize.");
    }
};

}  // namespace tolltown::Impl::Debugging
