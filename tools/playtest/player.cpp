/*
 * Turns what a player does into posted input and frames. Taps, drags and traces all go through
 * `Gesture`, and everything that lets game time pass ends in `Step`, which opens the scene, runs
 * and times a frame, feeds the probe and throws once an error is logged. `Stats` gathers what
 * those steps recorded.
 */
#include "playtest/player.h"

#include <chrono>
#include <fstream>

#include <unistd.h>

#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "engine/ui/modal.h"
#include "engine/ui/ui.h"
#include "playtest/game_probe.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace tolltown {
namespace {

using Kind = Input::Report::Kind;

constexpr double CostStepMilliseconds = 0.005;
// Together the steps span 100 ms; the last one also takes every slower frame.
constexpr int CostSteps = 20'000;

// Rounds to whole frames: 0.5 s is 30, and anything under half a frame is 0.
int FramesIn(float seconds) {
    return ToInt(std::round(seconds / Player::FrameTime));
}

double ResidentMegabytes() {
    double size = 0;
    double residentPages = 0;
    // The second number is the resident size in pages, not bytes.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

/// The button under `pixel` when it lies in a window that opened by itself and has been on the screen for less than a
/// second, for a press there was aimed at what lay under it.
Button* QuickWindowButton(Vec2 pixel) {
    constexpr double QuickSeconds = 1;
    Graphic* hit = Ui::HitTest(pixel);
    // The hit may be a label or picture inside the button, so the search climbs to the nearest
    // one.
    Object* object = hit ? &hit->Owner() : nullptr;
    while (object && !object->Get<Button>()) object = object->Parent();
    const Modal* window = object ? Modal::Around(*object) : nullptr;
    if (!window || !window->OpenedByItself() || window->SecondsOnTheScreen() >= QuickSeconds) return nullptr;
    return object->Get<Button>();
}

}  // namespace

// The seed is inverted so that the player's stream does not start from the same seed as the
// game's.
Player::Player(const LaunchOptions& options, Template scene)
    : Whim(~options.Seed), _scene(std::move(scene)), _app(options), _framesByCost(CostSteps) {}

void Player::Begin() {
    if (!HasBegun()) Step();
}

void Player::Step() {
    // `_frames` already includes this frame from here on, so the probe sees 1/60 s first.
    if (_frames++ == 0) _app->Open(_scene);

    const auto start = std::chrono::steady_clock::now();
    _app->Step(FrameTime);
    const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
    ++_framesByCost[std::min(ToInt(cost.count() / CostStepMilliseconds), CostSteps - 1)];
    GameProbe::Observe(static_cast<double>(_frames) * FrameTime);
    WebRequest::Settle(FrameTime);  // A server does not speed up with the game.
    if (Log::ErrorCount() > 0) throw LineFailure("the game logged an error");

    // Once the app has quit by itself, what it saved can still be examined.
    if (Device::IsQuitRequested()) {
        // Options and clock are copied before the old app goes. The new one opens an empty scene,
        // and since `_frames` is no longer 0, the real scene does not open again.
        LaunchOptions options = Device::Options();
        options.FixedClock = Clock::Now();
        _app.reset();
        if (Log::ErrorCount() > 0) throw LineFailure("the game logged an error while quitting");
        _app.emplace(options).Open([](Object&) {});
    }
}

void Player::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Player::WaitUntil(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before the first frame and once more after the last, so 0 seconds
    // means a single test.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Player::Gesture(int frames, const std::function<Vec2(float)>& place) {
    // Looked up before the press, which may change what lies there. Before the first frame there
    // is no scene to search.
    const Ref<Button> quick = HasBegun() ? QuickWindowButton(place(0)) : nullptr;
    Input::Post({Kind::PointerDown, place(0)});
    Step();
    if (quick && quick->Dip() == 1) ++_quickWindowPresses;  // It took the press.
    // Shares run from 1/frames to 1. With the press and the release, a gesture takes frames + 2
    // steps, so a tap takes 3.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Post({Kind::PointerMove, place(static_cast<float>(frame) / static_cast<float>(frames))});
        Step();
    }
    Input::Post({Kind::PointerUp});
    Step();
}

void Player::Tap(Vec2 pixel) {
    Gesture(1, [pixel](float) { return pixel; });
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    Gesture(std::max(FramesIn(seconds), 1), [=](float share) { return Lerp(from, to, share); });
}

void Player::Trace(Object& target, float share) {
    constexpr int LeastFrames = 45;
    constexpr int FramesPerPoint = 3;
    constexpr float Inset = 0.01f;  // A finger lands on the road, not on its very edge.
    const Ref<Spline> spline = target.GetInChildren<Spline>();
    if (!spline) throw LineFailure(target.Path() + " has no spline");

    const Curve course = spline->LocalCurve();  // A copy: a press may reverse the spline.
    Vec2 last;
    // A spline of 20 points takes 60 frames, one of 10 the least, 45.
    Gesture(std::max(LeastFrames, FramesPerPoint * spline->PointCount()), [&](float progress) {
        // A share of 1 runs from 0.01 to 0.99 of the spline, and 0.5 from 0.01 to 0.5.
        const double percent = Lerp(Inset, std::min(share, 1 - Inset), progress);
        const auto pixel = Screen::Project(target, spline->Owner().ToWorld(course.Evaluate(percent).Position));
        // The start is checked before the press is posted, so a covered road fails without being
        // touched.
        if (progress == 0) {
            if (!pixel) throw LineFailure(target.Path() + " starts off the screen");
            const Graphic* cover = Ui::HitTest(*pixel);
            if (cover) throw LineFailure(fmt::format("{} is covered by {}", target.Path(), cover->Owner().Path()));
        }
        // Where the course leaves the screen, the finger stays at the last pixel that was on it.
        return last = pixel.value_or(last);
    });
}

void Player::Type(const std::string& text) {
    Input::Post({Kind::Text, {}, text});
    Step();
}

void Player::Key(const std::string& name) {
    // "Ctrl+S" holds the keys down together, and lets them go in the opposite order.
    std::vector<std::string> keys = name.size() > 1 ? Split(name, '+') : std::vector{name};
    // An empty part means that the plus sign is itself a key, as in "Keypad +", so the name is
    // taken whole.
    if (std::ranges::count(keys, "") > 0) keys = {name};
    for (std::string& key : keys) {
        if (key == "Ctrl" || key == "Shift" || key == "Alt") key = "Left " + key;
    }
    for (const std::string& key : keys) Input::Post({Kind::KeyDown, {}, key});
    Step();
    for (const std::string& key : keys | std::views::reverse) Input::Post({Kind::KeyUp, {}, key});
    Step();
}

void Player::Minimise(float seconds) {
    _app->SetInBackground(true);
    // No frame runs while the clock skips, so the app meets the whole gap at once on its return.
    Clock::Skip(seconds);
    _app->SetInBackground(false);
    Step();
}

FrameStats Player::Draw() {
    if (!_renderer) {
        _window.emplace("playtest", Device::Options().Size, Window::Kind::Offscreen);
        _renderer.emplace();
    }
    _lastPicture = _renderer->Draw();
    Renderer::Finish();
    return *_lastPicture;
}

void Player::Screenshot(const std::filesystem::path& file) {
    Draw();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const Picture pixels = _renderer->ReadPixels();
    // Any extension but .jpg gives PNG data.
    if (file.extension() != ".jpg") return SavePng(pixels, file);
    std::ofstream(file, std::ios::binary) << EncodeJpeg(pixels);  // Small enough for the documents.
}

double Player::LogicMilliseconds(double percentile) const {
    // Counts frames from the cheapest step up. Of 200 frames, the 99th percentile needs 198; if
    // the third step brings the sum there, the answer is that step's upper edge, 0.015 ms. With no
    // frames it is 0.
    auto remaining = static_cast<std::int64_t>(std::ceil(static_cast<double>(_frames) * percentile / 100));
    int step = 0;
    while (step < CostSteps && remaining > 0) remaining -= _framesByCost[step++];
    return std::round(step * CostStepMilliseconds * 1000) / 1000;
}

Json Player::Stats() const {
    Json stats{{"time", std::round(Time::UnscaledNow() * 100) / 100},
               {"frames", _frames},
               {"errors", Log::ErrorCount()},
               {"objects", Scene::ObjectCount()},
               {"quick_window_presses", _quickWindowPresses}};
    stats.update(GameProbe::Figures());
    stats.update({{"logic_ms_p50", LogicMilliseconds(50)},
                  {"logic_ms_p99", LogicMilliseconds(99)},
                  {"rss_mb", ResidentMegabytes()}});
    // These two figures are missing until something has been drawn, and then describe the latest
    // picture.
    if (_lastPicture) stats.update({{"draw_calls", _lastPicture->DrawCalls}, {"triangles", _lastPicture->Triangles}});
    return stats;
}

}  // namespace tolltown
