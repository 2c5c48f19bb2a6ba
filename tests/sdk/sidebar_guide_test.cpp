// The sidebar guide's view, and the runner that the SDK's own routines share.

#include "sdk/panels/sidebar_guide.h"

#include "engine/render/picture.h"
#include "engine/storage/content.h"
#include "sdk/utilities.h"
#include "sdk/web/remote_config.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using SdkPiecesTest = EngineTest;

TEST_F(SdkPiecesTest, TheGuideShowsAtMostOneButtonAndABlackIconWithoutAPicture) {
    Harrowmere::RemoteConfig::Instance().appName = "收费小镇";
    auto& guide = *Spawn([](Object& root) {
                       auto& guide = root.Add<SidebarGuide>();
                       guide.GameIconImage = AddElement(root, "Icon").Add<Image>();
                       guide.GameNameText = AddElement(root, "Name").Add<Text>();
                       guide.GotoSidebarButton = root.AddChild("Go");
                       guide.GotItButton = root.AddChild("GotIt");
                   }).Get<SidebarGuide>();

    // Each row gives ShowButton and GotoSidebar, then whether the go and the got-it button must be
    // active. GotoSidebar only chooses between the two, so the last row, with ShowButton off and
    // GotoSidebar on, shows neither.
    for (auto [showButton, gotoSidebar, go, gotIt] :
         {std::tuple{true, true, true, false}, {true, false, false, true}, {false, true, false, false}}) {
        guide.ShowButton = showButton;
        guide.GotoSidebar = gotoSidebar;
        guide.UpdateUI();
        EXPECT_EQ(guide.GotoSidebarButton->IsActive(), go) << showButton << gotoSidebar;
        EXPECT_EQ(guide.GotItButton->IsActive(), gotIt) << showButton << gotoSidebar;
    }
    EXPECT_EQ(guide.GameNameText->Get(), "收费小镇");
    // No GameIcon is set yet, so UpdateUI has painted the image black. Once there is a picture, a
    // second UpdateUI has to undo that paint as well as set the source.
    EXPECT_EQ(guide.GameIconImage->Paint, Colors::Black);
    guide.GameIcon = DecodePicture(Content::ReadBytes("sdk/town.jpg"));
    guide.UpdateUI();
    EXPECT_EQ(guide.GameIconImage->Paint, Colors::White);
    EXPECT_EQ(guide.GameIconImage->Source, guide.GameIcon);
}

TEST_F(SdkPiecesTest, ADestroyedRunnerIsMadeAgainOnItsNextUse) {
    const Ref<CoroutineRunnerMb> first = CoroutineRunner::Runner();
    first->Owner().Destroy();
    Step();
    EXPECT_FALSE(first);
    int runs = 0;
    // The counter comes in as a parameter because the coroutine outlives this temporary lambda. A
    // capture would be gone by the time NextFrame resumes, while parameters are kept in the
    // coroutine's own frame.
    CoroutineRunner::StartCoroutine([](int& count) -> Routine<> {
        co_await NextFrame();
        ++count;
    }(runs));
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(CoroutineRunner::Runner().Owner().Name, "CoroutineRunner");
}

}  // namespace
}  // namespace tolltown
