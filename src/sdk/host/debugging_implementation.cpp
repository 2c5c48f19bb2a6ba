/*
 * Brings the SDK up with an identity made on the spot and sends the host's requests to the log.
 * Init() fills the fields of the base class, loads the settings, then starts analytics and ads. It
 * calls HRM::SetOS(), so the host must already be installed, which HRM::Init() does first. Sharing
 * goes to the debug canvas, and following an account reports success at once.
 */
#include "sdk/host/debugging_implementation.h"

#include "engine/storage/prefs.h"
#include "sdk/ads/debug_canvas.h"
#include "sdk/ads/iaa.h"
#include "sdk/ads/tracking.h"
#include "sdk/analytics/analytics.h"
#include "sdk/hrm.h"
#include "sdk/web/remote_config.h"

namespace tolltown::Impl::Debugging {

Routine<> Implementation::Init() {
    DevLog::Log("[HRM] Init");
    auto& settings = Harrowmere::RemoteConfig::Instance();
    SetupLoginDays();
    AppVersion = "debug";
    AppId = settings.appId;
    DevLog::Log("[HRM] AppId={} AppVersion={}", AppId, AppVersion);
    HRM::SetOS(RuntimeOS::Windows);
    IAA::Tracking::HandleTrackingParams();

    co_await settings.Load();
    Analytics::Init();
    IAA::Init();

    OpenId.Set(StoredGuid(KeyOpenId));
    // Written straight to Value, so handlers of OnGetSessionKey() do not run; Set() above does
    // announce the open id.
    SessionKey.Value = Prefs::GetString(KeySessionKey);
    if (SessionKey.Value.empty()) {
        // Kept under another key than the one that is read, so that each start has a session of its own.
        SessionKey.Value = NewGuid();
        Prefs::SetString(KeySessionId, SessionKey.Value);
    }
    IAA::Tracking::Init();

    // Set before the last wait, so a handler given to OnInitialize() during that frame runs at
    // once.
    IsInitialized = true;
    DevLog::Log("[HRM] initialized for debugging.");
    co_await NextFrame();
}

void Implementation::Share(const ShareContent&, const Action& onSuccess, const Action& onFail) {
    // Without a canvas neither callback runs.
    if (DebugCanvas::Instance) DebugCanvas::Instance->ShowShare(onSuccess, onFail);
}

void Implementation::FollowOfficialAccount(const Action& onSuccess, const Action&) {
    DevLog::Log("[HRM] FollowOfficialAccount: doing nothing");
    Notify(onSuccess);
}

Routine<> Implementation::SetLeaderboardScore(int score, std::string name) {
    co_return DevLog::Log("[HRM] SetLeaderboardScore: {} {}", name, score);
}

void Implementation::ShowLeaderboard(const PictureRef& texture, int x, int y, int width, int height) {
    // A null texture is logged as "none", one of 256 by 128 as "256x128".
    DevLog::Log("[HRM] ShowLeaderboard: texture : {} x : {} y : {} width : {} height : {}",
                texture ? fmt::format("{}x{}", texture->Width, texture->Height) : "none", x, y, width, height);
}

void Implementation::ShowLoading(std::string_view title, bool mask) {
    DevLog::Log("[HRM] ShowLoading: {} {}", title, TrueOrFalse(mask));
}

}  // namespace tolltown::Impl::Debugging
