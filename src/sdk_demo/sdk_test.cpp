/*
 * Drives a test screen on which each control's handler calls one SDK feature and shows or logs
 * what comes back. The request tests come in pairs, one handing a callback to the routine and one
 * awaiting the result, and both end in the same logging or display method. The dropdowns and the
 * save tests share _saveData, which the handlers write, TestSave stores and a load replaces.
 * OnCreate starts the SDK and wires the tabs before any of this is used.
 */
#include "sdk_demo/sdk_test.h"

#include "sdk/ads/iaa.h"
#include "sdk/analytics/analytics.h"
#include "sdk/hrm.h"
#include "sdk/web/cloud_storage.h"
#include "sdk/web/endpoints.h"
#include "sdk_demo/widgets.h"

namespace tolltown::Harrowmere::Demo {
namespace {

constexpr const char* CloudStorageKey = "Data";

// The record that the request tests send and expect back. Its serialised form is far below the
// 1000-byte limit for compression, so it is sent plain although gzip is on by default.
struct Payload {
    std::string hello = "你好";

    void Fields(auto&& field) { field("hello", hello); }
};

std::string BodyUrl() {
    return Endpoints::TestHost() + "/test";
}

// GET and DELETE carry the value in the address because RequestText clears the body of methods
// other than POST and PUT.
std::string QueryUrl() {
    return Endpoints::TestHost() + "/test?hello=你好";
}

std::string TextureUrl() {
    return Endpoints::TestHost() + "/texture.jpg";
}

std::string AudioClipUrl() {
    return Endpoints::TestHost() + "/audioclip.mp3";
}

std::string Body() {
    return JsonExtension::Serialize(Payload{});
}

void LogPayload(const HttpResponse<Payload>& response) {
    DevLog::Log("{}", ForLog(JsonExtension::Serialize(response.data)));
}

// Takes the place of the callback in the awaiting tests, so both styles log through LogPayload.
Routine<> AwaitAndLog(Routine<HttpResponse<Payload>> request) {
    const HttpResponse<Payload> response = co_await request;
    LogPayload(response);
}

std::string SelectedText(const Dropdown& dropdown) {
    // A negative index means that nothing is selected and must not reach the option list.
    return dropdown.Selected() < 0 ? "" : dropdown.Options()[dropdown.Selected()];
}

}  // namespace

void SdkTest::OnCreate() {
    InitSDK();
    for (int index = 0; index < std::ssize(TabButtons); ++index) {
        // The index is captured by value, so each button keeps its own tab number after the loop
        // has moved on.
        TabButtons[index]->OnClick(this, [this, index] { SwitchTab(index); });
    }
    SwitchTab(0);
    AudioClipDialog->Hide();
    TextureDialog->Hide();
}

void SdkTest::InitSDK() {
    // Only starts the initialisation and does not wait for it, so the controls can be used while
    // it is still running.
    StartRoutine(HRM::Init());
}

void SdkTest::SwitchTab(int index) {
    // Tabs and TabFaces are matched by position, so there must be a face for every tab. An index
    // outside the range hides all the tabs.
    for (int tab = 0; tab < std::ssize(Tabs); ++tab) {
        Tabs[tab]->SetActive(tab == index);
        TabFaces[tab]->Paint = tab == index ? ButtonActiveColor : ButtonNormalColor;
    }
}

void SdkTest::OnMessageChange() {
    _saveData.message = SelectedText(*MessageDropdown);
}

void SdkTest::TestSave() {
    CloudStorage::Save(CloudStorageKey, _saveData);
}

void SdkTest::TestLoad() {
    // Uses the same key as TestSave, so it reads back what that stored. The result arrives through
    // the callback, not on return.
    CloudStorage::Load<SaveData>(CloudStorageKey,
                                 [self = Ref(this)](const SaveData& data) { self->OnSaveDataLoaded(data); });
}

void SdkTest::OnSaveDataLoaded(const SaveData& data) {
    _saveData = data;
    DevLog::Log("[SDKTest] Load: {}", ForLog(JsonExtension::Serialize(data)));
    const std::vector<std::string>& messages = MessageDropdown->Options();
    const auto match = std::ranges::find(messages, data.message);
    // A saved message that is no longer among the options gives -1, so the dropdown shows its
    // first option while _saveData keeps the loaded text. Selecting with notification could run
    // OnMessageChange and overwrite that text with the option shown.
    const int index = match == messages.end() ? -1 : static_cast<int>(match - messages.begin());
    MessageDropdown->Select(index, /*notify=*/false);  // The dropdown takes -1 as its first option.
    NumDropdown->Select(data.num, /*notify=*/false);
}

void SdkTest::LogEvent() {
    // The level is the position of the selected row, so the rows of that dropdown must stand in
    // the order of the level numbers.
    Analytics::LogEvent(SelectedText(*EventNameDropdown), LogLevelDropdown->Selected());
}

void SdkTest::ShowBannerAd() {
    DevLog::Log("[SDKTest] ShowBannerAd");
    IAA::ShowBannerAd(BannerAdSize::MaxSizeBanner);
}

void SdkTest::HideBannerAd() {
    DevLog::Log("[SDKTest] HideBannerAd");
    IAA::HideBannerAd();
}

void SdkTest::ShowInterstitialAd() {
    DevLog::Log("[SDKTest] ShowInterstitialAd");
    IAA::ShowInterstitialAd();
}

void SdkTest::ShowRewardedVideoAd() {
    DevLog::Log("[SDKTest] ShowRewardedVideoAd FUCK!!");
    // The callback only logs whether the video was ended; no other state of the screen depends on
    // it.
    IAA::ShowRewardedVideoAd(
        [](bool ended) { DevLog::Log("[SDKTest] OnRewardedVideoClose: is ended? {}", TrueOrFalse(ended)); });
}

void SdkTest::GetCoroutine() {
    StartRoutine(Http::Get<Payload>(QueryUrl(), {}, LogPayload));
}

void SdkTest::PostCoroutine() {
    StartRoutine(Http::Post<Payload>(BodyUrl(), Http::HeadersJson, Body(), LogPayload));
}

void SdkTest::PutCoroutine() {
    StartRoutine(Http::Put<Payload>(BodyUrl(), Http::HeadersJson, Body(), LogPayload));
}

void SdkTest::DeleteCoroutine() {
    StartRoutine(Http::Delete<Payload>(QueryUrl(), {}, LogPayload));
}

void SdkTest::GetAsync() {
    StartRoutine(AwaitAndLog(Http::GetAsync<Payload>(QueryUrl())));
}

void SdkTest::PostAsync() {
    StartRoutine(AwaitAndLog(Http::PostAsync<Payload>(BodyUrl(), Http::HeadersJson, Body())));
}

void SdkTest::PutAsync() {
    StartRoutine(AwaitAndLog(Http::PutAsync<Payload>(BodyUrl(), Http::HeadersJson, Body())));
}

void SdkTest::DeleteAsync() {
    StartRoutine(AwaitAndLog(Http::DeleteAsync<Payload>(QueryUrl())));
}

void SdkTest::GetTextureCoroutine() {
    WaitingModal->Show();
    // The waiting modal is up before the routine starts, and ShowTexture takes it down on success
    // and failure alike.
    StartRoutine(Http::GetTexture2D(TextureUrl(), {}, std::bind_front(&SdkTest::ShowTexture, this)));
}

void SdkTest::GetTextureAsync() {
    WaitingModal->Show();
    // Gets the same download as an awaitable and attaches the callback here, where GetTexture2D
    // does so internally.
    StartRoutine(
        Http::RequestCoroutine(Http::GetTexture2DAsync(TextureUrl()), std::bind_front(&SdkTest::ShowTexture, this)));
}

void SdkTest::ShowTexture(const HttpResponse<PictureRef>& response) {
    WaitingModal->Hide();
    if (response.error) return DevLog::Error("{}", *response.error);
    // Checking error is enough before this access, because Download sets either error or data for
    // a picture.
    const PictureRef& texture = *response.data;
    DevLog::Log("[SDKTest] texture size: {}, {}", texture->Width, texture->Height);
    ShowAtNativeSize(*DownloadedImage, texture);
    TextureDialog->Show();
}

void SdkTest::GetAudioClipCoroutine() {
    WaitingModal->Show();
    StartRoutine(Http::GetAudioClip(AudioClipUrl(), {}, [this](const auto& response) { PlayClip(response, true); }));
}

void SdkTest::GetAudioClipAsync() {
    WaitingModal->Show();
    StartRoutine(Http::RequestCoroutine(Http::GetAudioClipAsync(AudioClipUrl()),
                                        [this](const auto& response) { PlayClip(response, false); }));
}

// The callback test passes true for evenWithout and the awaiting test false. After a failed
// download the first still opens the dialog, with a null clip, while the second logs the error and
// leaves the dialog closed.
void SdkTest::PlayClip(const HttpResponse<SoundRef>& response, bool evenWithout) {
    WaitingModal->Hide();
    if (response.error && !evenWithout) return DevLog::Error("{}", *response.error);
    Speaker->Clip = response.data.value_or(nullptr);
    AudioClipDialog->Show();
    Speaker->Play();
}

void SdkTest::CloseTextureDialog() {
    // Lets go of the downloaded picture, so the image does not hold on to it while the dialog is
    // hidden.
    DownloadedImage->Source = nullptr;
    TextureDialog->Hide();
}

void SdkTest::CloseAudioClipDialog() {
    // Playback is stopped before the clip is taken away, so the speaker is not left playing a clip
    // it no longer has.
    Speaker->Stop();
    Speaker->Clip = nullptr;
    AudioClipDialog->Hide();
}

Routine<> SdkTest::LoadAddressable() {
    auto loading = LoadAddressableSprite("Assets/Misc/Textures/brotli-dockerized-angular-app-with-nginx-ngdocker.jpg");
    const PictureRef sprite = co_await loading;
    ShowAtNativeSize(*AaImage, sprite);
}

void SdkTest::TestPullBack() {
    HRM::PullBack(10);
}

void SdkTest::Share() {
    HRM::Share(
        {.Title = "Test Share", .Query = R"({"hello":"world"})"}, "test",
        [] { DevLog::Log("[SDKTest] Share succeeded"); }, [] { DevLog::Log("[SDKTest] Share failed"); });
}

void SdkTest::ShowGameClubButton() {
    HRM::ShowGameClubButton(30, 60, 40, 40);
}

}  // namespace tolltown::Harrowmere::Demo
