/*
 * Arms test switches in the preferences, where they survive a restart, and applies them when Run
 * is called. The tracking switch ends up in the two global variables that the ad tracking reads.
 */
#include "sdk/debug/debugging_features.h"

#include "engine/storage/prefs.h"
#include "sdk/debug/debugging_ui.h"
#include "sdk/hrm.h"
#include "sdk/utilities.h"
#include "sdk/web/remote_config.h"

namespace tolltown::DebuggingFeatures {
namespace {

constexpr const char* KeyDebugIaaTracking = "Debug.IaaTracking";
constexpr const char* KeyDebugHarrowId = "Debug.HarrowId";
constexpr const char* KeyClearData = "Debug.ClearData";

}  // namespace

void DebugIaaTracking(std::string_view harrowId) {
    DevLog::Log("[DebuggingFeatures] DebugIaaTracking: Restart the game to debug IAA Tracking.");
    Prefs::SetFlag(KeyDebugIaaTracking, true);
    Prefs::SetString(KeyDebugHarrowId, harrowId);
}

void ClearData() {
    DevLog::Log("[DebuggingFeatures] ClearData");
    Prefs::SetFlag(KeyClearData, true);
}

void RunDebugIaaTracking() {
    if (!Prefs::GetFlag(KeyDebugIaaTracking)) {
        return DevLog::Log("[DebuggingFeatures] RunDebugIaaTracking: not debugging IAA tracking.");
    }
    IsDebuggingIaaTracking = true;
    DebuggingHarrowId = Prefs::GetString(KeyDebugHarrowId);
    // Deleting both keys limits the mode to this run; the id has already been copied into
    // DebuggingHarrowId.
    Prefs::Delete(KeyDebugIaaTracking);
    Prefs::Delete(KeyDebugHarrowId);
    DevLog::Log("[DebuggingFeatures] RunDebugIaaTracking: debugging IAA tracking with harrowId: {}.",
                DebuggingHarrowId);
}

void RunClearData() {
    if (!Prefs::GetFlag(KeyClearData)) return DevLog::Log("[DebuggingFeatures] RunClearData: do not clear data.");
    // This also deletes the clear switch itself, so the next launch does not wipe the data again.
    Prefs::DeleteAll();
    DevLog::Log("[DebuggingFeatures] RunClearData: data cleared.");
}

void Run() {
    // Has to come first: RunClearData deletes all preferences, including an armed tracking switch
    // and its id. In this order both switches can work in the same run.
    RunDebugIaaTracking();
    RunClearData();
}

void CreateDebuggingUI() {
    // Either condition alone keeps the overlay away. The remote setting is read only at this call,
    // so a later change to it does not hide an overlay already shown.
    if (HRM::Env() == RuntimeEnv::Release || Harrowmere::RemoteConfig::Instance().disableDebuggingFeatures) return;
    DebuggingUI::Enable();
}

}  // namespace tolltown::DebuggingFeatures
