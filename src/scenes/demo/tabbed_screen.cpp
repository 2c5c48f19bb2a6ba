/*
 * Builds a page of tabs whose buttons, dropdowns and dialogs all work on one SdkTest component.
 * BuildTabbedScreen spawns that component under the dialogs, makes its dialogs, then uses a
 * short-lived TabbedScreen to add the tabs and fill them with grids of buttons. Tables of Handler
 * entries say which SdkTest method a button runs. What must outlast the building is stored in
 * SdkTest or in the object tree, not in TabbedScreen.
 */
#include <cctype>

#include "art/kit.h"
#include "scenes/demo/demo_scene.h"
#include "sdk_demo/sdk_test.h"

namespace tolltown {
namespace {

using Harrowmere::Demo::SdkTest;

/// Each button is named after the handler that it runs.
struct Handler {
    const char* Icon;
    const char* Name;
    // A pointer to a member, so the tables need no instance; AddButtons binds it to the screen's
    // SdkTest.
    void (SdkTest::*Run)();
};

/// A long name breaks before the capital that halves it best, so that it keeps the smallest size of text on half the
/// width.
std::string InTwoLines(std::string_view name) {
    constexpr std::size_t LongestLine = 16;
    if (name.size() <= LongestLine) return std::string(name);
    std::size_t best = 0;
    // The length of the longer part if the name breaks at `at`; the smallest value is the most
    // even break. ShowRewardedVideoAd has 19 letters and inner capitals at 4, 12 and 17, which
    // give 15, 12 and 17, so it becomes ShowRewarded and VideoAd.
    const auto longerHalf = [&](std::size_t at) { return std::max(at, name.size() - at); };
    // Starts at 1 so that a leading capital can't leave the first line empty. That also frees 0 to
    // mean that no break was found.
    for (std::size_t at = 1; at < name.size(); ++at) {
        // The cast is needed because std::isupper is undefined for negative values, which a plain
        // char can hold. On a tie the earlier capital stays.
        if (std::isupper(static_cast<unsigned char>(name[at])) && (best == 0 || longerHalf(at) < longerHalf(best))) {
            best = at;
        }
    }
    if (best == 0) return std::string(name);
    return fmt::format("{}<br>{}", name.substr(0, best), name.substr(best));
}

// Holds references only, so the page and the test must outlive it. The buttons are bound to the
// test and not to this object, which may therefore go once the tabs are built.
class TabbedScreen {
public:
    TabbedScreen(Object& page, SdkTest& test)
        : _page(page), _bar(Kit::Row(page, "Tabs", TopBand(Kit::FingerHeight), 6)), _test(test) {}

    // Appends to TabButtons, TabFaces and Tabs together, so one index means the same tab in all
    // three. Anything that adds to one list must add to the others.
    Object& AddTab(const std::string& title) {
        auto button = Kit::PushButton(_bar, title, Fill(), {"", title, Theme::Grey});
        _test.TabButtons.emplace_back(button.Control);
        _test.TabFaces.emplace_back(button.Face);
        // emplace_back returns the new element, which is dereferenced to the column itself. The 86
        // at the top is kept for the tab bar.
        return *_test.Tabs.emplace_back(Kit::Column(_page, title + "Page", Fill(0, 0, 0, 86)));
    }

    void AddButtons(Object& tab, std::initializer_list<Handler> handlers) {
        constexpr Vec2 Cell{250, Kit::FingerHeight};
        // Integer division rounds up thanks to the added one: 12 handlers give 13 / 2 = 6 rows,
        // and 3 would give 4 / 2 = 2.
        const std::size_t rows = (handlers.size() + 1) / 2;  // two to a row, the last one maybe alone
        Object& grid = Kit::Grid(tab, "Buttons", Kit::Wide(static_cast<float>(rows) * (Cell.y + 10)), 2, Cell);
        for (const Handler& handler : handlers) {
            // The object keeps the unbroken name; only the caption gets the line break.
            Kit::PushButton(grid, handler.Name, Fill(), {handler.Icon, InTwoLines(handler.Name), Theme::Blue})
                .OnClick(_test, handler.Run);
        }
    }

private:
    Object& _page;
    Object& _bar;
    SdkTest& _test;
};

void BuildDialogs(SdkTest& test, Object& dialogs) {
    auto texture = Kit::Popup(dialogs, "TextureDialog", {.Title = "🖼️ 下载的图片", .Size = {460, 380}});
    texture.OnClose(test, &SdkTest::CloseTextureDialog);
    test.TextureDialog = texture;
    test.DownloadedImage = AddElement(texture, "Picture", At(Anchor::Center, {0, -16}, {})).Add<Image>();

    auto audio = Kit::Popup(dialogs, "AudioClipDialog", {.Title = "🎵 下载的声音", .Size = {360, 260}});
    audio.OnClose(test, &SdkTest::CloseAudioClipDialog);
    Kit::Icon(audio, "Speaker", At(Anchor::Center, {0, -16}, {110, 110}), "🔊").Owner().Add<Kit::Pulse>();
    test.AudioClipDialog = audio;
    // On the canvas and not inside the popup, so hiding the dialog does not take the sound's
    // source with it.
    test.Speaker = dialogs.Add<AudioSource>();
    test.WaitingModal = DemoScene::BusyOverlay(dialogs, "WaitingModal");
}

}  // namespace

void DemoScene::BuildTabbedScreen(Object& page, Object& dialogs) {
    // On an object that stays active, so that leaving the page does not end a request.
    dialogs.Spawn("SdkTestRules", [&](Object& rules) {
        auto& test = rules.Add<SdkTest>();
        // The same grey that AddTab gives a new tab, so a tab looks inactive until it is
        // recoloured.
        test.ButtonNormalColor = Theme::Grey;
        test.ButtonActiveColor = Theme::Green;
        BuildDialogs(test, dialogs);
        TabbedScreen screen(page, test);

        // The order of the AddTab calls fixes the indices: Events 0, Ads 1, Cloud 2, Web 3 and
        // Misc 4.
        Object& events = screen.AddTab("Events");
        test.EventNameDropdown = Kit::Choice(events, "EventName", Kit::Wide(Kit::FingerHeight),
                                             {"StartGame", "LevelStart", "LevelComplete"});
        test.LogLevelDropdown =
            Kit::Choice(events, "LogLevel", Kit::Wide(Kit::FingerHeight), {"Level 0", "Level 1", "Level 2"});
        screen.AddButtons(events, {{"📊", "LogEvent", &SdkTest::LogEvent}, {"🔌", "InitSDK", &SdkTest::InitSDK}});

        screen.AddButtons(screen.AddTab("Ads"), {{"📣", "ShowBannerAd", &SdkTest::ShowBannerAd},
                                                 {"🙈", "HideBannerAd", &SdkTest::HideBannerAd},
                                                 {"📺", "ShowInterstitialAd", &SdkTest::ShowInterstitialAd},
                                                 {"🎬", "ShowRewardedVideoAd", &SdkTest::ShowRewardedVideoAd}});

        Object& cloud = screen.AddTab("Cloud");
        test.MessageDropdown =
            Kit::Choice(cloud, "Message", Kit::Wide(Kit::FingerHeight), {"Hello!", "你好！", "Goodbye!"});
        test.NumDropdown = Kit::Choice(cloud, "Num", Kit::Wide(Kit::FingerHeight), {"0", "1", "2", "3"});
        // The chosen index is dropped because the handlers take no argument; they are told only
        // that the choice has changed. Both dropdowns are stored in the test before either can
        // report.
        test.MessageDropdown->Changed.Subscribe(test, [&test](int) { test.OnMessageChange(); });
        test.NumDropdown->Changed.Subscribe(test, [&test](int) { test.OnNumChange(); });
        screen.AddButtons(cloud, {{"📤", "TestSave", &SdkTest::TestSave}, {"📥", "TestLoad", &SdkTest::TestLoad}});

        screen.AddButtons(screen.AddTab("Web"), {{"📥", "GetCoroutine", &SdkTest::GetCoroutine},
                                                 {"📥", "GetAsync", &SdkTest::GetAsync},
                                                 {"📮", "PostCoroutine", &SdkTest::PostCoroutine},
                                                 {"📮", "PostAsync", &SdkTest::PostAsync},
                                                 {"📤", "PutCoroutine", &SdkTest::PutCoroutine},
                                                 {"📤", "PutAsync", &SdkTest::PutAsync},
                                                 {"🗑️", "DeleteCoroutine", &SdkTest::DeleteCoroutine},
                                                 {"🗑️", "DeleteAsync", &SdkTest::DeleteAsync},
                                                 {"🖼️", "GetTextureCoroutine", &SdkTest::GetTextureCoroutine},
                                                 {"🖼️", "GetTextureAsync", &SdkTest::GetTextureAsync},
                                                 {"🎵", "GetAudioClipCoroutine", &SdkTest::GetAudioClipCoroutine},
                                                 {"🎵", "GetAudioClipAsync", &SdkTest::GetAudioClipAsync}});

        Object& misc = screen.AddTab("Misc");
        screen.AddButtons(misc, {{"🖼️", "TestAA", &SdkTest::TestAA},
                                 {"🔔", "TestPullBack", &SdkTest::TestPullBack},
                                 {"🔗", "Share", &SdkTest::Share},
                                 {"🎮", "ShowGameClubButton", &SdkTest::ShowGameClubButton}});
        // Added after the grid, so it comes below the buttons, and with no size it shows nothing
        // until it is given one.
        test.AaImage = AddElement(misc, "AaImage", Sized(0, 0)).Add<Image>();
    });
}

}  // namespace tolltown
