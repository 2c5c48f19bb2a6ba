#pragma once

#include <memory>
#include <stdexcept>

#include "sdk/host/abstract_implementation.h"

namespace tolltown {

class NotInitializedError : public std::logic_error {
public:
    NotInitializedError() : std::logic_error("[HRM] The SDK is not initialized.") {}
};

/// The front of the publisher's SDK: initialisation, the user's identity and the host's capabilities.
///
/// Only the demo app initialises it. Until then the first group of members works, and every other one throws
/// NotInitializedError. A handler stays registered for as long as its owner lives.
class HRM {
public:
    static constexpr const char* Version = "1.0.0";
    static constexpr bool UseAdPurchaseLogic = false;
    static inline std::string UserId;  ///< Of this install.

    /// Ends at once when the SDK is initialised, or is being so; wait for that with OnInitialize().
    static Routine<> Init();
    static Routine<> InitAsync() { return Init(); }
    static bool IsInitialized() { return _impl && _impl->IsInitialized; }

    /// Ends this run of the SDK as the end of the process does: the host and its identities, the settings, the
    /// analytics and the fake ads are forgotten, and the next Init() starts afresh. For a program that starts the app
    /// more than once in one process.
    static void Shutdown();
    static void OnInitialize(Lifetime owner, Action handler);

    /// Runs on `host` from now on, for a platform that brings its own.
    static void UseHost(std::unique_ptr<Impl::AbstractImplementation> host) { _impl = std::move(host); }

    static std::int64_t GetTimestamp();  ///< Unix seconds.

    /// 1, 0 or -1 as `a` is newer than, the same as or older than `b`. Pieces that are not numbers are skipped.
    static int CompareVersion(std::string_view a, std::string_view b);

    // Identity

    static Routine<> Login(bool forceLogin) { co_await Current().Login(forceLogin); }
    static bool IsLoggedIn() { return !OpenId().empty(); }
    static RuntimeHost Host() { return Current().Host; }
    static RuntimeOS OS() { return Current().OS.Value; }
    static RuntimeEnv Env() { return Current().Env; }
    static UserSourceEnum UserSource() { return Current().UserSource.Value; }
    static const std::string& AppId() { return Current().AppId; }
    static const std::string& AppVersion() { return Current().AppVersion; }
    static const std::string& BaseLibraryVersion() { return Current().BaseLibraryVersion; }
    static const std::string& OpenId() { return Current().OpenId.Value; }
    static const std::string& UnionId() { return Current().UnionId.Value; }
    static const std::string& SessionKey() { return Current().SessionKey.Value; }
    static const std::string& HarrowId() { return Current().HarrowId.Value; }
    static const std::string& ClickId() { return Current().ClickId.Value; }
    static const std::string& Aid() { return Current().Aid.Value; }
    static DateTime FirstLoginDay() { return Current().FirstLoginDay; }
    static std::int64_t LoginDays() { return Current().LoginDays; }
    static bool HasRemoteHarrowId() { return Current().HasRemoteHarrowId; }
    static bool IsActivationReported() { return Current().IsActivationReported; }
    static bool IsConversionReported() { return Current().IsConversionReported; }
    static bool ShouldRemoveAds() { return Current().ShouldRemoveAds; }

    static void SetOS(RuntimeOS os);
    static void SetUserSource(UserSourceEnum source);
    static void SetOpenId(std::string id);
    static void SetUnionId(std::string id);
    static void SetSessionKey(std::string key);
    static void SetHarrowId(std::string id);
    static void SetClickId(std::string id);
    static void SetAid(std::string id);

    /// These run the handler once if the value is known, and otherwise whenever it is set.
    static void OnGetOS(Lifetime owner, const Action& handler) { Current().OS.WhenKnown(owner, handler); }
    static void OnGetUserSource(Lifetime owner, const Action& handler) {
        Current().UserSource.WhenKnown(owner, handler);
    }
    static void OnGetOpenId(Lifetime owner, const Action& handler) { Current().OpenId.WhenKnown(owner, handler); }
    static void OnGetUnionId(Lifetime owner, const Action& handler) { Current().UnionId.WhenKnown(owner, handler); }
    static void OnGetHarrowId(Lifetime owner, const Action& handler) { Current().HarrowId.WhenKnown(owner, handler); }
    static void OnGetClickId(Lifetime owner, const Action& handler) { Current().ClickId.WhenKnown(owner, handler); }
    static void OnGetAid(Lifetime owner, const Action& handler) { Current().Aid.WhenKnown(owner, handler); }

    /// Only ever runs at a later SetSessionKey().
    static void OnGetSessionKey(Lifetime owner, const Action& handler);
    static void OffGetSessionKey(Lifetime owner) { Current().SessionKey.Announced.Unsubscribe(owner); }

    // Entering and leaving

    static bool IsFromSidebar() { return Current().FromSidebar.Happened; }
    static bool IsFromDesktop() { return Current().FromDesktop.Happened; }
    static bool IsFromFavorite() { return Current().FromFavorite.Happened; }
    static bool IsOfficialAccountJustFollowed() { return Current().OfficialAccountJustFollowed.Happened; }
    static void OnEnterFromShare(Lifetime owner, const std::function<void(const ShareQueryMap&)>& handler);
    static void OnEnterFromSidebar(Lifetime owner, const Action& handler) {
        Current().FromSidebar.Watch(owner, handler);
    }
    static void OnEnterFromDesktop(Lifetime owner, const Action& handler) {
        Current().FromDesktop.Watch(owner, handler);
    }
    static void OnEnterFromFavorite(Lifetime owner, const Action& handler) {
        Current().FromFavorite.Watch(owner, handler);
    }
    static void OnOfficialAccountJustFollowed(Lifetime owner, const Action& handler);

    static Event<>& OnAppShow() { return Current().Shown; }
    static Event<>& OnAppHide() { return Current().Hidden; }
    static void OnShow(Lifetime owner, const Action& handler) { OnAppShow().Subscribe(owner, handler); }
    static void OffShow(Lifetime owner) { OnAppShow().Unsubscribe(owner); }
    static void OnHide(Lifetime owner, const Action& handler) { OnAppHide().Subscribe(owner, handler); }
    static void OffHide(Lifetime owner) { OnAppHide().Unsubscribe(owner); }

    // Sharing. Request and completion are recorded under `label`.

    static void Share(const ShareContent& content, const std::string& label, const Action& onSuccess = {},
                      const Action& onFail = {});
    static void GetShareCount(const Action& onSuccess, const Action& onFail) {
        Current().GetShareCount(onSuccess, onFail);
    }
    static int DailyShareCount() { return Current().DailyShareCount; }
    static int LifeTimeShareCount() { return Current().LifeTimeShareCount; }
    static void StartRecording() { Current().StartRecording(); }
    static void StopRecording() { Current().StopRecording(); }
    static void ShareRecording(const Action& done = {}, const Action& failed = {}) {
        Current().ShareRecording(done, failed);
    }
    static float LastRecordingDuration() { return Current().LastRecordingDuration; }

    // Capabilities

    static void ShowGameClubButton(int x, int y, int width, int height) {
        Current().ShowGameClubButton(x, y, width, height);
    }
    static void HideGameClubButton() { Current().HideGameClubButton(); }
    static Routine<> SetLeaderboardScore(int score, std::string name = "leaderboard");
    static void ShowLeaderboard(const PictureRef& texture, int x, int y, int width, int height);
    static void HideLeaderboard() { Current().HideLeaderboard(); }
    static void FollowOfficialAccount(const Action& done = {}, const Action& failed = {});
    static Routine<bool> HasFollowedOfficialAccount() { return Current().HasFollowedOfficialAccount(); }
    static void AddToDesktop(const Action& done = {}, const Action& failed = {}) {
        Current().AddToDesktop(done, failed);
    }
    static Routine<bool> HasAddedToDesktop() { return Current().HasAddedToDesktop(); }
    static void AddToFavorite(const Action& done = {}, const Action& failed = {}) {
        Current().AddToFavorite(done, failed);
    }
    static Routine<bool> HasAddedToFavorite() { return Current().HasAddedToFavorite(); }
    static void NavigateToSideBar() { Current().NavigateToSideBar(); }
    static Routine<bool> IsSideBarUsable() { return Current().IsSideBarUsable(); }
    static void ShowToast(std::string_view message) { Current().ShowToast(message); }
    static void ShowLoading(std::string_view title, bool mask) { Current().ShowLoading(title, mask); }
    static void HideLoading() { Current().HideLoading(); }
    static void PullBack(float delaySeconds) { Current().PullBack(delaySeconds); }
    static void VibrateShort() { Current().VibrateShort(); }
    static void VibrateLong() { Current().VibrateLong(); }
    static void ShowKeyboard(std::string_view defaultValue = {}, double maxLength = 0,
                             std::string_view confirmType = "done", const Action& done = {}, const Action& failed = {});
    static void HideKeyboard(const Action& done = {}, const Action& failed = {}) {
        Current().HideKeyboard(done, failed);
    }
    static void OnKeyboardComplete(Lifetime owner, const std::function<void(const std::string&)>& handler);
    static Routine<bool> SubscribeMessage(const std::vector<std::string>& ids) {
        return Current().SubscribeMessage(ids);
    }
    static Routine<bool> IsMessageSubscribed(const std::vector<std::string>& ids) {
        return Current().IsMessageSubscribed(ids);
    }
    static void CheckSession(const Action& done, const Action& failed) { Current().CheckSession(done, failed); }
    static void RequirePrivacyAuthorize(const Action& done, const Action& failed);

private:
    static Impl::AbstractImplementation& Current();

    static inline std::unique_ptr<Impl::AbstractImplementation> _impl;
};

}  // namespace tolltown
