// Ad attribution: which ad brought the user, and what they went on to do. With the debugging host the ids are made up
// and the events only logged.
#pragma once

#include <string_view>

namespace tolltown::IAA::Tracking {

void HandleTrackingParams();
void Init();
void TrackEvent(std::string_view type);

inline void TrackRegister() {
    TrackEvent("active_register");
}
inline void TrackInAppUv() {
    TrackEvent("in_app_uv");
}
inline void TrackKeyBehaviour() {
    TrackEvent("game_addiction");
}
inline void TrackCustomerEffective() {
    TrackEvent("customer_effective");
}
inline void TrackActive() {
    TrackEvent("active");
}

}  // namespace tolltown::IAA::Tracking
