#include "levels/edit/editor_window.h"

#include "art/kit.h"
#include "levels/edit/scene_tree.h"
#include "levels/edit/selection.h"

namespace tolltown {
namespace {

// In canvas units; at 1280 by 800 a unit is 1.2 pixels.
constexpr float TopBarHeight = 56;
constexpr float StatusHeight = 40;
constexpr float TreeWidth = 312;       // 260 pixels.
constexpr float InspectorWidth = 408;  // 340 pixels.
constexpr float Margin = 8;
constexpr float HeadingHeight = 40;
constexpr Color Bar = Theme::Ink;
constexpr Color SceneBackground = Color::Hex(0xDDE6EE);

Kit::ListView AddColumn(Object& canvas, std::string name, const Frame& frame, std::string title, Ref<Text>* heading) {
    Object& column = Kit::Panel(canvas, std::move(name), frame);
    Text& label = Kit::Label(column, "Heading", TopBand(HeadingHeight, 8, 16), std::move(title),
                             {.Size = Theme::BodyText, .Align = Text::Align::Left});
    if (heading) *heading = label;
    return Kit::ScrollList(column, "List", Fill(10, 14, 10, HeadingHeight + 14), 4);
}

}  // namespace

void EditorWindow::Save() {
    Attempt([this] { _kind->Save(); });
}

void EditorWindow::Attempt(const std::function<void()>& saving) {
    try {
        saving();
        ShowSaved(true);
        Tree->AcceptScene();
    } catch (const std::runtime_error& refusal) {
        Log::Warning("未保存：{}", refusal.what());
        ShowSaved(false);
    }
}

void EditorWindow::MarkChanged() {
    ShowSaved(false);
}

void EditorWindow::ShowSaved(bool saved) {
    SavedState->Set(saved ? "已保存" : "未保存");
    SavedState->Paint = saved ? Theme::Green : Theme::Orange;
}

void EditorWindow::Update() {
    if (Status->Get() != Log::LastLine()) Status->Set(Log::LastLine());
    if (Title->Get() != _kind->Title()) Title->Set(_kind->Title());
}

void BuildEditorWindow(Object& root, const EditorEntry& entry, const EditorRequest& request) {
    Object& managers = root.AddChild("Editor");
    auto& window = managers.Add<EditorWindow>();
    auto& selection = managers.Add<Selection>();
    window.SetKind(entry.Make(request));

    Object& eye = root.AddChild("EditorCamera");
    eye.Tag = "MainCamera";
    eye.Add<Camera>().Background = SceneBackground;
    auto& view = eye.Add<EditorCamera>();
    selection.View = view;

    Object& scene = root.AddChild("Scene");
    selection.Scene = scene;
    window.Kind().BuildScene(scene, view);

    Object& canvas = Kit::ScreenCanvas(root, "EditorCanvas", 10);
    Object& top = Kit::Box(canvas, "TopBar", TopBand(TopBarHeight), Bar, 0).Owner();
    top.Get<Image>()->CatchesPointer = true;
    window.Title = Kit::Label(top, "Title", Fill(20, 0, 200, 0), window.Kind().Title(),
                              {.Size = Theme::LargeText, .Tint = Theme::White, .Align = Text::Align::Left});
    window.SavedState = Kit::Label(top, "SavedState", At(Anchor::Right, {-100, 0}, {180, TopBarHeight}), "",
                                   {.Size = Theme::BodyText, .Align = Text::Align::Right});
    window.ShowSaved(request.Asset != "new");

    Object& status = Kit::Box(canvas, "StatusLine", BottomBand(StatusHeight), Bar, 0).Owner();
    status.Get<Image>()->CatchesPointer = true;
    window.Status = Kit::Label(status, "Status", Fill(20, 0, 20, 0), "",
                               {.Size = 17, .Tint = Theme::White, .Align = Text::Align::Left});

    const float top_ = TopBarHeight + Margin, bottom = StatusHeight + Margin;
    Kit::ListView tree = AddColumn(canvas, "SceneTreeColumn",
                                   {Anchor::BottomLeft,
                                    Anchor::TopLeft,
                                    {Margin + TreeWidth / 2, (bottom - top_) / 2},
                                    {TreeWidth, -(top_ + bottom)}},
                                   "场景", nullptr);
    auto& sceneTree = tree.Root.Add<SceneTree>();
    sceneTree.Scene = scene;
    sceneTree.Items = tree.Items;
    sceneTree.Scroller = tree.Scroller;
    window.Tree = sceneTree;

    Ref<Text> heading;
    Kit::ListView details = AddColumn(canvas, "InspectorColumn",
                                      {Anchor::BottomRight,
                                       Anchor::TopRight,
                                       {-Margin - InspectorWidth / 2, (bottom - top_) / 2},
                                       {InspectorWidth, -(top_ + bottom)}},
                                      "未选中物体", &heading);
    auto& inspector = details.Root.Add<Inspector>();
    inspector.Panels = window.Kind().Panels();
    inspector.Items = details.Items;
    inspector.Heading = heading;

    sceneTree.SceneChanged.Subscribe(window, &EditorWindow::MarkChanged);
    inspector.Edited.Subscribe(window, &EditorWindow::MarkChanged);
    selection.SaveRequested.Subscribe(window, &EditorWindow::Save);
}

}  // namespace tolltown
