/*
 * Connects the overlay's controls to DebuggingFeatures, the ad debugging mode and the host's
 * keyboard. The overlay is spawned on the first Enable and afterwards only hidden and shown.
 */
#include "sdk/debug/debugging_ui.h"

#include "engine/scene/scene.h"
#include "sdk/ads/iaa.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/hrm.h"
#include "sdk/utilities.h"

namespace tolltown {

void DebuggingUI::Enable() {
    DevLog::Log("[DebuggingUI] Enable");
    if (!Instance) SpawnFromPath(Scene::PersistentRoot(), "DebuggingUI");
    // Relies on the spawn above having set Instance.
    Instance->Owner().Show();
}

void DebuggingUI::Disable() {
    DevLog::Log("[DebuggingUI] Disable");
    if (Instance) Instance->Owner().Hide();
}

void DebuggingUI::OnEnable() {
    // The completed text replaces the field's content. It reaches the preferences only when
    // DebugIaaTracking is called.
    HRM::OnKeyboardComplete(this, [this](const std::string& text) { HarrowId->Set(text); });
}

// The mode can also be switched from elsewhere.
void DebuggingUI::Update() {
    FakeAdState->Set(IAA::IsDebugging() ? "On" : "Off");
}

void DebuggingUI::DebugIaaTracking() {
    DebuggingFeatures::DebugIaaTracking(HarrowId->Get());
}

void DebuggingUI::ClearData() {
    DebuggingFeatures::ClearData();
}

void DebuggingUI::FakeAd() {
    // Asks IAA for the current mode instead of keeping a copy, so a switch made elsewhere is
    // toggled correctly.
    IAA::IsDebugging() ? IAA::DisableDebugging() : IAA::EnableDebugging();
}

void DebuggingUI::OnInputSelect() {
    HRM::ShowKeyboard();
}

void DebuggingUI::OnInputDeselect() {
    HRM::HideKeyboard();
}

}  // namespace tolltown
