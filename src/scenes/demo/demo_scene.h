// The scene of the SDK's demo app.
#pragma once

#include "engine/scene/object.h"

namespace tolltown {

void BuildDemoScene(Object& root);

namespace DemoScene {

enum CanvasOrder : int { Pages = 10, Menu = 20, Dialogs = 30, Overlay = 40, FakeAds = 50, Video = 60 };

/// The debug canvas with its fake ads, and the template of the testers' overlay.
void BuildDebugViews(Object& root);

/// Starts hidden.
Object& BuildNoticeBoard(Object& canvas);
void RegisterFeedbackForm();

/// The tabbed screen goes into `page`, and its dialogs onto `dialogs`.
void BuildTabbedScreen(Object& page, Object& dialogs);

/// A dimmed screen with a turning wheel; it starts hidden.
Object& BusyOverlay(Object& canvas, std::string name);

}  // namespace DemoScene
}  // namespace tolltown
