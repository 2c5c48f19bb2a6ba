// The publisher's notice board and feedback form, against the services.

#include "art/kit.h"
#include "scenes/demo/demo_scene.h"
#include "sdk/hrm.h"
#include "sdk/panels/feedback.h"
#include "sdk/panels/game_notice_canvas.h"
#include "sdk/utilities.h"
#include "support/scripted_server.h"
#include "support/services_test.h"

namespace tolltown {
namespace {

using Harrowmere::GameNoticeCanvas;

// The board exists once the template from WithBoard has been built, so PointAt or StartServices
// must have been given it before Board, Pictures or Open is used.
class NoticeBoardTest : public ServicesTest {
protected:
    Template WithBoard() {
        // Stores the board in the fixture when the scene is built, not when WithBoard is called.
        return [this](Object& root) { _board = DemoScene::BuildNoticeBoard(Kit::ScreenCanvas(root, "Canvas", 0)); };
    }

    GameNoticeCanvas& Board() { return *_board->Get<GameNoticeCanvas>(); }

    std::ptrdiff_t Pictures() { return std::ranges::distance(Board().Pictures->Owner().Children()); }

    // Hides first so that Show is a fresh opening even if the board is already visible, then runs
    // a second for the answers to arrive.
    void Open() {
        _board->Hide();
        _board->Show();
        Run(1);
    }

private:
    Ref<Object> _board;
};

TEST_F(NoticeBoardTest, ANoticeWithoutPicturesTakesTheLeastHeight) {
    // The answer is a success with an empty list, so neither pictures nor the "no notice" sign may
    // show.
    const ScriptedServer server(Answering(200, R"({"errCode":0,"errMsg":"","data":{"images":[],"date":""}})"));
    PointAt(server.Address, WithBoard());
    Open();
    EXPECT_EQ(Pictures(), 0);
    EXPECT_FALSE(Board().NoNotice->IsActive());
    EXPECT_EQ(Board().Board->Size.y, Board().MinHeight);
}

TEST_F(NoticeBoardTest, TallPicturesScrollInTheHighestBoardAndAreFetchedOnce) {
    StartServices(WithBoard());
    Open();
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(Board().Board->Size.y, Board().MaxHeight);
    EXPECT_GT(Board().Pictures->Size.y - Board().ViewPort->Size.y, Board().MaxHeight);  // With the margins.
    // The prefix "/" matches all requests. An equal count after the second opening means that
    // neither the notice nor a picture was asked for again.
    const std::size_t downloads = RequestsTo("/").size();
    Open();
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(RequestsTo("/game/notice/").size(), 1);
    EXPECT_EQ(RequestsTo("/").size(), downloads) << "the pictures stay from the first opening";
}

TEST_F(ServicesTest, FeedbackLeavesOutAnEmptyContactAndNamesAnUnknownHostOther) {
    // The form is spawned by its path below, so it has to be registered while the scene is built.
    StartServices([](Object&) { DemoScene::RegisterFeedbackForm(); });
    InitSdk();
    for (const char* contact : {"", "player@example.org"}) {
        auto& form = *SpawnFromPath(Scene::Root(), "FeedBack").Get<Harrowmere::Feedback>();
        form.Init();
        form.SelectFeedbackType(1);  // Before the page of text is there.
        // Gives the chosen page time to be created before it is looked up.
        Step(2);
        auto& page = *form.Owner().GetInChildren<Harrowmere::FeedbackContent>();
        ASSERT_TRUE(page.Owner().IsActiveInScene());
        page.DetailInputField->Set("路口太堵了");
        page.NumberInputField->Set(contact);
        page.SubmitFeedback();
        // This reference turns false once the object is destroyed. It is taken before the run
        // because `form` and `page` must not be touched after that.
        const Ref<Object> closing = form.Owner();
        Run(1.6f);
        EXPECT_FALSE(closing) << "the form closes after it was sent";
    }

    const auto sent = RequestsTo("/game/misc/api/feedback");
    ASSERT_EQ(sent.size(), 2);
    // The beginning that both bodies share, left without its closing brace. The first body goes
    // straight on to openId, the second has the contact in between; an empty contact must not be
    // sent as an empty member.
    const std::string common =
        fmt::format(R"({{"appId":"{}","content":"路口太堵了","platform":"其他","type":"玩法建议")", HRM::AppId());
    EXPECT_EQ(sent[0].Body, common + fmt::format(R"(,"openId":"{}"}})", HRM::OpenId()));
    EXPECT_EQ(sent[1].Body, common + fmt::format(R"(,"contact":"player@example.org","openId":"{}"}})", HRM::OpenId()));
}

}  // namespace
}  // namespace tolltown
