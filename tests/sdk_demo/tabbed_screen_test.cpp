// The demo's tabbed test screen against the services, and against a server that fails.

#include "art/kit.h"
#include "scenes/demo/demo_scene.h"
#include "sdk/web/cloud_storage.h"
#include "sdk_demo/sdk_test.h"
#include "support/scripted_server.h"
#include "support/services_test.h"

namespace tolltown {
namespace {

using Harrowmere::Demo::SdkTest;

class TabbedScreenTest : public ServicesTest {
protected:
    // The returned function runs when the scene is built, and only then is Screen filled. It
    // captures this, so the fixture must outlive the launch.
    Template WithScreen() {
        return [this](Object& root) {
            DemoScene::BuildDebugViews(root);
            Object& canvas = Kit::ScreenCanvas(root, "Canvas", 0);
            DemoScene::BuildTabbedScreen(AddElement(canvas, "Page"), canvas);
            Screen = canvas.GetInChildren<SdkTest>();
        };
    }

    bool Shown(const Ref<Object>& object) { return object->IsActive(); }

    Ref<SdkTest> Screen;
};

TEST_F(TabbedScreenTest, RequestsCarryTheirPayloadAndALoadedMessageSelectsItsOption) {
    StartServices(WithScreen());
    ASSERT_TRUE(RunUntil(HRM::IsInitialized));
    EXPECT_TRUE(Shown(Screen->Tabs[0]));
    EXPECT_FALSE(Shown(Screen->Tabs[1]));
    EXPECT_EQ(Screen->TabFaces[0]->Paint, Screen->ButtonActiveColor);

    Screen->PostAsync();
    Screen->GetCoroutine();
    Run(1);
    auto sent = RequestsTo("/test");
    // The two requests are started together and may arrive in either order. Sorting by method puts
    // GET at 0 and POST at 1.
    std::ranges::sort(sent, {}, &SdkServices::Received::Method);
    ASSERT_EQ(sent.size(), 2);
    // The same text travels in two forms: escaped in the GET address, plain UTF-8 in the POST
    // body.
    EXPECT_EQ(sent[0].Target, "/test?hello=" + EscapeForUrl("你好"));
    EXPECT_EQ(sent[1].Method, "POST");
    EXPECT_EQ(sent[1].Body, R"({"hello":"你好"})");

    // A record whose message no option names selects the first option.
    for (auto [message, selected] : {std::pair{"Goodbye!", 2}, {"Ciao!", 0}}) {
        // Option 1 is the answer in neither row, so a load that left the dropdown alone would
        // fail.
        Screen->MessageDropdown->Select(1);
        bool saved = false;
        CloudStorage::Save("Data", ToText(Json{{"message", message}, {"num", 3}}), [&] { saved = true; });
        // The load must wait for the save's callback, or it could read the record of the round
        // before.
        ASSERT_TRUE(RunUntil([&] { return saved; }));
        Screen->TestLoad();
        Run(1);
        EXPECT_EQ(Screen->MessageDropdown->Selected(), selected) << message;
        EXPECT_EQ(Screen->NumDropdown->Selected(), 3);
    }
    EXPECT_THAT(LogText(), testing::HasSubstr(R"([SDKTest] Load: {"message":"Ciao!","num":3})"));
}

TEST_F(TabbedScreenTest, AFailedPictureHidesTheWaitAndOpensNoDialog) {
    // The server answers 404 to the download, and the template is passed along so that the screen
    // is built against that address.
    const ScriptedServer server(Answering(404, "not here"));
    PointAt(server.Address, WithScreen());
    // Both ways of downloading go through the same checks. The wait must show as soon as the call
    // returns, before a frame has run, and be gone once the failure has arrived.
    for (void (SdkTest::*download)() : {&SdkTest::GetTextureAsync, &SdkTest::GetTextureCoroutine}) {
        (*Screen.*download)();
        EXPECT_TRUE(Shown(Screen->WaitingModal));
        Run(1);
        EXPECT_FALSE(Shown(Screen->WaitingModal));
        EXPECT_FALSE(Shown(Screen->TextureDialog));
    }
}

}  // namespace
}  // namespace tolltown
