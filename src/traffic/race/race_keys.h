// The saved keys of the race. Those of each racer are "Racer" + its id + a name.
#pragma once

namespace tolltown::RaceKeys {

inline constexpr auto Offered = "RaceEventOffered";
inline constexpr auto OfferAcceptedKey = "RaceOfferAccepted";  ///< The player's roads count only while it is 1.
inline constexpr auto InRace = "RaceInRace";                   ///< Absent until the first race was set up.
inline constexpr auto InCooldown = "RaceInCooldown";
inline constexpr auto Over = "RaceOver";                      ///< A finished race waits for its prize.
inline constexpr auto PlayerWonTheRace = "PlayerWonTheRace";  ///< The player's place in it; 0 for none.
inline constexpr auto StartDateTime = "RaceStartDateTime";
inline constexpr auto EndDateTime = "RaceEndDateTime";  ///< Of the race, or of the cooldown.

}  // namespace tolltown::RaceKeys
