// The printer editor: the threads file read into its scene and written back.

#include "levels/edit/printer_editor.h"

#include <fstream>

#include "engine/storage/content.h"
#include "levels/edit/editor_window.h"
#include "printer/tools/printer_thread_data.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

class PrinterEditorTest : public EngineTest {
protected:
    PrinterEditorTest() {
        std::filesystem::create_directories(Folder.Path() / "printer");
        std::filesystem::copy_file(Content::Folder() / ThreadsFile, Folder.Path() / ThreadsFile);
        const EditorEntry& printer = *std::ranges::find(EditorKinds(), "printer", &EditorEntry::Kind);
        Launch([this, printer](Object& root) { BuildEditorWindow(root, printer, {"1", Folder.Path()}); });
        Step();
    }

    static std::string Text(const std::filesystem::path& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    EditorKind& Editor() const { return EditorWindow::Instance->Kind(); }
};

TEST_F(PrinterEditorTest, ALoadedModelIsSavedAsItWasAndAPieceWithoutLinesIsRefused) {
    EXPECT_EQ(Editor().Title(), "打印机 · 泡泡车");
    const std::string shipped = Text(Folder.Path() / ThreadsFile);
    Editor().Save();
    EXPECT_EQ(Text(Folder.Path() / ThreadsFile), shipped);

    Object& nose = *Scene::Root().Find("Scene/PrintArea/Pieces/Nose");
    nose.Walk([](Object& object) {
        if (auto* line = object.Get<PrinterThreadData>()) line->DeleteSmallLength(Infinity);
    });
    Step();
    EXPECT_THROW(Editor().Save(), std::runtime_error);
    EXPECT_EQ(Text(Folder.Path() / ThreadsFile), shipped) << "nothing written";
}

TEST_F(PrinterEditorTest, AnUnknownModelIsRefusedWithTheModelsToChooseFrom) {
    const EditorEntry& printer = *std::ranges::find(EditorKinds(), "printer", &EditorEntry::Kind);
    for (const char* asset : {"99", "-1", "卡车"}) {
        try {
            printer.Make({asset, Folder.Path()});
            ADD_FAILURE() << asset;
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("0 出租车")) << asset;
        }
    }
}

}  // namespace
}  // namespace tolltown
