// The notice board and the feedback form.

#include "art/kit.h"
#include "engine/scene/scene.h"
#include "scenes/demo/demo_scene.h"
#include "sdk/panels/feedback.h"
#include "sdk/panels/game_notice_canvas.h"

namespace tolltown {
namespace {

using namespace Harrowmere;

// Toast goes on the holder, while its content and animator go on the pill inside, so the pill can
// scale or vanish without touching the holder.
Toast& BuildToast(Object& parent) {
    Object& holder = AddElement(parent, "Toast");
    auto pill = Kit::Pill(holder, "Message", At(Anchor::Center, {0, 40}, {320, 56}), "", "", Theme::Ink);
    auto& toast = holder.Add<Toast>();
    toast.Body = pill.Root.Add<ToastContent>();
    toast.ToastMsg = pill.Value;
    toast.Motion = pill.Root.Add<Animator>();
    // Grows from 0.6 to full size by 0.25. OutBack overshoots 1 a little before it settles, and
    // the clip plays once.
    const AnimationTrack grow{
        pill, AnimationTrack::Property::Scale, {{0, Vec3(0.6f)}, {0.25f, Vec3(1), Ease::OutBack}}};
    toast.Motion->AddClip({.Name = "Toast", .Tracks = {grow}, .Loops = false});
    return toast;
}

void TextPageTemplate(Object& page) {
    page.Add<UiRect>().SetFrame(Fill());
    // Takes the pointer so that taps between the fields don't reach what lies behind the page.
    Kit::Box(page, "Paper", Fill(), Theme::Cream, 0).CatchesPointer = true;
    auto& content = page.Add<FeedbackContent>();
    // The chosen type appears as text here, so a label goes into this field in spite of its name.
    content.FeedbackTypeImage = Kit::Label(page, "Type", TopBand(44), "", {.Size = Theme::LargeText});
    // The bands are measured from the top: the type takes 0 to 44, the details 54 to 254 and the
    // contact 268 to 316. Changing one height means moving those below it.
    content.DetailInputField =
        Kit::InputBox(page, "Detail", TopBand(200, 54), "请描述您遇到的问题或建议", /*multiline=*/true);
    content.NumberInputField = Kit::InputBox(page, "Contact", TopBand(48, 268), "联系方式（选填）");
    for (TextField* field : {content.DetailInputField.Get(), content.NumberInputField.Get()}) {
        // `field` is captured by value because the loop variable is gone by the time the event
        // fires; `content` is a reference to the page's component.
        field->EditingBegan.Subscribe(content, [&content, field] { content.SelectInput(*field); });
        field->EditingEnded.Subscribe(content, [&content](const std::string&) { content.UnSelectInput(); });
    }
    Object& buttons = Kit::Row(page, "Buttons", BottomBand(Kit::FingerHeight));
    Kit::PushButton(buttons, "Back", Sized(170, Kit::FingerHeight), {"↩️", "返回", Theme::Grey})
        .OnClick(content, &FeedbackContent::SelectFeedbackType);
    Kit::PushButton(buttons, "Submit", Sized(200, Kit::FingerHeight), {"📨", "提交"})
        .OnClick(content, &FeedbackContent::SubmitFeedback);
    content.Notice = BuildToast(page);
}

void FeedbackTemplate(Object& root) {
    constexpr std::pair<const char*, const char*> Types[] = {
        {"🐞", "问题反馈"}, {"💡", "玩法建议"}, {"📺", "广告问题"}, {"💬", "其他"}};
    auto& feedback = root.Add<Feedback>();
    auto popup = Kit::Popup(Kit::ScreenCanvas(root, "Canvas", DemoScene::Dialogs), "FeedbackPage",
                            {.Title = "✉️ 意见反馈", .Size = {460, 490}});
    popup.OnClose(feedback, &Feedback::Close);
    // The kit's popups start hidden, which the notice board relies on; this form has to be visible
    // as soon as it is spawned.
    popup.Root.Show();

    Object& body = AddElement(popup, "Body", Fill(24, 24, 24, 60));
    Object& types = Kit::Column(body, "Types", Fill(), 18, Anchor::Center);
    for (const auto& [icon, name] : Types) {
        // Read before the type is appended, so it equals the type's position in FeedbackTypes and
        // is what SelectFeedbackType receives. Object names count from one: index 0 is "Type1".
        const int index = static_cast<int>(feedback.FeedbackTypes.size());
        auto button =
            Kit::PushButton(types, fmt::format("Type{}", index + 1), Sized(340, 74), {icon, name, Theme::Blue});
        button.OnClick(feedback, [&feedback, index] { feedback.SelectFeedbackType(index); });
        auto& type = button.Root.Add<FeedbackType>();
        type.Name = name;
        type.NameImage = button.Symbol;
        feedback.FeedbackTypes.emplace_back(type);
    }
    feedback.FeedbackPage = popup;
    feedback.FeedbackContainer = body;
    feedback.Loading = DemoScene::BusyOverlay(popup, "Loading");
    // Stored as a template; no text page is built along with the form.
    feedback.TextPage = TextPageTemplate;
}

}  // namespace

Object& DemoScene::BuildNoticeBoard(Object& canvas) {
    auto popup = Kit::Popup(canvas, "NoticeBoard", {.Title = "📢 公告", .Size = {480, 400}});
    popup.HideOnClose();
    Object& window = AddElement(popup, "ViewPort", Fill(20, 24, 20, 56));
    window.Add<ClipRect>();
    // Gives the window a surface that takes the pointer even where no picture lies.
    Kit::Box(window, "Paper", Fill(), Theme::Cream, 0).CatchesPointer = true;
    // Starts with no height. With its pivot at the top it grows downwards, so the first picture
    // stays at the window's upper edge while ClipRect cuts off the rest.
    auto& pictures = *AddElement(window, "Pictures", TopBand(0)).Get<UiRect>();
    pictures.Pivot = Anchor::Top;
    window.Add<ScrollView>().Body = pictures;

    auto& board = popup.Root.Add<GameNoticeCanvas>();
    board.MaxHeight = 760;
    board.Board = popup.Root.Get<UiRect>();
    board.ViewPort = window.Get<UiRect>();
    board.Pictures = pictures;
    board.Loading = Kit::Icon(popup, "Spinner", Sized(64, 64), "⚙️").Owner();
    board.Loading->Add<Spinner>();
    board.NoNotice =
        Kit::Label(popup, "NoNotice", Sized(360, 140), "<size=64>📭</size><br>暂无公告", {.Tint = Theme::Muted}).Owner();
    return popup;
}

void DemoScene::RegisterFeedbackForm() {
    // Builds nothing yet: the form is made when the template is spawned. The name is the key, so
    // whoever spawns it must spell it with the same capital B.
    Scene::RegisterTemplate("FeedBack", FeedbackTemplate);
}

}  // namespace tolltown
