// The subcommands of `levels`. Each adds itself, with its options and its callback, and fails by throwing.
#pragma once

namespace CLI {
class App;
}

namespace tolltown {

void AddCheckCommand(CLI::App& levels);
void AddEditCommand(CLI::App& levels);
void AddPrinterCommand(CLI::App& levels);
void AddGenerateCommand(CLI::App& levels);
void AddImportCommand(CLI::App& levels);
void AddMovesCommand(CLI::App& levels);
void AddShowCommand(CLI::App& levels);

}  // namespace tolltown
