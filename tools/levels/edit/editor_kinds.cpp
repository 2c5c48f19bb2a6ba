/*
 * Lists the kinds of asset that can be edited, each with its command word, help text and maker.
 */
#include "levels/edit/editor_kind.h"
#include "levels/edit/escape_editor.h"
#include "levels/edit/parking_editor.h"
#include "levels/edit/printer_editor.h"

namespace tolltown {

const std::vector<EditorEntry>& EditorKinds() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<EditorEntry> kinds{
        {"escape", "a traffic-escape level: hard:N, epic:N or new", MakeEscapeEditor},
        {"parking", "a parking-jam level: hard:N, epic:N or new", MakeParkingEditor},
        {"printer", "the thread lines of a printer model: its index or name", MakePrinterEditor},
    };
    return kinds;
}

}  // namespace tolltown
