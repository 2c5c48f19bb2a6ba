// Saved values that several features look at.
#pragma once

#include "engine/storage/prefs.h"

namespace tolltown {

namespace SavedKeys {
inline constexpr auto TutorialCompleted = "TutorialCompleted";
inline constexpr auto CompletedRoads = "CompletedDrawSplinesIDs";  ///< Ids, each followed by "/"; absent until one is.
inline constexpr auto LastSelectedState = "LastSelectedBigMapCity";
inline constexpr auto LastSelectedCity = "LastSelectedCityIndex";
inline constexpr auto TypedStatesTable = "BigMapStatesDatas";
inline constexpr auto LastFocusedCity = "LastFocusedCityName";
}  // namespace SavedKeys

inline bool IsTutorialCompleted() {
    return Prefs::GetFlag(SavedKeys::TutorialCompleted);
}

}  // namespace tolltown
