/*
 * Opens the level editors on copies of shipped levels, or on a new one, and checks what they
 * write, when they draw and what a click selects. The file tests compare whole texts, so a change
 * of layout fails as surely as a change of content. The drawing test counts frames in an offscreen
 * window, and the selection test builds its own small scene.
 */
#include "challenges/authoring/selection_base_helper.h"
#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"
#include "engine/platform/demand_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/mesh_builder.h"
#include "levels/challenges/level_writer.h"
#include "levels/edit/editor_window.h"
#include "levels/edit/level_asset.h"
#include "levels/edit/selection.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

class LevelEditorsTest : public EngineTest {
protected:
    /// Opens the editor of that kind on a level of the shipped folder, saves it at once, and gives the file back.
    std::string OpenAndSave(const std::string& kind, const LevelFolder& folder, bool epic, int number) {
        // The editor works on a copy in the test's own folder, so the shipped level is never
        // written to.
        const std::filesystem::path assets = Folder.Path() / "assets";
        const std::filesystem::path file = assets / folder.FileOf(number);
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(Content::Folder() / folder.FileOf(number), file,
                                   std::filesystem::copy_options::overwrite_existing);
        // The result is used unchecked, so the kind must be one that EditorKinds lists.
        const EditorEntry& entry = *std::ranges::find(EditorKinds(), kind, &EditorEntry::Kind);
        // The request names the list and the number, such as "epic:3".
        const EditorRequest request{fmt::format("{}:{}", epic ? "epic" : "hard", number), assets};
        Launch([&](Object& root) { BuildEditorWindow(root, entry, request); });
        Step(2);
        WriteTextFile(file, "");  // So that a save that writes nothing shows.
        EditorWindow::Instance->Save();
        return ReadTextFile(file);
    }
};

TEST_F(LevelEditorsTest, EveryShippedLevelIsLoadedAndSavedAsItWas) {
    const std::tuple<std::string, LevelFolder, LevelFolder> kinds[] = {
        {"escape", TE_HardLevels, TE_EpicLevels},
        {"parking", PJ_HardLevels, PJ_EpicLevels},
    };
    for (const auto& [kind, hard, epic] : kinds) {
        for (const auto& [folder, isEpic] : {std::pair{hard, false}, {epic, true}}) {
            // Level files are numbered from 1, so the count itself is the last number.
            for (int number = 1; number <= folder.Count(); ++number) {
                const std::string shipped = ReadTextFile(Content::Folder() / folder.FileOf(number));
                EXPECT_EQ(OpenAndSave(kind, folder, isEpic, number), shipped) << folder.FileOf(number);
            }
        }
    }
}

}  // namespace
}  // namespace tolltown

namespace tolltown {
namespace {

/// Runs a call at each of the app's steps, by their count from 1.
class EachStep : public Component {
public:
    std::function<void(int)> Call;
    // Call must be set before the first step, since calling an empty std::function throws.
    void Update() override { Call(++_steps); }

private:
    int _steps = 0;
};

TEST_F(LevelEditorsTest, AWindowLeftAloneDrawsNoFrameUntilSomethingChanges) {
    std::filesystem::create_directories(Folder.Path() / "assets");
    const EditorEntry& entry = *std::ranges::find(EditorKinds(), "escape", &EditorEntry::Kind);
    Launch([&](Object& root) { BuildEditorWindow(root, entry, {"new", Folder.Path() / "assets"}); });
    Window window("test", Options.Size, Window::Kind::Offscreen);
    constexpr int Rest = 12;  // Steps of an idle window, each a wait for input.
    std::vector<int> drawn;   // At the end of each rest.
    // The count is noted before anything is changed, so each change shows in the next entry: the
    // log line of step 24 in drawn[2], the question of step 48 in drawn[4]. The quit at step 72
    // leaves six entries.
    Spawn([&](Object&) {}).Add<EachStep>().Call = [&](int step) {
        if (step % Rest != 0) return;
        drawn.push_back(window.FramesDrawn());
        if (step == Rest * 2) Log::Info("a tool's word");            // The status line changes.
        if (step == Rest * 4) EditorWindow::Instance->AskToClose();  // A new level is not saved: it asks.
        if (step == Rest * 6) Device::RequestQuit();
    };
    // Returns only when the app quits, which the component above asks for.
    window.Run(*Running, Window::Pacing::OnDemand);

    ASSERT_EQ(drawn.size(), 6);
    EXPECT_GE(drawn[0], DemandPacer::SettleFrames) << "the first frames show the window";
    EXPECT_EQ(drawn[1], drawn[0]) << "left alone";
    EXPECT_EQ(drawn[2], drawn[1] + DemandPacer::SettleFrames) << "the new status line is drawn";
    EXPECT_EQ(drawn[3], drawn[2]);
    // The question is animated, so the number of frames is not fixed as it is for the status line.
    EXPECT_GT(drawn[4], drawn[3]) << "the close question pops in";
    EXPECT_EQ(drawn[5], drawn[4]) << "and then waits";
    EXPECT_TRUE(EditorWindow::Instance->CloseQuestion->IsActiveInScene());
}

TEST(LevelAssetTest, ANewLevelsUnlockFigureGoesOnAsItsListDoes) {
    // Where figures repeat, three of a kind make a full group: 13, 13, 13, 14, 14 has room for
    // another 14, while 13, 13, 14, 14, 14 moves on to 15. Where they climb evenly the step is
    // kept, so 3, 5 gives 7.
    const std::pair<std::vector<int>, int> lists[] = {
        {{}, 0},
        {{5}, 5},
        {{3, 5}, 7},
        {{4, 4, 4, 5}, 5},
        {{12, 13, 13, 13, 14}, 14},
        {{13, 13, 13, 14, 14}, 14},
        {{13, 13, 14, 14, 14}, 15},
        {{3, 6, 9, 12, 15}, 18},
        {{2, 2, 9, 9}, 9},  // Never below the last figure.
    };
    for (const auto& [figures, next] : lists)
        EXPECT_EQ(NextUnlockFigure(figures), next) << fmt::format("{}", fmt::join(figures, ", "));
}

TEST(LevelAssetTest, ChallengeSettingsAreWrittenInTheirShippedLayout) {
    const std::string shipped = ReadTextFile(Content::Folder() / "challenges.json");
    EXPECT_EQ(SettingsToText(*ParseJson(shipped)), shipped);
    // A list of plain values stays on one line, a list that holds an object is spread over
    // several, and empty ones stay closed. The text ends with a line break.
    const Json nested = Json::parse(R"({"a": [], "b": {}, "c": [{"d": [1, "e"]}, 2.5], "f": true})");
    EXPECT_EQ(SettingsToText(nested),
              "{\n  \"a\": [],\n  \"b\": {},\n  \"c\": [\n    {\n      \"d\": [1, \"e\"]\n    },\n    2.5\n  ],\n"
              "  \"f\": true\n}\n");
}

TEST_F(EngineTest, AClickSelectsWhatItsRayMeetsAndNotWhatIsMerelyAroundIt) {
    Object& scene = Spawn([](Object&) {});
    auto& selection = scene.Add<Selection>();
    selection.Scene = scene;
    Object& eye = Spawn([](Object&) {});
    eye.Add<Camera>();
    // The camera looks straight down from a height of 30, so a point on the ground and its pixel
    // are easy to match.
    eye.SetPosition({0, 30, 0}).SetRotation(Euler(90, 0, 0));

    // A frame around an empty middle, as a ring road is around its car park.
    MeshBuilder frame;
    // The box around the whole ring also contains the origin and the piece at (3, 0, 3). A pick
    // that tested bounds alone would return the ring for both.
    for (const Vec3& side : {Vec3{0, 0, 8}, {0, 0, -8}}) frame.Box(side, {18, 1, 2}, Colors::White);
    for (const Vec3& side : {Vec3{8, 0, 0}, {-8, 0, 0}}) frame.Box(side, {2, 1, 18}, Colors::White);
    scene.AddChild("Ring").Add<MeshRenderer>(frame.Build());
    Object& piece = scene.AddChild("Piece", {3, 0, 3});
    // The mesh sits on the child, so the ray meets Model and the pick has to climb to the parent
    // that bears this helper.
    piece.Add<SelectionBaseHelper>();
    piece.AddChild("Model").Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(2), Colors::White).Build());
    // The scene is stepped once before the first pick, so that the new objects have come alive.
    Step();

    const auto pixelOf = [&](Vec3 point) { return Vec2(eye.Get<Camera>()->WorldToScreen(point)); };
    EXPECT_EQ(selection.PickAt(pixelOf({0, 0, 0})), nullptr) << "the middle of the frame is empty";
    EXPECT_EQ(selection.PickAt(pixelOf({8, 0, 0})), scene.Find("Ring"));
    EXPECT_EQ(selection.PickAt(pixelOf({3, 0, 3})), &piece) << "a part selects the piece that it belongs to";
}

}  // namespace
}  // namespace tolltown
