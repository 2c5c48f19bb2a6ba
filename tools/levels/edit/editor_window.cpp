/*
 * Runs the authoring window around one EditorKind: it saves the asset, keeps its undo history and
 * asks before unsaved work is closed. The history is a list of text snapshots with _at as the
 * current one, and _onFile is the text last known to be saved; comparing the two gives the saved
 * state. Edits only set a flag, and LateUpdate takes the snapshot at the end of the frame.
 * BuildEditorWindow creates the scene, the bars and the columns, and then connects their events to
 * the window's methods.
 */
#include "levels/edit/editor_window.h"

#include "art/kit.h"
#include "engine/platform/device.h"
#include "engine/ui/modal.h"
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

// Builds a titled side column with a scrolling list below its heading. Pass `heading` when the
// title has to change later, as the inspector's does; the scene tree passes null and keeps a fixed
// one.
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

// A refused save throws before _onFile and the history are touched, so both still describe the
// last good state. The reason goes to the log, whose last line LateUpdate copies to the status
// line.
void EditorWindow::Attempt(const std::function<void()>& saving) {
    try {
        saving();
        _onFile = _kind->Snapshot();
        Remember();
        // This has to follow Remember(), which shows a kind without snapshots as unsaved even
        // right after a save.
        ShowSaved(true);
        Tree->AcceptScene();
    } catch (const std::runtime_error& refusal) {
        Log::Warning("未保存：{}", refusal.what());
        ShowSaved(false);
    }
}

// Adds the scene's present state to the history if it differs from the current entry. A change
// that leads back to the text on file shows as saved again.
void EditorWindow::Remember() {
    _changed = false;
    const std::string now = _kind->Snapshot();
    if (now.empty()) return ShowSaved(false);
    if (_history.empty() || now != _history[_at]) {
        // With four snapshots and _at at 1, the last two are cut, the new one becomes the third,
        // and _at moves to 2.
        _history.resize(_history.empty() ? 0 : _at + 1);  // What was undone cannot be redone after a new change.
        _history.push_back(now);
        _at = _history.size() - 1;
    }
    ShowSaved(_onFile == now);
}

namespace {

std::string WithScratch(std::string said, const std::string& scratch) {
    return scratch.empty() ? said : said + "; " + scratch;
}

}  // namespace

void EditorWindow::Undo() {
    if (_history.empty() || _at == 0)
        return Log::Info("{}", WithScratch("Ctrl+Z: nothing to undo", _kind->ScratchNote(false)));
    const std::string scratch = _kind->ScratchNote(true);  // As it was before the scene went back.
    // Restore has to bring back the very text of the snapshot. If it also marks the scene as
    // changed, Remember() then finds no difference and the entries for redo survive.
    _kind->Restore(_history[--_at]);
    // From the newest of three snapshots, _at drops from 2 to 1, and the message says 1 more to
    // undo and 1 to redo.
    Log::Info("{}",
              WithScratch(fmt::format("Ctrl+Z: undone; {} more to undo, {} to redo", _at, _history.size() - 1 - _at),
                          scratch));
    ShowSaved(_onFile == _history[_at]);
}

void EditorWindow::Redo() {
    if (_history.empty() || _at + 1 >= _history.size())
        return Log::Info("{}", WithScratch("Ctrl+Y: nothing to redo", _kind->ScratchNote(false)));
    const std::string scratch = _kind->ScratchNote(true);
    // The step forward is possible only until the next real change, as Remember() cuts off what
    // lies after _at.
    _kind->Restore(_history[++_at]);
    Log::Info("{}", WithScratch(fmt::format("Ctrl+Y: redone; {} more to redo", _history.size() - 1 - _at), scratch));
    ShowSaved(_onFile == _history[_at]);
}

void EditorWindow::AskToClose() {
    if (TextField* typing = TextField::Editing()) typing->EndEditing();  // What was typed counts.
    if (_saved) return Device::RequestQuit();
    const Modal::Asked asked;  // By a key or by the close button, which is no press in the window: it comes at once.
    CloseQuestion->Show();
    Device::RequestRedraw();  // Also when the close button, which is no input to the window, asked.
}

void EditorWindow::SaveAndClose() {
    CloseQuestion->Hide();
    Save();
    // Save() does not throw when the kind refuses; _saved is what tells. The window then stays
    // open, with the work intact and the reason on the status line.
    if (_saved) Device::RequestQuit();
}

void EditorWindow::Discard() {
    Log::Info("closed without saving");
    Device::RequestQuit();
}

void EditorWindow::Stay() {
    CloseQuestion->Hide();
    Device::RequestRedraw();
}

void EditorWindow::OnEnable() {
    // The handler holds a bare `this`, so OnDisable has to clear it before the window goes away.
    Device::SetCloseHandler([this] { AskToClose(); });
}

void EditorWindow::OnDisable() {
    Device::SetCloseHandler(nullptr);
}

void EditorWindow::MarkChanged() {
    // However many marks a frame brings, they make one snapshot and so one step of undo.
    _changed = true;  // Seen at the end of the frame, once the change is whole.
}

void EditorWindow::Edited() {
    // What the kind rearranges here is part of the same undo step, since the snapshot is taken
    // later.
    _kind->AfterEdit();
    MarkChanged();
}

void EditorWindow::ShowSaved(bool saved) {
    _saved = saved;
    SavedState->Set(saved ? "已保存" : "未保存");
    SavedState->Paint = saved ? Theme::Green : Theme::Orange;
    Device::RequestRedraw();
}

void EditorWindow::LateUpdate() {
    // Runs once, even for a kind without snapshots, whose single entry is an empty text. The first
    // entry is the state that Undo cannot go behind, and it counts as the text on file only when
    // the asset was loaded rather than new.
    if (_history.empty()) {
        _history = {_kind->Snapshot()};
        if (_saved && !_history[0].empty()) _onFile = _history[0];
    }
    if (_changed) Remember();
    // What changes here without input, such as a tool's word on the status line, is drawn when it changes.
    if (Status->Get() != Log::LastLine()) {
        Status->Set(Log::LastLine());
        Device::RequestRedraw();
    }
    if (Title->Get() != _kind->Title()) {
        Title->Set(_kind->Title());
        Device::RequestRedraw();
    }
}

void BuildEditorWindow(Object& root, const EditorEntry& entry, const EditorRequest& request) {
    Object& managers = root.AddChild("Editor");
    auto& window = managers.Add<EditorWindow>();
    auto& selection = managers.Add<Selection>();
    // The kind has to be set before anything below calls window.Kind(). The entry needs a maker:
    // calling an empty std::function throws std::bad_function_call.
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
    // Needs the SavedState label from just above. A new asset starts as unsaved, any other as
    // saved.
    window.ShowSaved(request.Asset != "new");

    Object& status = Kit::Box(canvas, "StatusLine", BottomBand(StatusHeight), Bar, 0).Owner();
    status.Get<Image>()->CatchesPointer = true;
    window.Status = Kit::Label(status, "Status", Fill(20, 0, 20, 0), "",
                               {.Size = 17, .Tint = Theme::White, .Align = Text::Align::Left});

    // The columns stretch with the canvas, less these two insets of 64 and 48. On a canvas 960
    // units high they are 848 high, with their centre 8 below the middle because the top bar is
    // the taller one.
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
    // Asked for after BuildScene, so a kind can rely on its scene being there.
    inspector.Panels = window.Kind().Panels();
    inspector.Items = details.Items;
    inspector.Scroller = details.Scroller;
    inspector.Heading = heading;

    // Asked when the window is closed with changes that are not saved.
    Kit::PopupView question = Kit::Popup(canvas, "CloseQuestion", {.Title = "关闭编辑器", .Size = {520, 300}});
    question.Root.Get<Modal>()->Queues = false;  // The close button is not a click on the window, but is asked for.
    // Closing the popup itself means the same as its cancel button: nothing is saved and the
    // window stays.
    question.OnClose(window, &EditorWindow::Stay);
    Kit::Label(question.Root, "Message", TopBand(80, 70, 24), "有未保存的更改。关闭前要保存吗？",
               {.Size = Theme::BodyText});
    // The buttons are 150 wide and 165 apart, which leaves gaps of 15 and fills 480 of the popup's
    // 520.
    const auto choice = [&](const char* name, float x, Kit::ButtonStyle style, void (EditorWindow::*action)()) {
        Kit::PushButton(question.Root, name, At(Anchor::Bottom, {x, 60}, {150, Kit::FingerHeight}), style)
            .OnClick(window, action);
    };
    choice("CloseSave", -165, {"💾", "保存", Theme::Green}, &EditorWindow::SaveAndClose);
    choice("CloseDiscard", 0, {"🗑️", "不保存", Theme::Red}, &EditorWindow::Discard);
    choice("CloseStay", 165, {"↩️", "取消", Theme::Blue}, &EditorWindow::Stay);
    window.CloseQuestion = question.Root;

    // Changes from the tree are only marked, while those from the inspector go through Edited,
    // which lets the kind run AfterEdit first.
    sceneTree.SceneChanged.Subscribe(window, &EditorWindow::MarkChanged);
    inspector.Edited.Subscribe(window, &EditorWindow::Edited);
    selection.SaveRequested.Subscribe(window, &EditorWindow::Save);
    selection.CloseRequested.Subscribe(window, &EditorWindow::AskToClose);
    selection.UndoRequested.Subscribe(window, &EditorWindow::Undo);
    selection.RedoRequested.Subscribe(window, &EditorWindow::Redo);
    // Both callbacks hold a reference to the kind that the window has now, so it must not be
    // replaced while the selection can still call them.
    selection.Keeps = [&kind = window.Kind()](const Object& object) { return kind.Keeps(object); };
    selection.TakesClick = [&kind = window.Kind()](Vec2 pixel) { return kind.TakesClick(pixel); };
}

}  // namespace tolltown
