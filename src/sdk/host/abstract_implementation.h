#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/clock.h"
#include "engine/render/picture.h"
#include "engine/scene/routine.h"

namespace tolltown {

enum class UserSourceEnum { Unknown, Natural, Advertisement };
enum class RuntimeHost { Debugging, Wx, Stark, Kwai };
enum class RuntimeOS { Unknown, Android, Ios, Windows, Mac };
enum class RuntimeEnv { Develop, Trial, Release };

std::string_view NameOf(UserSourceEnum source);
std::string_view NameOf(RuntimeHost host);
std::string_view NameOf(RuntimeOS os);
std::string_view NameOf(RuntimeEnv env);

using ShareQueryMap = std::map<std::string, std::string>;

struct ShareContent {
    std::string TemplateId;
    std::string Title;
    std::string Desc;
    std::string ImageUrl;
    std::string Query;
};

namespace Impl {

/// A part of the user's identity that becomes known at some point, and those who wait for it.
template <class T>
struct Awaited {
    T Value{};
    Event<> Announced;

    void Set(T value) {
        Value = std::move(value);
        Announced.Fire();
    }

    /// Runs `handler` once if the value is known, and otherwise at every later Set().
    void WhenKnown(Lifetime owner, Action handler) {
        Value == T{} ? Announced.Subscribe(owner, std::move(handler)) : handler();
    }
};

/// A way of entering the app, and those who want to hear of it.
template <class... Args>
struct Entry {
    bool Happened = false;
    Event<const Args&...> Announced;

    /// Subscribes `handler`, and runs it at once if the app was entered this way.
    void Watch(Lifetime owner, const std::function<void(const Args&...)>& handler, const Args&... args) {
        Announced.Subscribe(owner, handler);
        if (Happened) handler(args...);
    }
};

/// What the SDK knows of one host platform. The shared operations are here; a capability does nothing, and a question
/// about one answers no, unless the host overrides it.
class AbstractImplementation : public Referable {
public:
    static constexpr const char* KeyOpenId = "HRM.OpenId";
    static constexpr const char* KeySessionKey = "HRM.SessionKey";
    static constexpr const char* KeyFistLoginDay = "HRM.FistLoginDay";
    static constexpr const char* OldKeyFistLoginDay = "Analytics.FistLoginDay";
    static constexpr const char* KeyIsActivationReported = "HRM.IsActiveReported";
    static constexpr const char* KeyIsConversionReported = "HRM.IsConversionReported";

    bool IsInitialized = false;
    RuntimeHost Host = RuntimeHost::Debugging;
    RuntimeEnv Env = RuntimeEnv::Develop;
    std::string AppId;
    std::string AppVersion;
    std::string BaseLibraryVersion;

    Awaited<RuntimeOS> OS;
    Awaited<UserSourceEnum> UserSource;
    Awaited<std::string> OpenId, UnionId, SessionKey, HarrowId, ClickId, Aid;

    Entry<ShareQueryMap> FromShare;
    ShareQueryMap FromShareQuery;
    Entry<> FromSidebar, FromDesktop, FromFavorite, OfficialAccountJustFollowed;
    Event<> Shown, Hidden;

    DateTime FirstLoginDay;
    std::int64_t LoginDays = 0;
    int DailyShareCount = 0;
    int LifeTimeShareCount = 0;
    float LastRecordingDuration = 0;
    bool HasRemoteHarrowId = false;
    bool IsActivationReported = false;
    bool IsConversionReported = false;
    bool ShouldRemoveAds = false;

    virtual Routine<> Init() = 0;
    virtual Routine<> Login(bool forceLogin) = 0;

    /// Takes a returning user's identity from the save. False when the platform's login is needed.
    virtual bool LoginLocally(bool forceLoginOnce);
    void SetupLoginDays();

    virtual void ReportEnterFromShare(std::string shareQuery);
    virtual void GetShareCount(Action onSuccess, Action onFail);
    virtual Routine<bool> SubscribeMessage(std::vector<std::string> templateIds);
    virtual Routine<bool> IsMessageSubscribed(std::vector<std::string> templateIds);
    virtual void DetermineShouldRemoveAds() { ShouldRemoveAds = false; }

    virtual void Share(const ShareContent&, const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual void StartRecording() {}
    virtual void StopRecording() {}
    virtual void ShareRecording(const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual void ShowGameClubButton(int /*left*/, int /*top*/, int /*width*/, int /*height*/) {}
    virtual void HideGameClubButton() {}
    virtual Routine<> SetLeaderboardScore(int /*score*/, std::string /*name*/) { co_return; }
    virtual void ShowLeaderboard(const PictureRef&, int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void HideLeaderboard() {}
    virtual void FollowOfficialAccount(const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual Routine<bool> HasFollowedOfficialAccount() { co_return false; }
    virtual void AddToDesktop(const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual Routine<bool> HasAddedToDesktop() { co_return false; }
    virtual void AddToFavorite(const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual Routine<bool> HasAddedToFavorite() { co_return false; }
    virtual void NavigateToSideBar() {}
    virtual Routine<bool> IsSideBarUsable() { co_return false; }
    virtual void ShowToast(std::string_view /*message*/) {}
    virtual void ShowLoading(std::string_view /*title*/, bool /*mask*/) {}
    virtual void HideLoading() {}
    virtual void PullBack(float /*delaySeconds*/) {}
    virtual void VibrateShort() {}
    virtual void VibrateLong() {}
    virtual void ShowKeyboard(std::string_view /*defaultValue*/, double /*maxLength*/, std::string_view /*confirmType*/,
                              const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual void HideKeyboard(const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual void OnKeyboardComplete(Lifetime /*owner*/, const std::function<void(const std::string&)>& /*handler*/) {}
    virtual void CheckSession(const Action& /*onSuccess*/, const Action& /*onFail*/) {}
    virtual void RequirePrivacyAuthorize(const Action& /*onSuccess*/, const Action& /*onFail*/) {}

private:
    Routine<> SendShareEntry(std::string shareQuery);
    Routine<> FetchShareCount(Action onSuccess, Action onFail);

    std::vector<std::string> _subscribedMessages;
};

namespace Kelvuno {

/// The host of the ad-union platform, which has no capabilities.
class Implementation : public AbstractImplementation {
public:
    Routine<> Init() override { co_return; }
    Routine<> Login(bool /*forceLogin*/) override { co_return; }
};

}  // namespace Kelvuno
}  // namespace Impl
}  // namespace tolltown
