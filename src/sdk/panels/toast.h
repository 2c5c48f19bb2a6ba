#pragma once

#include "engine/render/animator.h"
#include "engine/ui/graphics.h"

namespace tolltown::Harrowmere {

/// The part of a toast that comes and goes. It announces when its time is up.
class ToastContent : public Component {
public:
    float SecondsShown = 1.4f;
    Event<> Over;

    void Hide() { Over.Fire(); }

    void OnEnable() override {
        After(SecondsShown, [this] { Hide(); });
    }
    void OnDisable() override { CancelCalls(); }
};

/// A short message of the publisher's panels.
class Toast : public Component {
public:
    Ref<ToastContent> Body;
    Ref<Text> ToastMsg;
    Ref<Animator> Motion;  ///< Has a clip "Toast".

    void Show(std::string message) {
        Hide();
        Body->Owner().Show();
        Motion->Play("Toast");
        ToastMsg->Set(std::move(message));
    }
    void Hide() { Body->Owner().Hide(); }

    void OnCreate() override {
        Body->Over.Subscribe(this, &Toast::Hide);
        Hide();
    }
};

}  // namespace tolltown::Harrowmere
