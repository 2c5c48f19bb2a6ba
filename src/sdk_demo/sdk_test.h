/*
 * Declares a test screen whose public references must be set before OnCreate runs, as it uses them
 * at once. The handlers take no arguments: they read the dropdowns or _saveData, start a routine
 * or call the SDK, and the private methods receive the results.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "sdk/web/http.h"

namespace tolltown::Harrowmere::Demo {

/// The older, tabbed test screen. Its handlers are bound to controls that the scene makes; the request tests go to the
/// test host.
class SdkTest : public Component {
public:
    std::vector<Ref<Object>> Tabs;
    std::vector<Ref<Button>> TabButtons;
    // The image tinted to mark the active tab, at the same position as its entry in Tabs.
    std::vector<Ref<Image>> TabFaces;
    Color ButtonNormalColor;
    Color ButtonActiveColor;
    Ref<Dropdown> EventNameDropdown, LogLevelDropdown, MessageDropdown, NumDropdown;
    Ref<Object> WaitingModal, AudioClipDialog, TextureDialog;
    Ref<AudioSource> Speaker;
    Ref<Image> DownloadedImage, AaImage;

    void InitSDK();
    void SwitchTab(int index);

    void OnMessageChange();
    void OnNumChange() { _saveData.num = NumDropdown->Selected(); }
    void TestSave();
    void TestLoad();
    void LogEvent();

    void ShowBannerAd();
    void HideBannerAd();
    void ShowInterstitialAd();
    void ShowRewardedVideoAd();

    void GetCoroutine();
    void PostCoroutine();
    void PutCoroutine();
    void DeleteCoroutine();
    void GetAsync();
    void PostAsync();
    void PutAsync();
    void DeleteAsync();

    void GetTextureCoroutine();
    void GetTextureAsync();
    void GetAudioClipCoroutine();
    void GetAudioClipAsync();
    void CloseTextureDialog();
    void CloseAudioClipDialog();

    void TestAA() { StartRoutine(LoadAddressable()); }
    void TestPullBack();
    void Share();
    void ShowGameClubButton();

    void OnCreate() override;

private:
    // The record that goes to cloud storage. num is the position of the selected row in
    // NumDropdown, not the text shown there, so reordering those rows changes what an old save
    // selects.
    struct SaveData {
        std::string message = "Hello!";
        int num = 0;

        void Fields(auto&& field) {
            field("message", message);
            field("num", num);
        }
    };

    void OnSaveDataLoaded(const SaveData& data);
    void ShowTexture(const HttpResponse<PictureRef>& response);
    // With evenWithout the dialog opens even when no sound came; otherwise an error is logged and
    // the method returns.
    void PlayClip(const HttpResponse<SoundRef>& response, bool evenWithout);
    Routine<> LoadAddressable();

    SaveData _saveData;
};

}  // namespace tolltown::Harrowmere::Demo
