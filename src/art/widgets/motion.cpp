/*
 * Drives pop-ins, pulses, pointing hands and confetti. PopIn and Pulse work out a zoom from the
 * unscaled clock and write it to the UiRect's Zoom, so on one element the two would overwrite each
 * other. TapHand is a DragHand without travel; DragHand takes the still hand that Hand builds and
 * adds a ripple and the Gesture that moves both. Confetti makes its bits when enabled and leaves
 * their flight and removal to tweens.
 */
#include "art/widgets/motion.h"

#include "engine/scene/time.h"
#include "engine/ui/hint.h"
#include "engine/ui/modal.h"

namespace tolltown::Kit {
namespace {

constexpr float HandSide = 84;
constexpr Vec2 Fingertip{-0.13f, 0.44f};  // From the middle of the emoji, as shares of its side.

void SetZoom(const Component& component, float zoom) {
    if (auto* rect = component.Owner().Get<UiRect>()) rect->Zoom = zoom;
}

/// Presses, drags and lifts the finger of a hand, over and over.
class Gesture : public Component {
public:
    Ref<Object> Finger;
    Ref<Image> Ripple;
    Vec2 Travel;

    // Starts the cycle afresh, so a hand appears with its finger raised and not halfway through a
    // press.
    void OnEnable() override { _shownAt = Time::UnscaledNow(); }

    void Update() override {
        bool drags = Travel != Vec2{};
        // One cycle lasts 1.8 seconds for a drag and 0.9 for a tap; phase runs from 0 to 1 within
        // it.
        float phase = static_cast<float>(glm::fract((Time::UnscaledNow() - _shownAt) / (drags ? 1.8 : 0.9)));
        float pressedAt = drags ? 0.15f : 0.4f;
        // Falls from 1 to 0 until pressedAt, stays 0 while the finger is down, and climbs back to
        // 1 by the end. At phase 0.5 a drag has raised 0 and its spot is halfway along Travel.
        float raised =
            1 - glm::smoothstep(0.0f, pressedAt, phase) + glm::smoothstep(drags ? 0.85f : 0.55f, 1.0f, phase);
        Vec2 spot = Travel * glm::smoothstep(0.2f, 0.8f, phase);
        Finger->SetLocalPosition(Vec3(spot + raised * Vec2{8, -12}, 0)).SetLocalScale(0.92f + 0.14f * raised);

        float spread = InverseLerp(pressedAt, 1, phase);
        Ripple->Owner().SetLocalPosition(Vec3(spot, 0)).SetLocalScale(0.3f + 0.7f * Evaluate(Ease::OutCubic, spread));
        // The ring appears at the press and thins out as it spreads: a tap at phase 0.7 has a
        // spread of 0.5 and half its opacity. Without the test it would be fully opaque before the
        // press, when spread is 0.
        Ripple->BorderColor.A = spread > 0 ? 1 - spread : 0;
    }

private:
    double _shownAt = 0;
};

}  // namespace

// Calls Update at once so that the element takes its starting zoom without waiting for the next
// update. Both fields must be reset first, since Update reads them.
void PopIn::OnEnable() {
    _shownAt = Time::UnscaledNow();
    _came = false;
    Update();
}

void PopIn::Update() {
    // A window that waits its turn springs open when it comes.
    const auto* modal = Owner().Get<Modal>();
    if (modal && modal->Waiting()) {
        // Holds the share at 0, so a waiting window rests at StartZoom.
        _shownAt = Time::UnscaledNow();
    } else if (modal && !std::exchange(_came, true) && modal->OpenedByItself()) {
        // The exchange lets this run once per showing, at the first update in which the window no
        // longer waits.
        BringInButtons();
    }
    constexpr float Duration = 0.24f;
    constexpr float StartZoom = 0.72f;
    float share = Clamp01(static_cast<float>(Time::UnscaledNow() - _shownAt) / Duration);
    // OutBack overshoots full size before it settles, so the end is written as exactly 1.
    SetZoom(*this, share < 1 ? Lerp(StartZoom, 1.0f, Evaluate(Ease::OutBack, share)) : 1);
}

void PopIn::BringInButtons() {
    constexpr float FirstAlpha = 0.3f;
    Owner().Walk([this](Object& part) {
        // Passes over a button that has a group of its own, and one that was given a group on an
        // earlier showing and so is in _fades already.
        if (!part.Get<Button>() || part.Get<CanvasGroup>()) return;
        _fades.emplace_back(part.Add<CanvasGroup>());
    });
    // Buttons may have been destroyed since the last showing; their empty references must go
    // before the loop uses them.
    std::erase_if(_fades, [](const Ref<CanvasGroup>& fade) { return !fade; });
    for (const Ref<CanvasGroup>& fade : _fades) {
        fade->Alpha = FirstAlpha;
        Tweens::Fade(fade, 1, static_cast<float>(Modal::FreshSeconds)).Eased(Ease::InQuad).Unscaled();
    }
}

void Confetti::OnEnable() {
    constexpr Color Colours[] = {Theme::Gold, Theme::Red, Theme::Blue, Theme::Green, Theme::Orange};
    constexpr float FlightSeconds = 1.6f;
    constexpr float Fall = 220;  // Units that a bit sinks below where its burst alone would take it.
    // Clears what is left of an earlier burst. It takes all children, so the element should hold
    // nothing that must last.
    Owner().DestroyChildren();
    for (int bit = 0; bit < Count; ++bit) {
        const Vec2 size{_random.Range(10.0f, 18.0f), _random.Range(6.0f, 12.0f)};
        Image& paper = Box(Owner(), "Bit", Sized(size.x, size.y), _random.Pick(Colours), 2);
        paper.CatchesPointer = false;
        const float angle = _random.Range(0.0f, 2 * Pi);
        const float distance = _random.Range(0.3f, 1.0f) * Reach;
        // With the default Reach a bit flies 108 to 360 units, then Fall is taken off its height:
        // one sent straight up by 360 ends 140 above the middle.
        const Vec3 to{std::cos(angle) * distance, std::sin(angle) * distance - Fall, 0};
        Object& object = paper.Owner();
        Tweens::LocalMove(object, to, FlightSeconds);
        Tweens::LocalRotate(object, Euler(0, 0, _random.Range(-540.0f, 540.0f)), FlightSeconds).Eased(Ease::Linear);
        Tweens::Fade(paper, 0, FlightSeconds).Eased(Ease::InQuad).Then([&object] { object.Destroy(); });
    }
}

void Pulse::Update() {
    // The phase comes from the shared clock, not from the moment of showing, so elements with the
    // same Period breathe in step. Period is a divisor and must not be 0.
    float phase = static_cast<float>(glm::fract(Time::UnscaledNow() / Period));
    // Swings between 1 and 1 + Amount: by default it peaks at 1.07 after half a period and is back
    // at 1 at its end.
    SetZoom(*this, 1 + Amount * (1 - std::cos(2 * Pi * phase)) / 2);
}

void Pulse::OnDisable() {
    // Otherwise the element would keep the zoom of its last update.
    SetZoom(*this, 1);
}

Object& Hand(Object& parent, std::string name, Vec2 anchor, Vec2 offset) {
    Object& hand = AddElement(parent, std::move(name), At(anchor, offset, {2, 2}));
    hand.Add<Hint>();
    hand.Get<UiRect>()->IgnoresLayout = true;
    Object& finger = AddElement(hand, "Finger");
    // The finger turns about its own origin, and the icon is shifted by (10.92, -36.96) to bring
    // the fingertip there, so the lean does not move the tip off the spot.
    finger.SetLocalRotation(Euler(0, 0, HandLeanDegrees));
    Icon(finger, "Icon", At(Anchor::Center, -Fingertip * HandSide, Vec2(HandSide)), "👆");
    return hand;
}

Object& TapHand(Object& parent, std::string name, Vec2 anchor, Vec2 offset) {
    return DragHand(parent, std::move(name), {}, anchor, offset);
}

// Reaches the graphics that the hand has at the time of the call, so call it once the hand is
// complete.
void PressesItsButton(Object& hand) {
    hand.Walk([](Object& part) {
        if (auto* graphic = part.Get<Graphic>()) graphic->CatchesPointer = true;
    });
}

Object& DragHand(Object& parent, std::string name, Vec2 travel, Vec2 anchor, Vec2 offset) {
    Object& hand = Hand(parent, std::move(name), anchor, offset);
    Image& ripple = Box(hand, "Ripple", Sized(76, 76), Colors::Clear, Round);
    ripple.BorderWidth = 6;
    // Puts the ripple before the finger among the children, so that the hand is drawn over it.
    ripple.Owner().SetSiblingIndex(0);
    auto& gesture = hand.Add<Gesture>();
    gesture.Finger = hand.Find("Finger");
    gesture.Ripple = ripple;
    gesture.Travel = travel;
    return hand;
}

}  // namespace tolltown::Kit
