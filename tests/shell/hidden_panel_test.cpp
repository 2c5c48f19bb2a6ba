/*
 * Runs the settings tools of the real game scene and checks what is left in Prefs after a paste, a
 * reload or a reset. Pasted JSON goes through the clipboard into SaveSettingsSystem, which writes
 * slider values to Prefs and car limits to the cities. ReloadScene clears stored progress but
 * carries the limits and saved sets over, while its reset leaves nothing at all. A component that
 * writes during shutdown is planted in the scene, so clearing too early shows up as a leftover
 * key.
 */
#include "engine/audio/audio.h"
#include "engine/storage/prefs.h"
#include "scenes/game_scene.h"
#include "shell/reload_scene.h"
#include "shell/tuning/save_settings_system.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

constexpr auto Multiplier = "CarAddFirstMultiplier";  // From 1 to 3.

/// Stands for the managers that save as they go down.
class LastWords : public Component {
public:
    // Quitting and destruction write different numbers, so a leftover value tells which of the two
    // ran after the clearing.
    void OnAppQuit() override { Prefs::SetInt("Progress", 2); }
    void OnDestroy() override { Prefs::SetInt("Progress", 3); }
};

/// The panel's tools in the real scene, over two cities of which the second's id is not its position.
class HiddenPanelTest : public EngineTest {
protected:
    HiddenPanelTest() {
        Launch(BuildGameScene);
        Sets = Scene::Root().GetInChildren<SaveSettingsSystem>();
        Reloader = Scene::Root().GetInChildren<ReloadScene>();
        // Both tools get the same two cities. The second stands at position 1 but has the id 3, so
        // a key built from the position instead of the id is found out.
        Sets->BigMapCities = Reloader->BigMapCities = {AddCity(""), AddCity("3")};
        Scene::Root().Add<LastWords>();
        Prefs::SetInt("Progress", 1);
    }

    static CityData& AddCity(std::string id) {
        Object& object = Scene::Root().AddChild("City");
        object.Hide();
        auto& city = object.Add<CityData>();
        city.CityID = std::move(id);
        city.DefaultMaxCarCountString = "1,5";
        city.MaxCarCountByDrawLevel = {5};
        return city;
    }

    // Wraps the items in the list that the loader expects and returns whether the whole paste was
    // accepted.
    bool Paste(const std::string& items) {
        Device::SetClipboard(R"({"SaveSettingsStructDatas":[)" + items + "]}");
        return Sets->LoadClipboardSettings();
    }

    Ref<SaveSettingsSystem> Sets;
    Ref<ReloadScene> Reloader;
};

TEST_F(HiddenPanelTest, APastedSetIsClampedAndItsMalformedTablesAreRefused) {
    // Table entries go to the cities in order. The first, 1,x, is malformed, so city 0 keeps 1,5;
    // the second gives city 1 a limit of 8 for level 1; the third has no city left. The unknown
    // name is passed over and the paste still succeeds.
    EXPECT_TRUE(Paste(R"({"PrefabName":"CarAddFirstMultiplier","Value":9}, {"PrefabName":"Unknown","Value":1},
                         {"PrefabName":"MaxCarCountByDrawLevel;1,x"}, {"PrefabName":"MaxCarCountByDrawLevel;1,8"},
                         {"PrefabName":"MaxCarCountByDrawLevel;1,9"})"));
    // The pasted 9 lies above the range of 1 to 3 and is held at 3.
    EXPECT_EQ(Prefs::GetFloat(Multiplier), 3);
    EXPECT_EQ(Sets->BigMapCities[0]->GetMaxCarCountPrefs(), "1,5");
    EXPECT_EQ(Sets->BigMapCities[1]->MaxCarCountByDrawLevel[0], 8);
}

TEST_F(HiddenPanelTest, ABadClipboardChangesNothing) {
    const auto before = Prefs::All();
    const std::string good = R"({"PrefabName":"CarAddFirstMultiplier","Value":2},)";
    // Each bad item follows a good one, which must not be applied either: the paste is all or
    // nothing. The empty string leaves a trailing comma, and 1e300 is a valid JSON number but too
    // large for a float.
    for (const char* bad : {"", "7", R"({"PrefabName":3})", R"({"Value":"2"})", R"({"Value":1e300})"}) {
        EXPECT_FALSE(Paste(good + bad)) << bad;
        EXPECT_FALSE(SecretSettings::Instance->PasteListAsJSON());
    }
    // Nothing was saved in slot 4, so loading it has to fail without touching Prefs.
    EXPECT_FALSE(Sets->LoadSettings(4));
    EXPECT_EQ(Prefs::All(), before);
}

TEST_F(HiddenPanelTest, DefaultsTravelApartFromMovedValuesAndAreNotStored) {
    const float authored = Tuning::Value(Multiplier);
    SecretSettings::Instance->Find(Multiplier)->mySlider->SetValue(2.75f);
    SecretSettings::Instance->CopyListAsJSON();
    EXPECT_TRUE(SecretSettings::Instance->PasteListAsJSON());
    // After the round trip the moved 2.75 is in Prefs alone. Tuning::Value still gives what it
    // gave before the slider moved, so a pasted list does not turn a moved value into a default.
    EXPECT_EQ(Tuning::Value(Multiplier), authored);
    EXPECT_EQ(Prefs::GetFloat(Multiplier), 2.75f);
}

TEST_F(HiddenPanelTest, AReloadKeepsEachCitysLimitsUnderItsOwnKey) {
    // This is the city with id 3, so its limits belong under 3MaxCarCountByDrawLevel, and a key
    // starting with its position, 1, must not appear.
    Sets->BigMapCities[1]->SetMaxCarCountPrefs("1,77");
    Sets->SaveSettings(7);
    const std::string slot = Prefs::GetString("SavedSettingsSet7");
    Reloader->Reload();
    Step();
    // The fixture stored 1 and LastWords stores 3 as the old scene goes down. Neither may survive,
    // so the clearing has to come after the destruction.
    EXPECT_FALSE(Prefs::Has("Progress"));
    EXPECT_EQ(Prefs::GetString("3MaxCarCountByDrawLevel"), "1,77");
    EXPECT_FALSE(Prefs::Has("1MaxCarCountByDrawLevel"));
    EXPECT_EQ(Prefs::GetString("SavedSettingsSet7"), slot);
}

TEST_F(HiddenPanelTest, NothingIsLeftAfterResetAndQuit) {
    Run(4);
    Reloader->ResetGameAndQuit();
    Step();
    EXPECT_TRUE(Device::IsQuitRequested());
    Launch();
    // Prefs are read after a fresh launch, so writes made while quitting or tearing down the old
    // scene would be seen too.
    EXPECT_THAT(Prefs::All(), testing::IsEmpty());
}

TEST_F(HiddenPanelTest, ReloadsLeaveNothingBehindAndPlayOneTrack) {
    std::vector<int> objects;
    for (int round = 0; round < 3; ++round) {
        // The component is looked up anew each round because a reload destroys the one that ran
        // it, along with the fixture's Reloader.
        Scene::Root().GetInChildren<ReloadScene>()->Reload();
        Run(4);
        objects.push_back(Scene::ObjectCount());
        EXPECT_EQ(std::ranges::count_if(AudioSource::Running(), &AudioSource::IsPlaying), 1);
    }
    // Rounds are compared with each other and not with a fixed number, so the scene may grow but
    // an object left behind by each reload raises the count.
    EXPECT_THAT(objects, testing::Each(objects.front()));
}

}  // namespace
}  // namespace tolltown
