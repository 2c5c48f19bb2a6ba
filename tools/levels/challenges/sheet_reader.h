#pragma once

#include "levels/challenges/tile_sheet.h"

namespace tolltown {

/// Fetches the cells of one sheet from the spreadsheet service.
struct ReadGoogleSheet {
    std::string Service;  ///< Its base address.
    std::string API_Key;  ///< Never appears in a message.
    std::string SheetID;
    std::string SheetName;

    SheetRows Rows;
    std::string SheetData;  ///< All cells, joined by "/".

    /// Waits for the answer. On a failure it throws std::runtime_error, and Rows and SheetData stay as they were.
    void ReadSheet();
};

}  // namespace tolltown
