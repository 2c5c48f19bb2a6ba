// Windows over the rest of the screen, and the order in which those that open by themselves come.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tolltown {

/// Marks a window over the screen. One that opens by itself (shown by anything but a click or a key) waits, neither
/// drawn nor pressable, while a finger is down, until half a second after it was lifted, and while another window is
/// open: such windows come one after the other, each once the last is closed, the one that would lie on top first. A
/// press that begins in its first moments on the screen is swallowed, so a tap aimed at what lay under it does neither.
/// Windows that the player opens come at once. To the rules a waiting window is shown all along; only the screen and
/// the pointer do not meet it yet.
class Modal : public Listed<Modal> {
public:
    static constexpr double QuietSeconds = 0.5;   ///< Since the finger was lifted.
    static constexpr double FreshSeconds = 0.35;  ///< A press this soon after it came was aimed elsewhere.

    /// Off for one that stands over everything, such as the pause while the network is away: it waits for no window.
    bool Queues = true;

    /// Windows that open by themselves also wait while this is shown, as they do for a finger: such as the prompt to
    /// draw a road, whose course they would cover.
    static inline Ref<Object> HeldBackBy;

    bool Waiting() const { return _waiting; }
    /// Whether it waits only for the finger to rest, with no other window on the screen before it.
    bool ComesOnceTheFingerRests() const { return _waiting && !IsBehindAnother() && !IsHeldBack(); }
    bool IsFresh() const;
    bool OpenedByItself() const { return _byItself; }

    void OnEnable() override;

    /// The nearest window from `object` up, or none.
    static const Modal* Around(const Object& object);

    /// For Ui::DispatchInput, before the pointer is handed out: lets in whichever windows may come now.
    static void Arbitrate();
    /// While a click or a press in the world runs what it does: windows shown then were asked for, as are those shown
    /// in a frame in which a key went down.
    static void SetPlayerActing(bool acting) { _playerActing = acting; }
    /// For Ui::Reset, when the clock starts again.
    static void Reset() { _playerActing = false, _fingerAt = NoFinger; }

private:
    bool MayCome() const;
    bool IsBehindAnother() const;
    bool IsHeldBack() const;

    bool _waiting = false;
    bool _byItself = false;
    double _cameAt = 0;

    static inline bool _playerActing = false;
    static constexpr double NoFinger = -1e9;
    static inline double _fingerAt = NoFinger;
};

/// Something drawn for windows but outside them, such as a backdrop that several share: it waits while they wait.
class WaitsWith : public Component {
public:
    std::vector<Ref<Modal>> Windows;

    bool Waiting() const;
};

}  // namespace tolltown
