// Reads the cells of one sheet from the spreadsheet web service, for designers who keep level layouts there.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tolltown {

using SheetRows = std::vector<std::vector<std::string>>;

class ReadGoogleSheet : public Component {
public:
    /// Where the tools find the service and its key. The key is never an option: a command line is there for all to
    /// see.
    static constexpr const char* ServiceVariable = "TOLLTOWN_SHEETS_URL";
    static constexpr const char* KeyVariable = "TOLLTOWN_SHEETS_KEY";

    std::string Service;  ///< The service's base address.
    std::string API_Key;  ///< Never appears in a message.
    std::string SheetID;
    std::string SheetName;

    SheetRows Rows;
    std::string SheetData;  ///< All cells, row by row, joined by "/".

    /// Starts the reading as a routine. A failure is logged as "ERROR: …", and leaves Rows and SheetData as they were.
    void ReadSheet();

    /// Waits for the answer, for a program without a frame loop. Throws std::runtime_error ("ERROR: …") on a failure.
    void ReadSheetNow();

private:
    std::string Address() const;
    void Take(int status, const std::string& failure, const std::string& body);  // Throws on a failure.
    Routine<> Read();
};

}  // namespace tolltown
