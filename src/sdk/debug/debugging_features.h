// Switches for testers. The overlay arms one; the next initialisation of the SDK applies it, once.
#pragma once

#include <string>

namespace tolltown::DebuggingFeatures {

inline bool IsDebuggingIaaTracking = false;  ///< This run pretends to have come from an ad.
inline std::string DebuggingHarrowId;

void DebugIaaTracking(std::string_view harrowId);
void ClearData();

void RunDebugIaaTracking();
void RunClearData();
void Run();  ///< Both.

/// Shows the overlay, unless this is a release or the settings forbid it.
void CreateDebuggingUI();

}  // namespace tolltown::DebuggingFeatures
