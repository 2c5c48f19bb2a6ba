// levels import: makes a challenge level from a tile sheet.

#include <CLI/CLI.hpp>

#include "challenges/authoring/read_google_sheet.h"
#include "levels/challenges/importers.h"
#include "levels/challenges/level_writer.h"
#include "levels/subcommands.h"

namespace tolltown {
namespace {

// Turns the rows of a tile sheet into a level file. The rows come from a local text file or from
// the spreadsheet service, and both sources give the same SheetRows, so the importers need not
// know which was used. The added moves go to the importer along with the rows.
constexpr auto KeyVariable = ReadGoogleSheet::KeyVariable;

struct ImportOptions {
    std::string Mode;
    std::string Output;
    std::string File;
    ReadGoogleSheet Reader;
    int AddedMoves = 3;
};

// A file wins over the service, whose settings are then not looked at. Otherwise the sheet's ID is
// checked before the service and the key, so a command with no source at all is told about its
// options first.
SheetRows FetchRows(ImportOptions& options) {
    if (!options.File.empty()) return TileSheet::RowsOf(ReadTextFile(options.File));
    const char* key = std::getenv(KeyVariable);
    if (options.Reader.SheetID.empty()) throw std::runtime_error("give --file, or --sheet-id and --sheet-name");
    // The null test must come before the key is assigned, since a string cannot be made from a
    // null pointer.
    if (options.Reader.Service.empty() || !key)
        throw std::runtime_error(fmt::format("the spreadsheet service needs --service and {}", KeyVariable));
    options.Reader.API_Key = key;
    options.Reader.ReadSheetNow();
    return options.Reader.Rows;
}

void Import(ImportOptions& options) {
    const SheetRows rows = FetchRows(options);
    if (options.Mode == "parking")
        return WriteTextFile(options.Output, LevelToText(ImportParkingLevel(rows, options.AddedMoves)));
    // The mode was checked at parsing, so what is not parking is escape, which needs its rows
    // parsed into a TileSheet first.
    WriteTextFile(options.Output, LevelToText(ImportEscapeLevel(TileSheet::Parse(rows), options.AddedMoves)));
}

}  // namespace

void AddImportCommand(CLI::App& levels) {
    const auto options = std::make_shared<ImportOptions>();
    CLI::App& command = *levels.add_subcommand("import", "Makes a challenge level from a tile sheet");
    command.add_option("MODE", options->Mode, "Which mode")->required()->check(CLI::IsMember({"escape", "parking"}));
    command.add_option("LEVEL", options->Output, "The level file to write")->required();
    CLI::Option* file = command.add_option("--file", options->File, "A sheet in a text file");
    CLI::Option* name = command.add_option("--sheet-name", options->Reader.SheetName, "Its page");
    command.add_option("--sheet-id", options->Reader.SheetID, "A sheet at the spreadsheet service")
        ->excludes(file)
        ->needs(name);
    // The environment variable counts only when the option is not given.
    command
        .add_option("--service", options->Reader.Service, fmt::format("That service; its key is in {}", KeyVariable))
        ->envname(ReadGoogleSheet::ServiceVariable);
    command.add_option("--added-moves", options->AddedMoves, "Beyond one for each car")
        ->check(CLI::Range(0, 99))
        ->capture_default_str();
    command.callback([options] { Import(*options); });
}

}  // namespace tolltown
