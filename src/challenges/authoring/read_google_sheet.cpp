/*
 * Fetches a sheet's values as JSON and keeps them as rows of text. The routine and the blocking
 * call share Address and Take, which checks the transport, then the status, then the body, and
 * throws at the first failure. The routine logs that failure, while the blocking call lets it
 * reach the caller.
 */
#include "challenges/authoring/read_google_sheet.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"

namespace tolltown {

namespace {

SheetRows RowsIn(const std::string& body) {
    const std::optional<Json> answer = ParseJson(body);
    if (!answer || !answer->is_object()) throw std::runtime_error("ERROR: the answer is not a sheet");
    SheetRows rows;
    // An answer without "values" counts as having no rows, and so ends in the error for an empty
    // sheet.
    for (const Json& row : answer->value("values", Json::array())) {
        rows.emplace_back();
        for (const Json& cell : row) rows.back().push_back(cell.is_string() ? cell.get<std::string>() : ToText(cell));
    }
    if (rows.empty()) throw std::runtime_error("ERROR: the sheet is empty");
    return rows;
}

}  // namespace

std::string ReadGoogleSheet::Address() const {
    return fmt::format("{}/v4/spreadsheets/{}/values/{}?alt=json&key={}", Service, EscapeForUrl(SheetID),
                       EscapeForUrl(SheetName), EscapeForUrl(API_Key));
}

void ReadGoogleSheet::Take(int status, const std::string& failure, const std::string& body) {
    if (!failure.empty()) throw std::runtime_error("ERROR: " + failure);
    // Whole-number division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
    // throws.
    if (status / 100 != 2) throw std::runtime_error(fmt::format("ERROR: HTTP {}", status));
    // RowsIn throws before the assignment, so a faulty answer leaves the earlier rows in place.
    Rows = RowsIn(body);
    std::vector<std::string> cells;
    for (const auto& row : Rows) cells.insert(cells.end(), row.begin(), row.end());
    SheetData = fmt::format("{}", fmt::join(cells, "/"));
    // The first row exists, because RowsIn refuses an empty sheet.
    Log::Info("{}  {}", Rows.size(), Rows.front().size());
}

void ReadGoogleSheet::ReadSheet() {
    StartRoutine(Read(), "ReadSheet");
}

Routine<> ReadGoogleSheet::Read() {
    WebRequest request("GET", Address());
    co_await Until([&request] { return request.IsDone(); });
    try {
        Take(request.Result().Status, request.Result().Failure, request.Result().Body);
    } catch (const std::runtime_error& failure) {
        Log::Warning("{}", failure.what());
    }
}

void ReadGoogleSheet::ReadSheetNow() {
    WebRequest request("GET", Address());
    while (!request.IsDone()) WebRequest::Settle(1);
    Take(request.Result().Status, request.Result().Failure, request.Result().Body);
}

}  // namespace tolltown
