// Where an analytics back end would hear of the printer, and the "Name=value;" texts that would go with its events.
#pragma once

#include <string>
#include <string_view>

namespace tolltown::PrinterEventManager {

inline void RewardedWatched(std::string_view /*placement*/) {}
inline void PrinterCarAddPrinter() {}
inline void PrinterCarMergePrinter() {}
inline void PrinterCarPrinterSpeed() {}
inline void PrinterCarPrinterIncome() {}

std::string GetMergePrinterAsEventParameter();
std::string GetAddPrinterAsEventParameter();
std::string GetPrinterSpeedAsEventParameter();
std::string GetPrinterIncomeAsEventParameter();
std::string GetPrinterPercentageAsEventParameter();
std::string GetPrinterFakeLevelAsEventParameter();
std::string GetSelecetedPrinterCarIndexAsEventParameter();
std::string GetFakeLevelAsEventParameter();
std::string GetRoadLevelAsEventParameter();

}  // namespace tolltown::PrinterEventManager
