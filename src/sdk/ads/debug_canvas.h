// Where fake ads are drawn. Sizes are design points of the facade's screen, scaled to the canvas.
#pragma once

#include "engine/ui/ui.h"
#include "sdk/ads/iaa.h"
#include "sdk/web/remote_config.h"

namespace tolltown {

using CustomAdSetting = Harrowmere::RemoteConfig::CustomAdIdConfig;

class RewardedVideoAdDebugDisplay : public Component {
public:
    void Show(IAA::CloseCallback onClose);
    void Complete() { Close(true); }
    void Cancel() { Close(false); }

private:
    void Close(bool ended);

    IAA::CloseCallback _onClose;
};

class InterstitialAdDebugDisplay : public Component {
public:
    void Show(Action onClose);
    void Close();

private:
    Action _onCloseAction;
};

/// Its top counts downward from the top of the screen.
class BannerAdDebugDisplay : public Component {
public:
    static constexpr int MinWidth = 300;
    static constexpr float Aspect = 0.347f;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Left() const { return _left; }
    int Top() const { return _top; }

    void SetWidth(int width);    ///< Within MinWidth and the screen's; the height follows.
    void SetHeight(int height);  ///< Only says that it does nothing.
    void SetLeft(int left) { SetStyle(left, _top, _width, _height); }
    void SetTop(int top) { SetStyle(_left, top, _width, _height); }
    void SetStyle(int left, int top, int width, int height);

private:
    void UpdateSizeAndPosition();

    int _left = 0;
    int _top = 0;
    int _width = 0;
    int _height = 0;
};

class CustomAdDebugDisplay : public Component {
public:
    Ref<Object> CloseButton;

    void ShowCloseButton() { CloseButton->Show(); }
    void HideCloseButton() { CloseButton->Hide(); }

    /// In canvas units, from the bottom left of the screen to the ad's top left corner.
    void SetPositionAndSize(Vec2 position, Vec2 size);
};

/// Makes the displays. The first one created stays, across scene reloads.
class DebugCanvas : public Component {
public:
    static inline Ref<DebugCanvas> Instance;

    Ref<Object> BannerAdLayer, CustomAdLayer, InterstitialAdLayer, RewardedVideoAdLayer;
    Template BannerAdPrefab, CustomAdPrefab, InterstitialAdPrefab, RewardedVideoAdPrefab;

    /// All but the banner start hidden.
    RewardedVideoAdDebugDisplay& CreateRewardedVideoAd();
    InterstitialAdDebugDisplay& CreateInterstitialAd();
    BannerAdDebugDisplay& CreateBannerAd(BannerAdSize size);
    CustomAdDebugDisplay& CreateCustomAd(const std::string& label, Vec2 pixel, Vec2 designSize);

    /// A fake share always succeeds.
    void ShowShare(const Action& onSuccess, const Action& onFail);

    void OnCreate() override;
};

/// Marks, invisibly, where on a screen a custom ad goes.
class CustomAdPlaceholder : public Component {
public:
    int ConfigIdx = 0;  ///< Into the settings' custom ads.
    Ref<Image> Marker;

    const CustomAdSetting* GetConfig() const;

    /// In pixels; none unless the placeholder lies on a screen canvas.
    std::optional<Vec2> GetTopLeftCorner() const;

    void Show();
    void Hide();
    void Test();

    void OnCreate() override;
};

namespace Utils {

Canvas* GetContainingCanvas(const Object& element);
std::optional<Vec2> GetScreenPos(const Object& element);
Vec2 GetCustomAdSize(const CustomAdSetting& setting);

}  // namespace Utils
}  // namespace tolltown
