/*
 * Fetches a sheet over the web and turns the JSON answer into rows of text. ReadSheet checks for a
 * failed request and then for the HTTP status before it parses the body, and stores rows only once
 * RowsIn has returned, so an exception leaves the old ones in place.
 */
#include "levels/challenges/sheet_reader.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"

namespace tolltown {
namespace {

SheetRows RowsIn(const std::string& body) {
    const std::optional<Json> answer = ParseJson(body);
    if (!answer || !answer->is_object()) throw std::runtime_error("ERROR: the answer is not a sheet");
    SheetRows rows;
    // An answer without "values" reads as no rows, and ends in the SheetError below.
    for (const Json& row : answer->value("values", Json::array())) {
        rows.emplace_back();
        // Numbers and other values that are not strings become text here, so readers of the rows
        // handle text alone.
        for (const Json& cell : row) rows.back().push_back(cell.is_string() ? cell.get<std::string>() : ToText(cell));
    }
    if (rows.empty()) throw SheetError({0, 0}, "the sheet is empty");
    return rows;
}

}  // namespace

void ReadGoogleSheet::ReadSheet() {
    WebRequest request("GET", fmt::format("{}/v4/spreadsheets/{}/values/{}?alt=json&key={}", Service,
                                          EscapeForUrl(SheetID), EscapeForUrl(SheetName), EscapeForUrl(API_Key)));
    while (!request.IsDone()) WebRequest::Settle(1);
    const WebRequest::Answer& answer = request.Result();
    if (!answer.Failure.empty()) throw std::runtime_error("ERROR: " + answer.Failure);
    if (answer.Status / 100 != 2) throw std::runtime_error(fmt::format("ERROR: HTTP {}", answer.Status));

    Rows = RowsIn(answer.Body);
    std::vector<std::string> cells;
    for (const auto& row : Rows) cells.insert(cells.end(), row.begin(), row.end());
    SheetData = fmt::format("{}", fmt::join(cells, "/"));
    Log::Info("{}  {}", Rows.size(), Rows.front().size());
}

}  // namespace tolltown
