/*
 * Builds the demo app's object tree in code. BuildDemoScene adds the debug views and the ad side,
 * then the pages, drawer and header, then a dialogs canvas, and last the test components that use
 * that canvas. The functions named Template are stored as prefabs on the test manager, the panels
 * and the rows; they get an object that exists already, add a component to it and hand that
 * component the labels, containers and further templates it works with. Authored tests work
 * differently: they are given a function that fills a Demo::Panel with rows.
 */
#include "scenes/demo/demo_scene.h"

#include "art/kit.h"
#include "art/models/vehicles.h"
#include "scenes/ads/ad_side.h"
#include "sdk/panels/feedback.h"
#include "sdk_demo/test_panels.h"

namespace tolltown {
namespace {

namespace Demo = Harrowmere::Demo;

constexpr float HeaderHeight = 76;
constexpr float RowHeight = Kit::FingerHeight + 12;
constexpr float RowMargin = 14;
// A title is centred on half the row's height, so the 8 taken off leaves 4 clear above and 4 below
// it.
constexpr float RowTitleHeight = RowHeight - 8;
constexpr Vec2 ControlButtonSize{112, Kit::FingerHeight};
constexpr float ControlButtonSpacing = 6;
constexpr float ListFoot = 12;  // Between a panel's rows and the screen's foot.

// A template is handed its object, so these fill that object with what the kit would have made.
Object& AsElement(Object& object, const Frame& frame) {
    object.Add<UiRect>().SetFrame(frame);
    return object;
}

// Along the top of the row, leaving `right` free at its end.
Frame RowTitleFrame(float right) {
    // Position is that of the centre and the size is added to the row's width. With `right` at 132
    // the centre moves by (14 - 132) / 2 = -59 and the width shrinks by 146, so the title runs
    // from 14 at the left to 132 short of the right edge.
    return {Anchor::TopLeft,
            Anchor::TopRight,
            {(RowMargin - right) / 2, -RowHeight / 2},
            {-(RowMargin + right), RowTitleHeight}};
}

Text& RowCard(Object& row, float titleWidth) {
    // Card and title are children of the row itself, and a control row puts its RowLayout on that
    // same object. Without IgnoresLayout they would be lined up among the buttons.
    Kit::Card(AsElement(row, Kit::Wide(RowHeight)), "Card", Fill()).Get<UiRect>()->IgnoresLayout = true;
    // The frame is placed by its centre: a title 168 wide is centred at 14 + 84 = 98 and spans 14
    // to 182.
    const Frame frame = At(Anchor::TopLeft, {RowMargin + titleWidth / 2, -RowHeight / 2}, {titleWidth, RowTitleHeight});
    Text& title = Kit::Label(row, "Title", frame, "", {.Size = 17, .Align = Text::Align::Left, .Wraps = true});
    title.Owner().Get<UiRect>()->IgnoresLayout = true;
    return title;
}

// Makes the given object itself the button, so the callers can take Button from it afterwards;
// they must call this before they subscribe. The label comes back empty, for the caller's
// component.
Text& FillAsButton(Object& button, const Frame& frame, Color tint, float textSize) {
    Kit::MakePressable(AsElement(button, frame));
    Kit::ButtonFace(button, tint, 12);
    return Kit::FaceLabel(button, "Label", Fill(8, Theme::ButtonEdge, 8, 0), "", textSize, tint);
}

void ControlButtonTemplate(Object& button) {
    auto& control = button.Add<Demo::ControlButton>();
    control.LabelText = FillAsButton(button, Sized(ControlButtonSize.x, ControlButtonSize.y), Theme::Blue, 17);
    control.LabelText->Wraps = true;  // Two lines keep a long name at the smallest size of text.
    button.Get<Button>()->OnClick(control, &Demo::ControlButton::Click);
    button.Get<Button>()->Pressed.Subscribe(control, &Demo::ControlButton::Press);
    button.Get<Button>()->Cancelled.Subscribe(control, &Demo::ControlButton::Cancel);
}

void ControlRowTemplate(Object& object) {
    auto& row = object.Add<Demo::ControlRow>();
    row.TitleText = RowCard(object, 168);
    // The buttons become direct children of the row, where the RowLayout added below places them.
    row.ButtonContainer = object;
    row.ButtonPrefab = ControlButtonTemplate;
    // Three buttons, as in the Ranking row, give 3 * 118 + 6 + 8 = 368. The buttons with their
    // gaps and the padding at the right take 354 of that, so the title ends 14 before the leftmost
    // one. The sum relies on the layout's padding and spacing both being ControlButtonSpacing.
    row.TitleFrameFor = [](int buttons) {
        constexpr float Gap = 8;
        return RowTitleFrame(static_cast<float>(buttons) * (ControlButtonSize.x + ControlButtonSpacing) +
                             ControlButtonSpacing + Gap);
    };
    auto& layout = object.Add<RowLayout>();
    layout.Alignment = Anchor::Right;
    layout.Padding = layout.Spacing = ControlButtonSpacing;
}

void InfoRowTemplate(Object& object) {
    auto& row = object.Add<Demo::InfoRow>();
    // At this width the title ends at 14 + 150 = 164, just before the content's left edge at 170.
    // FramesFor replaces both frames together when the title's real width is known.
    row.TitleText = RowCard(object, 150);
    row.ContentText =
        Kit::Label(object, "Content", Fill(170, 6, 14, 6), "",
                   {.Size = Theme::SmallText, .Tint = Theme::Muted, .Align = Text::Align::Right, .Wraps = true});
    row.ContentText->ReadsMarks = false;
    // The top inset is 14 + RowHeight - 8, which is RowHeight + 6, so this frame lies under the
    // title. With the 8 at the bottom it has room only in a row taller than RowHeight + 14.
    row.UpperLeftFrame = Fill(RowMargin, 8, RowMargin, RowMargin + RowTitleHeight);
    row.FramesFor = [](float titleWidth) {
        constexpr float LongestTitle = 220;
        constexpr float Gap = 16;
        constexpr float Slack = 4;  // Against rounding, which would shrink the title.
        // Slack is added before the cap, so the title never exceeds 220. A width of 100 becomes
        // 104 and the content starts at 14 + 104 + 16 = 134; a width of 300 becomes 220 and the
        // content starts at 250. A longer title wraps.
        titleWidth = std::min(titleWidth + Slack, LongestTitle);
        const Frame title =
            At(Anchor::TopLeft, {RowMargin + titleWidth / 2, -RowHeight / 2}, {titleWidth, RowTitleHeight});
        return std::pair(title, Fill(RowMargin + titleWidth + Gap, 6, RowMargin, 6));
    };
}

void PanelTemplate(Object& page) {
    auto& panel = page.Add<Demo::Panel>();
    Kit::Box(AsElement(page, Fill()), "Paper", Fill(), Theme::Cream, 0);
    panel.TitleText = Kit::Label(page, "Title", TopBand(56, 4, 16), "", {.Size = Theme::LargeText});
    // The title band ends at 4 + 56 = 60, so the list starts at 62. Layout is the list's inner
    // container, which makes whatever is added to it scroll.
    panel.Layout = Kit::ScrollList(page, "Rows", Fill(12, ListFoot, 12, 62), 8).Items;
    panel.InfoRowPrefab = InfoRowTemplate;
    panel.ControlRowPrefab = ControlRowTemplate;
}

void MenuItemTemplate(Object& entry) {
    auto& item = entry.Add<Demo::MenuItem>();
    item.LabelText = FillAsButton(entry, Kit::Wide(Kit::FingerHeight), Theme::Teal, Theme::BodyText);
    entry.Get<Button>()->OnClick(item, &Demo::MenuItem::OnClick);
}

void BuildFrame(Object& root, Demo::TestManager& manager) {
    Object& canvas = Kit::ScreenCanvas(root, "Pages", DemoScene::Pages);
    Kit::Box(canvas, "Paper", Fill(), Theme::Cream, 0);
    Kit::Model(canvas, "Car", At(Anchor::Center, {0, 80}, {320, 240}), Models::VehicleMesh(Models::Buses.back()));
    Kit::Label(canvas, "Welcome", At(Anchor::Center, {0, -90}, {440, 40}), "请从左上角的菜单选择一项测试",
               {.Tint = Theme::Muted});
    manager.TestContainer = AddElement(canvas, "Tests", Fill(0, 0, 0, HeaderHeight));
    manager.PanelPrefab = PanelTemplate;

    Object& top = Kit::ScreenCanvas(root, "MenuCanvas", DemoScene::Menu);
    // The drawer stops below the header, so the menu button stays within reach while the drawer is
    // open.
    Object& menu = AddElement(top, "Drawer", Fill(0, 0, 0, HeaderHeight));
    // A press beside the sheet closes the menu. The backdrop is made before the sheet so that it
    // lies behind it.
    Kit::MakePressable(Kit::Backdrop(menu).Owner()).OnClick(manager, &Demo::TestManager::HideMenu);
    // Centred at 188 and 360 wide, the sheet spans 8 to 368; its height is the drawer's less 16,
    // which leaves 8 above and below.
    Object& drawer = Kit::Panel(menu, "Sheet", {Anchor::BottomLeft, Anchor::TopLeft, {188, 0}, {360, -16}});
    manager.Menu = menu;
    manager.MenuContainer = Kit::ScrollList(drawer, "List", Fill(16), 8).Items;
    manager.MenuContainer->Name = "Menu";
    manager.MenuItemPrefab = MenuItemTemplate;

    Object& header = Kit::Box(top, "Header", TopBand(HeaderHeight), Theme::Ink, 0).Owner();
    Kit::Label(header, "Title", Fill(), "SDK 演示", {.Size = Theme::LargeText, .Tint = Theme::White});
    Kit::PushButton(header, "MenuButton", At(Anchor::Left, {76, 0}, {128, Kit::FingerHeight}),
                    {"📋", "菜单", Theme::Blue})
        .OnClick(manager, &Demo::TestManager::OnMenuButtonClick);
}

void BuildModals(Object& dialogs) {
    // The modal components sit on the canvas and their popups are its children, so hiding a popup
    // leaves its component's object active.
    auto& modal = dialogs.Add<Demo::Modal>();
    // It can't be closed from its frame, so the answer comes through Cancel or Confirm.
    auto message = Kit::Popup(dialogs, "Modal", {.Size = {460, 300}, .Closable = false});
    Object& buttons = Kit::Row(message, "Buttons", BottomBand(Kit::FingerHeight, 24));
    auto cancel = Kit::PushButton(buttons, "Cancel", Sized(180, Kit::FingerHeight), {"✖️", "Cancel", Theme::Grey});
    auto confirm = Kit::PushButton(buttons, "Confirm", Sized(180, Kit::FingerHeight), {"👌", "OK"});
    cancel.OnClick(modal, &Demo::Modal::OnCancelButtonClick);
    confirm.OnClick(modal, &Demo::Modal::OnConfirmButtonClick);
    modal.Container = message;
    modal.TitleText = message.Title;
    modal.Message = Kit::Label(message, "Message", Fill(30, 100, 30, 56), "", {.Wraps = true});
    modal.CancelButton = cancel;
    modal.CancelLabel = cancel.Caption;
    modal.ConfirmLabel = confirm.Caption;

    auto& image = dialogs.Add<Demo::ImageModal>();
    auto picture = Kit::Popup(dialogs, "ImageModal", {.Title = "🖼️ 图片", .Size = {460, 380}});
    picture.OnClose(image, &Demo::ImageModal::Hide);
    image.Container = picture;
    // Has no size yet, so nothing shows until the image is given one.
    image.View = AddElement(picture, "Picture", At(Anchor::Center, {0, -16}, {})).Add<Image>();

    dialogs.Add<Demo::LoadingModal>().Container = DemoScene::BusyOverlay(dialogs, "LoadingModal");
}

void FillRankingPanel(Demo::Panel& panel) {
    // The test is added to the panel's own object, so it lives as long as the buttons whose
    // actions refer to it.
    auto& ranking = panel.Owner().Add<Demo::RankingTest>();
    panel.AddControlRow("Score").AddButton("Set", [&ranking] { ranking.SetScore(); });
    panel.AddControlRow("Ranking")
        .AddButton("Authorize", [&ranking] { ranking.ShowRanking(); })
        .AddButton("Show", [&ranking] { ranking.Show(); })
        .AddButton("Hide", [&ranking] { ranking.HideRanking(); });
    Object& body = Kit::Card(*panel.Layout, "RankBody", Sized(400, 300), Theme::Sand);
    body.Get<UiRect>()->Pivot = Anchor::TopLeft;  // Its position is then the corner at which the host draws.
    Kit::Label(body, "Note", Fill(20), "🏆 排行榜由宿主平台绘制", {.Tint = Theme::Muted});
    body.Hide();
    ranking.RankBody = body.Get<Image>();
}

void BuildAdPanel(Object& root, Object& tests) {
    constexpr float PlacesMiddle = 190;
    // The places reach up to 190 + 73 = 263, 190 + 76 = 266 and 20 + 212 = 232, so the second one
    // sets the room: 266 less the 12 that a list already keeps clear is 254. Change this along
    // with the frames below.
    constexpr float HighestPlace = 152;
    auto& ads = tests.Add<Demo::IaaTest>();
    // The custom ads cover the screen's foot up to the top of the highest place; the rows can scroll above it.
    ads.RoomForAds = PlacesMiddle + HighestPlace / 2 - ListFoot;
    Object& canvas = Kit::ScreenCanvas(root, "AdPlaces", DemoScene::Pages);
    const Frame places[] = {At(Anchor::BottomLeft, {60, PlacesMiddle}, {94, 146}),
                            At(Anchor::BottomRight, {-165, PlacesMiddle}, {300, HighestPlace}), BottomBand(212, 20)};
    for (const Frame& place : places) {
        Image& marker = Kit::Box(canvas, "CustomAdPlace", place, Theme::Orange);
        auto& placeholder = marker.Owner().Add<CustomAdPlaceholder>();
        // Read before the placeholder is appended, so the places get 0, 1 and 2, their own
        // positions in CustomAds.
        placeholder.ConfigIdx = static_cast<int>(ads.CustomAds.size());
        placeholder.Marker = marker;
        ads.CustomAds.emplace_back(placeholder);
    }
}

void BuildTests(Object& root, Object& dialogs) {
    Object& tests = root.AddChild("TestPanels");
    tests.Add<Demo::AnalyticsTest>();
    BuildAdPanel(root, tests);
    tests.Add<Demo::IaaTrackingTest>();
    tests.Add<Demo::CloudStorageTest>();
    tests.Add<Demo::AddressableAssetTest>();
    tests.Add<Demo::GravityEngineTest>();
    tests.Add<Demo::MiscTest>();
    tests.Add<Demo::SubscribeMessageTest>();
    tests.Add<Demo::AuthoredTest>("Ranking Test", FillRankingPanel);

    Object& notice = DemoScene::BuildNoticeBoard(dialogs);
    // `notice` is itself a reference, so the capture refers to the board and stays valid after
    // this function returns.
    tests.Add<Demo::AuthoredTest>("Notice Board", [&notice](Demo::Panel& panel) {
        panel.AddControlRow("Latest Notice").AddButton("Open", [&notice] { notice.Show(); });
    });
    DemoScene::RegisterFeedbackForm();
    auto& feedback = tests.Add<Harrowmere::FeedbackButton>();
    tests.Add<Demo::AuthoredTest>("Feedback", [&feedback](Demo::Panel& panel) {
        panel.AddControlRow("Feedback Form").AddButton("Open", [&feedback] { feedback.Click(); });
    });
    tests.Add<Demo::AuthoredTest>("Tabbed Scene", [&dialogs](Demo::Panel& panel) {
        // Takes the area that the panel's list covers, below the title, and adds no rows.
        DemoScene::BuildTabbedScreen(AddElement(panel.Owner(), "SdkTest", Fill(12, 12, 12, 62)), dialogs);
    });
    tests.Add<Demo::SystemInfoTest>();
}

}  // namespace

// Shared by the loading modal, the feedback form and the tabbed screen, each of which keeps the
// returned object in order to show it.
Object& DemoScene::BusyOverlay(Object& canvas, std::string name) {
    Object& overlay = AddElement(canvas, std::move(name));
    Kit::Backdrop(overlay);
    Kit::Icon(overlay, "Wheel", Sized(72, 72), "⚙️").Owner().Add<Demo::Spinner>();
    overlay.Hide();
    return overlay;
}

void BuildDemoScene(Object& root) {
    DemoScene::BuildDebugViews(root);
    BuildAdSide(root, DemoScene::Video);
    BuildFrame(root, root.AddChild("TestManager").Add<Demo::TestManager>());
    // Has to exist before BuildTests, which puts the notice board and the tabbed screen's dialogs
    // on it. What covers what is set by CanvasOrder and not by the order of these calls.
    Object& dialogs = Kit::ScreenCanvas(root, "Dialogs", DemoScene::Dialogs);
    BuildModals(dialogs);
    BuildTests(root, dialogs);
}

}  // namespace tolltown
