/*
 * Gives the run a click id and a Harrow id before the "active" event is logged.
 * HandleTrackingParams has to run before Init for the debugging ids to take effect on that event,
 * because Init fills in only ids that are still empty.
 */
#include "sdk/ads/tracking.h"

#include "sdk/debug/debugging_features.h"
#include "sdk/hrm.h"
#include "sdk/utilities.h"

namespace tolltown::IAA::Tracking {

void HandleTrackingParams() {
    DevLog::Log("[IAA.Tracking] HandleTrackingParams");
    if (!DebuggingFeatures::IsDebuggingIaaTracking) return;
    DevLog::Log("[IAA.Tracking] Debugging IAA tracking.");
    HRM::SetHarrowId(DebuggingFeatures::DebuggingHarrowId);
    HRM::SetClickId("debugging-click-id");
    HRM::SetUserSource(UserSourceEnum::Advertisement);
}

void Init() {
    if (HRM::ClickId().empty()) HRM::SetClickId(NewGuid());
    if (HRM::HarrowId().empty()) HRM::SetHarrowId(NewGuid());
    TrackActive();
}

void TrackEvent(std::string_view type) {
    DevLog::Log("{}", StringExtension::Color(fmt::format("[IAA.Tracking] track event: {}", type), "light"));
}

}  // namespace tolltown::IAA::Tracking
