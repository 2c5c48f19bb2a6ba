/*
 * Starts and ends the SDK and passes calls on to the one installed host. Init() installs the
 * debugging host, awaits its own Init() and then releases the handlers that OnInitialize() has
 * queued. The setters log a value and store it in the host, which announces it to subscribers.
 * Whatever goes through Current() throws while there is no host, and Shutdown() brings that state
 * back.
 */
#include "sdk/hrm.h"

#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "sdk/ads/iaa.h"
#include "sdk/analytics/analytics.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/host/debugging_implementation.h"
#include "sdk/panels/game_notice_canvas.h"
#include "sdk/web/remote_config.h"

namespace tolltown {
namespace {

constexpr const char* KeyUserId = "HRM.UserId";

Event<> onInitialize;
// Covers the time in which a host exists but IsInitialized() is still false, so that a second
// Init() does not replace it halfway.
bool initializationInProgress = false;

/// Ends "in progress" however the initialisation ends: done, failed or stopped.
struct InitializationScope {
    InitializationScope() { initializationInProgress = true; }
    ~InitializationScope() { initializationInProgress = false; }
};

// `shown` is separate from `value` so that a secret can be logged masked. The log line comes
// first, ahead of anything the handlers run by Set() may log.
template <class T>
void SetLogged(Impl::Awaited<T>& field, T value, std::string_view setter, std::string shown) {
    DevLog::Log("[HRM] {}: {}", setter, shown);
    field.Set(std::move(value));
}

}  // namespace

// Checks only that a host is installed, not that its Init() has finished, because the host itself
// calls setters such as SetOS() on the way.
Impl::AbstractImplementation& HRM::Current() {
    if (!_impl) throw NotInitializedError();
    return *_impl;
}

Routine<> HRM::Init() {
    if (IsInitialized() || initializationInProgress) co_return;
    DebuggingFeatures::Run();
    // Lives in the coroutine's frame, so the flag stays up across the wait below and drops even
    // when an exception ends the routine.
    const InitializationScope scope;
    // Created once and then reused, so the id stays the same from one start to the next.
    if (!Prefs::Has(KeyUserId)) Prefs::SetString(KeyUserId, NewGuid());
    UserId = Prefs::GetString(KeyUserId);

    UseHost(std::make_unique<Impl::Debugging::Implementation>());
    co_await _impl->Init();
    DebuggingFeatures::CreateDebuggingUI();  // Without its template the initialisation fails here.
    // The list is emptied before it fires, so each queued handler runs for one initialisation
    // only, and a handler that changes onInitialize does not touch the event being fired.
    std::exchange(onInitialize, {}).Fire();
}

// The stored user id stays in Prefs, so the next Init() finds the same one. References handed out
// by getters such as OpenId() die with the host.
void HRM::Shutdown() {
    _impl.reset();
    UserId.clear();
    onInitialize = {};
    Analytics::Shutdown();
    IAA::Shutdown();
    Harrowmere::RemoteConfig::Instance() = Harrowmere::RemoteConfig::Authored();
    DebuggingFeatures::IsDebuggingIaaTracking = false;
    DebuggingFeatures::DebuggingHarrowId.clear();
    Harrowmere::GameNoticeCanvas::Forget();
}

void HRM::OnInitialize(Lifetime owner, Action handler) {
    // When the handler runs at once, `owner` plays no part.
    IsInitialized() ? handler() : onInitialize.Subscribe(owner, std::move(handler));
}

std::int64_t HRM::GetTimestamp() {
    // Whole seconds, with the rest cut off: 1999 ms gives 1.
    return Clock::UnixMilliseconds() / 1000;
}

int HRM::CompareVersion(std::string_view a, std::string_view b) {
    std::vector<std::string> left = Split(a, '.');
    std::vector<std::string> right = Split(b, '.');
    const std::size_t length = std::max(left.size(), right.size());
    // Missing pieces count as zero, so "1.2" equals "1.2.0".
    left.resize(length, "0");
    right.resize(length, "0");
    for (std::size_t i = 0; i < length; ++i) {
        const std::optional<int> x = ParseInt(left[i]);
        const std::optional<int> y = ParseInt(right[i]);
        // Compared as numbers from the left, the first difference decides: "1.10" is newer than
        // "1.9". With "1.x.3" and "1.2.1" the middle pair is skipped and 3 against 1 gives 1.
        if (x && y && x != y) return x > y ? 1 : -1;
    }
    return 0;
}

// Setting Unknown still fires the event, but WhenKnown() goes on treating the value as not known.
// The same holds for an empty id below.
void HRM::SetOS(RuntimeOS os) {
    SetLogged(Current().OS, os, "SetOS", std::string(NameOf(os)));
}

void HRM::SetUserSource(UserSourceEnum source) {
    SetLogged(Current().UserSource, source, "SetUserSource", std::string(NameOf(source)));
}

void HRM::SetOpenId(std::string id) {
    // The id is both value and log text, so it is copied for each; moving it into one could leave
    // the other empty.
    SetLogged(Current().OpenId, id, "SetOpenId", id);
}

void HRM::SetUnionId(std::string id) {
    SetLogged(Current().UnionId, id, "SetUnionId", id);
}

void HRM::SetSessionKey(std::string key) {
    SetLogged(Current().SessionKey, key, "SetSessionKey", std::string(Masked(key)));
}

void HRM::SetHarrowId(std::string id) {
    SetLogged(Current().HarrowId, id, "SetHarrowId", id);
}

void HRM::SetClickId(std::string id) {
    SetLogged(Current().ClickId, id, "SetClickId", id);
}

void HRM::SetAid(std::string id) {
    SetLogged(Current().Aid, id, "SetAid", id);
}

void HRM::OnGetSessionKey(Lifetime owner, const Action& handler) {
    // Subscribes directly instead of through WhenKnown(), so a key that is already there does not
    // run the handler.
    Current().SessionKey.Announced.Subscribe(owner, handler);
}

void HRM::OnEnterFromShare(Lifetime owner, const std::function<void(const ShareQueryMap&)>& handler) {
    // The stored query serves only the immediate call, made if the share entry has already
    // happened; later ones bring their own.
    Current().FromShare.Watch(owner, handler, Current().FromShareQuery);
}

void HRM::OnOfficialAccountJustFollowed(Lifetime owner, const Action& handler) {
    Current().OfficialAccountJustFollowed.Watch(owner, handler);
}

void HRM::Share(const ShareContent& content, const std::string& label, const Action& onSuccess, const Action& onFail) {
    Analytics::LogShareRequest(label);
    // Captures copies, since a host may report success after this call has returned and the
    // caller's label is gone. A failure goes to onFail without a completion being logged.
    const auto shared = [=] {
        Analytics::LogShareComplete(label);
        Notify(onSuccess);
    };
    Current().Share(content, shared, onFail);
}

Routine<> HRM::SetLeaderboardScore(int score, std::string name) {
    // Not a coroutine itself, so without a host the exception leaves this call and not the
    // returned routine.
    return Current().SetLeaderboardScore(score, std::move(name));
}

void HRM::ShowLeaderboard(const PictureRef& texture, int x, int y, int width, int height) {
    Current().ShowLeaderboard(texture, x, y, width, height);
}

void HRM::FollowOfficialAccount(const Action& done, const Action& failed) {
    Current().FollowOfficialAccount(done, failed);
}

void HRM::ShowKeyboard(std::string_view defaultValue, double maxLength, std::string_view confirmType,
                       const Action& done, const Action& failed) {
    Current().ShowKeyboard(defaultValue, maxLength, confirmType, done, failed);
}

void HRM::OnKeyboardComplete(Lifetime owner, const std::function<void(const std::string&)>& handler) {
    Current().OnKeyboardComplete(owner, handler);
}

void HRM::RequirePrivacyAuthorize(const Action& done, const Action& failed) {
    // Whether either callback runs is up to the host; the debugging one runs neither.
    Current().RequirePrivacyAuthorize(done, failed);
}

}  // namespace tolltown
