/*
 * Holds the SDK's settings as one shared object that can be read at once and changes when the
 * remote document arrives. Each record lists its fields by name in a Fields method, and the JSON
 * reading walks that list, so the names given there are the keys of the documents. Load fetches,
 * Apply parses and Copy takes the result over, sparing the authored-only fields. Code that reads a
 * setting before Load has finished sees the authored value.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace tolltown::Harrowmere {

/// The SDK's settings: authored in assets/sdk/RemoteConfig.json, and overlaid once, at initialisation, by the document
/// that the publisher serves for this app.
class RemoteConfig {
public:
    enum class CustomAdType { Single, Multiple, Matrix };
    enum class MultipleCustomAdDirection { Horizontal, Vertical };
    enum class HuoSDKChannel { None, First, Second, Third, Fourth };

    struct CustomData {
        std::string key;
        std::string value;

        void Fields(auto&& field) {
            field("key", key);
            field("value", value);
        }
    };

    struct RewardedVideoAdConfig {
        std::string label;
        std::string adUnitId;

        void Fields(auto&& field) {
            field("label", label);
            field("adUnitId", adUnitId);
        }
    };

    // One custom ad, found by its inherited label. The defaults describe a single ad in one row
    // and one column.
    struct CustomAdIdConfig : RewardedVideoAdConfig {
        CustomAdType type = CustomAdType::Single;
        MultipleCustomAdDirection direction = MultipleCustomAdDirection::Horizontal;
        int rows = 1;
        int columns = 1;

        void Fields(auto&& field) {
            // This Fields hides the inherited one, so the base must be called here or label and
            // adUnitId would not be read.
            RewardedVideoAdConfig::Fields(field);
            field("type", type);
            field("direction", direction);
            field("rows", rows);
            field("columns", columns);
        }
    };

    struct AdIdConfig {
        std::vector<std::string> rewardedVideoAdIds;
        std::vector<RewardedVideoAdConfig> rewardedVideoAdConfigs;
        std::string interstitialAdId;
        std::string bannerId;
        std::vector<CustomAdIdConfig> customAdIds;

        // Returns the first entry with this label, or null when there is none. The pointer leads
        // into customAdIds, so it must not be kept across a Load, which may replace that vector.
        const CustomAdIdConfig* FindCustomAd(std::string_view label) const;

        void Fields(auto&& field) {
            field("rewardedVideoAdIds", rewardedVideoAdIds);
            field("rewardedVideoAdConfigs", rewardedVideoAdConfigs);
            field("interstitialAdId", interstitialAdId);
            field("bannerId", bannerId);
            field("customAdIds", customAdIds);
        }
    };

    struct GravityEngineConfig {
        std::string accessToken;
        bool autoTrack = false;
        bool debug = false;

        void Fields(auto&& field) {
            field("accessToken", accessToken);
            field("autoTrack", autoTrack);
            field("debug", debug);
        }
    };

    // Only ever authored.
    std::string projectGroup;
    bool isUsingHuoSDK = false;
    std::string huosdkappid;
    HuoSDKChannel SDKChannel = HuoSDKChannel::None;

    // Replaced by the remote document.
    std::string appId;
    std::string appName;
    std::string fallbackAppVersion;
    std::string reviewAppVersion;
    AdIdConfig adIdConfig;
    bool isUnderReview = false;
    bool forceLogin = false;
    bool disableDebuggingFeatures = false;
    float bannerAdDelay = 0;
    float customAdDelay = 0;
    int logLevel = 0;  ///< Analytics records below it are dropped.
    float trackRate = 1;
    bool enableClientTracking = true;
    std::string corpId;
    std::string customerServiceUrl;
    bool forceTrueShare = false;
    float pullBackDelay = 40;
    GravityEngineConfig gravity;

    // The same, unless the document gives null.
    std::vector<std::string> shareTemplateIds;
    std::vector<std::string> shareTitles;
    std::vector<std::string> shareImageUrls;
    std::vector<CustomData> customData;

    // The one object that Load updates in place. Callers share it by reference, so a later read
    // through the same reference sees the remote values.
    static RemoteConfig& Instance();
    static RemoteConfig Authored();  ///< As the app ships it, before any document has been applied.

    /// Asks the group's first host, then its second. When neither gives a sound document the authored values stay.
    Routine<> Load();
    // The same routine under a second name; it adds no waiting or error handling of its own.
    Routine<> LoadAsync() { return Load(); }

    /// Takes over all that is not only ever authored.
    void Copy(RemoteConfig source);

    // Worked out from projectGroup on every call. A group that is neither a known name nor a known
    // number makes this and CdnUrl throw std::invalid_argument.
    std::string LogStoreUrl() const;
    // The address of this app's document on the group's CdnDomains host. It uses the current
    // appId, so it can change once a remote document has been applied.
    std::string CdnUrl() const;

    /// The custom values of the remote document; there are none until one has been applied.
    bool HasCustomData(const std::string& key) const { return _customDataMap.contains(key); }
    std::string GetCustomString(const std::string& key, const std::string& defaultVal) const;
    int GetCustomInt(const std::string& key, int defaultVal) const;
    std::int64_t GetCustomLong(const std::string& key, std::int64_t defaultVal) const;
    float GetCustomFloat(const std::string& key, float defaultVal) const;
    bool GetCustomBool(const std::string& key, bool defaultVal) const;

    // The list that both the authored file and the remote document are read through; a setting
    // left out of it can be set by neither. The first four names are here for the authored file's
    // sake: a remote document may carry them too, but Copy puts the present values back. The
    // custom map is absent because Apply derives it from customData.
    void Fields(auto&& field) {
        field("projectGroup", projectGroup);
        field("isUsingHuoSDK", isUsingHuoSDK);
        field("huosdkappid", huosdkappid);
        field("SDKChannel", SDKChannel);
        field("appId", appId);
        field("appName", appName);
        field("fallbackAppVersion", fallbackAppVersion);
        field("reviewAppVersion", reviewAppVersion);
        field("adIdConfig", adIdConfig);
        field("isUnderReview", isUnderReview);
        field("forceLogin", forceLogin);
        field("disableDebuggingFeatures", disableDebuggingFeatures);
        field("bannerAdDelay", bannerAdDelay);
        field("customAdDelay", customAdDelay);
        field("logLevel", logLevel);
        field("trackRate", trackRate);
        field("enableClientTracking", enableClientTracking);
        field("corpId", corpId);
        field("customerServiceUrl", customerServiceUrl);
        field("forceTrueShare", forceTrueShare);
        field("pullBackDelay", pullBackDelay);
        field("gravity", gravity);
        field("shareTemplateIds", shareTemplateIds);
        field("shareTitles", shareTitles);
        field("shareImageUrls", shareImageUrls);
        field("customData", customData);
    }

private:
    // Gives false when the response has a Failure, such as a network error, an error status or an
    // empty body, and that sends Load on to the next host.
    Routine<bool> LoadFrom(std::string host);
    void Apply(const std::string& document);

    // An index over customData for lookup by key. Only Apply fills it, so custom values in the
    // authored file sit in customData but are not found by the getters.
    std::map<std::string, std::string> _customDataMap;
};

}  // namespace tolltown::Harrowmere
