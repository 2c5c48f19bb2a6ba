// The demo's test panels, in the demo's own scene.

#include "sdk_demo/test_panels.h"

#include "engine/platform/device.h"
#include "scenes/demo/demo_scene.h"
#include "support/services_test.h"

namespace tolltown {
namespace {

using Harrowmere::Demo::RankingTest;

TEST_F(ServicesTest, TheLeaderboardGoesToItsBodysTopLeftCornerFromTheFirstPress) {
    StartServices(BuildDemoScene);
    ASSERT_TRUE(RunUntil(HRM::IsInitialized));
    Step(2);
    RankingTest& ranking = *Scene::Root().GetInChildren<RankingTest>();
    ranking.Show();

    const Rect body = ranking.RankBody->Owner().Get<UiRect>()->ScreenRect();
    // The rectangle's y grows upward while the logged y is measured from the top, so the upper
    // edge is subtracted from the screen height. On a screen 1000 high, a body whose top edge is
    // at 800 gives y 200.
    EXPECT_THAT(LogText(),
                testing::HasSubstr(fmt::format("ShowLeaderboard: texture : none x : {} y : {} width : {} height : {}",
                                               ToInt(body.Min.x), ToInt(Device::ScreenSize().y - body.Max.y),
                                               ToInt(body.Size().x), ToInt(body.Size().y))));
    // A body with no layout yet would log a width of 0 and still match the text above, so the
    // width is checked apart.
    EXPECT_GT(body.Size().x, 0);
}

}  // namespace
}  // namespace tolltown
