/*
 * Turns a queue of reports into a steady picture of one frame. Post only queues; BeginFrame clears
 * what belongs to the last frame, then applies reports in order until one has to wait. The getters
 * read that result, so their answers hold until the next BeginFrame or Reset. Position and what is
 * held carry over between frames.
 */
#include "engine/platform/input.h"

#include <deque>
#include <set>
#include <utility>

namespace tolltown::Input {
namespace {

using Keys = std::set<std::string, std::less<>>;

struct FrameState {
    bool Down = false;
    bool Up = false;
    Vec2 Delta;
    float Wheel = 0;
    Keys KeysDown;
    std::string Typed;
};

struct State {
    std::deque<Report> Waiting;
    Vec2 Position;
    bool Held = false;
    Keys KeysHeld;
    FrameState Frame;
} input;

// However quick a gesture is, the game sees a frame at the place where it began and one where it ended.
bool BelongsToLaterFrame(const Report& report) {
    // A press at x 10, a move to 50 and a release, all posted at once, take three frames: down at
    // 10, a delta of 40, then up.
    switch (report.What) {
        case Report::Kind::PointerDown: return input.Frame.Up || input.Frame.Down;
        case Report::Kind::PointerMove: return input.Frame.Down || input.Frame.Up;
        case Report::Kind::PointerUp: return input.Frame.Down || (input.Held && input.Frame.Delta != Vec2{});
        // A key also waits behind typed text, so that a Backspace after a letter is not seen
        // together with it.
        case Report::Kind::KeyDown: return input.Frame.KeysDown.contains(report.Text) || !input.Frame.Typed.empty();
        // Waits for any key that went down, so a key is still held in the frame of its press.
        case Report::Kind::KeyUp: return !input.Frame.KeysDown.empty();
        default: return false;
    }
}

void Apply(const Report& report) {
    switch (report.What) {
        case Report::Kind::PointerDown:
            input.Position = report.Position;
            // The jump to the place of a new touch is not a drag, so it leaves no delta.
            input.Frame.Delta = {};
            // A second press while the pointer is held does not count as going down.
            input.Frame.Down = !std::exchange(input.Held, true);
            break;
        case Report::Kind::PointerMove:
            input.Frame.Delta += report.Position - input.Position;
            input.Position = report.Position;
            break;
        // The report's position goes unread: on losing focus the window posts a release without
        // one. If nothing was held, nothing happens.
        case Report::Kind::PointerUp: input.Frame.Up |= std::exchange(input.Held, false); break;
        case Report::Kind::Wheel: input.Frame.Wheel += report.Position.y; break;
        case Report::Kind::KeyDown:
            input.Frame.KeysDown.insert(report.Text);
            input.KeysHeld.insert(report.Text);
            break;
        case Report::Kind::KeyUp: input.KeysHeld.erase(report.Text); break;
        case Report::Kind::Text: input.Frame.Typed += report.Text; break;
    }
}

}  // namespace

bool PointerDown() {
    return input.Frame.Down;
}

bool PointerHeld() {
    return input.Held;
}

bool PointerUp() {
    return input.Frame.Up;
}

Vec2 PointerPosition() {
    return input.Position;
}

Vec2 PointerDelta() {
    return input.Frame.Delta;
}

float Wheel() {
    return input.Frame.Wheel;
}

bool KeyDown(std::string_view key) {
    return input.Frame.KeysDown.contains(key);
}

bool AnyKeyDown() {
    return !input.Frame.KeysDown.empty();
}

bool KeyHeld(std::string_view key) {
    return input.KeysHeld.contains(key);
}

const std::string& TypedText() {
    return input.Frame.Typed;
}

void Post(Report report) {
    input.Waiting.push_back(std::move(report));
}

void BeginFrame() {
    input.Frame = {};
    // The first report that must wait holds back all behind it, which keeps their order. With the
    // frame just cleared none has to wait, so each call takes at least one and the queue cannot
    // stall.
    for (; !input.Waiting.empty() && !BelongsToLaterFrame(input.Waiting.front()); input.Waiting.pop_front()) {
        Apply(input.Waiting.front());
    }
}

void Reset() {
    input = {};
}

}  // namespace tolltown::Input
