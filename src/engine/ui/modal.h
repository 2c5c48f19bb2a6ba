// Windows over the rest of the screen, and the order in which those that open by themselves come.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tolltown {

/// Marks a window over the screen. One that opens by itself (shown by anything but a click or a key, or inside an
/// `Unasked` scope) comes at a natural pause: neither drawn nor pressable, it waits while a finger is down, until no
/// press has come for `RestSeconds`, until `RestSeconds` after the window before it was closed, and while another
/// window is open. So such windows come one after the other, each at a rest after the last, the one that would lie on
/// top first. One shown as the window on the screen goes by itself, as the next of a chain, takes its place without
/// a rest, and one inside a window that waits comes with it. A player who never rests sees it after `MostWaitSeconds`,
/// just after a press, while no finger is down. Its buttons take no press in its first `FreshSeconds` on the screen,
/// so a tap aimed at what lay under it does neither. Windows that the player opens come at once. To the rules a
/// waiting window is shown all along (its checks and counts go on as if it had come); only the screen and the pointer
/// do not meet it yet, and its own times count from when it is on the screen (`OnTheScreen`).
class Modal : public Listed<Modal> {
public:
    static constexpr double RestSeconds = 3;       ///< Since the last press, and since the window before was closed.
    static constexpr double MostWaitSeconds = 10;  ///< Of play, from when it was shown to the rules.
    static constexpr double FreshSeconds = 1;      ///< A press this soon after it came was aimed elsewhere.

    /// Read again whenever its turn comes: while it is false the window keeps waiting. A feature that drops its offer
    /// once it no longer holds hides the window in it.
    std::function<bool()> StillOffered;

    /// Off for one that stands over everything, such as the pause while the network is away: it waits for no window.
    bool Queues = true;

    /// Windows that open by themselves also wait while this is shown, as they do for a finger: such as the prompt to
    /// draw a road, whose course they would cover.
    static inline Ref<Object> HeldBackBy;

    /// Whether no press has come for `RestSeconds`, as a window that opens by itself waits for.
    static bool PlayerRests();
    /// Whether a window that takes its turn is on the screen now, not merely waiting for it.
    static bool AnyOnTheScreen();
    /// Whether `object` lies in a window that waits its turn.
    static bool Withholds(const Object& object);
    /// A wait of `seconds` that stands still while `window` waits its turn, so that what a window's own times drive
    /// (how long it stays, what follows it) counts from when it is seen: `After(Modal::OnTheScreen(panel, 1.5f),
    /// hide)`, or `co_await` it in a routine. It runs on unscaled time, and as any wait once the window is closed.
    static Wait OnTheScreen(Ref<Object> window, float seconds);

    bool Waiting() const { return _waiting; }
    /// Whether it waits only for the finger to rest, with no other window on the screen before it.
    bool ComesOnceTheFingerRests() const { return _waiting && !IsBehindAnother() && !IsHeldBack(); }
    bool IsFresh() const;
    bool OpenedByItself() const { return _byItself; }
    /// Since it came on the screen, or 0 while it waits.
    double SecondsOnTheScreen() const;
    /// Since it was shown to the rules, while it waits; else 0.
    double SecondsWaiting() const;

    void OnEnable() override;
    void OnDisable() override;

    /// While one lives, a window shown is one that follows what the player did rather than one asked for, such as a
    /// new vehicle after a merge: it opens by itself even inside a click. An `Asked` scope is the other way round: a
    /// window shown in it was asked for, though no press or key in the window asked, such as at the close button of
    /// the desktop's window.
    template <bool Acting>
    class Scope {
    public:
        Scope() : _was(std::exchange(_playerActing, Acting)) {}
        ~Scope() { _playerActing = _was; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool _was;
    };
    using Unasked = Scope<false>;
    using Asked = Scope<true>;

    /// The nearest window from `object` up, or none.
    static const Modal* Around(const Object& object);
    /// Whether `object` lies on the screen beside `window` rather than in it, and is drawn over it: a hint there would
    /// cover what the player has in front of him. Its own window, if any, stands for it.
    static bool LiesOver(const Object& object, const Modal& window);

    /// For Ui::DispatchInput, before the pointer is handed out: lets in whichever windows may come now.
    static void Arbitrate();
    /// While a click or a press in the world runs what it does: windows shown then were asked for, as are those shown
    /// in a frame in which a key went down.
    static void SetPlayerActing(bool acting) { _playerActing = acting; }
    /// For Ui::Reset, when the clock starts again.
    static void Reset() { _playerActing = false, _fingerAt = _closedAt = NoFinger, _handedOverFrame = -1; }

private:
    bool MayCome() const;
    bool IsBehindAnother() const;
    bool IsHeldBack() const;
    void Come();

    bool _waiting = false;
    bool _byItself = false;
    double _openedAt = 0;
    double _cameAt = 0;
    std::int64_t _openedFrame = 0;

    static inline bool _playerActing = false;
    static constexpr double NoFinger = -1e9;
    static inline double _fingerAt = NoFinger;
    static inline double _closedAt = NoFinger;         // When the last window on the screen went.
    static inline std::int64_t _handedOverFrame = -1;  // When the last one went by itself, not at a click.
};

/// Something drawn for windows but outside them, such as a backdrop that several share: it waits while they wait.
class WaitsWith : public Component {
public:
    std::vector<Ref<Modal>> Windows;

    bool Waiting() const;
};

}  // namespace tolltown
