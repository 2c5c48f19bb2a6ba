// The saved state of the one print job: none, printing, or finished and waiting to be collected.
#pragma once

#include "engine/storage/prefs.h"

namespace tolltown::PrintJob {

inline constexpr auto ModelKey = "PrintingCarID";
inline constexpr auto CompletedKey = "CarPrintingCompleted";
inline constexpr int NoModel = -1;
inline constexpr int ModelCount = 6;

/// The model that is being printed, counted from 0.
inline int Model() {
    const int model = Prefs::GetInt(ModelKey, NoModel);
    return model >= 0 && model < ModelCount ? model : NoModel;
}

inline bool IsCompleted() {
    return Prefs::GetFlag(CompletedKey);
}

}  // namespace tolltown::PrintJob
