#pragma once

#include "engine/ui/controls.h"

namespace tolltown {

/// The testers' overlay, made from the template "DebuggingUI": it arms the debug switches and turns fake ads on and
/// off.
class DebuggingUI : public Manager<DebuggingUI> {
public:
    Ref<Object> Container;  ///< Folds away behind its toggle.
    Ref<TextField> HarrowId;
    Ref<Text> FakeAdState;

    static void Enable();
    static void Disable();

    void ToggleShowHide() { Container->SetActive(!Container->IsActive()); }
    void DebugIaaTracking();
    void ClearData();
    void FakeAd();
    void OnInputSelect();
    void OnInputDeselect();

    void OnCreate() override { Container->Hide(); }
    void OnEnable() override;
    void Update() override;
};

}  // namespace tolltown
