/*
 * Formats current game values as texts for analytics events. Nothing is cached: each call reads
 * its value afresh from a manager or from the saved job, so the managers must exist by then. Each
 * text ends in a semicolon, so several can be joined without a separator.
 */
#include "printer/printer_event_manager.h"

#include "economy/upgrades/intersection_upgrade.h"
#include "printer/economy/head_upgrades.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"
#include "printer/print_job.h"
#include "shell/sdk_manager.h"

namespace tolltown::PrinterEventManager {

std::string GetMergePrinterAsEventParameter() {
    return fmt::format("MergePrinterLevel={};", MergePrinterHeadUpgrade::Instance->GetLevel());
}

std::string GetAddPrinterAsEventParameter() {
    return fmt::format("AddPrinterLevel={};", AddPrinterHead::Instance->GetLevel());
}

std::string GetPrinterSpeedAsEventParameter() {
    return fmt::format("PrinterSpeedLevel={};", SpeedPrinterHeadUpgrade::Instance->GetLevel());
}

std::string GetPrinterIncomeAsEventParameter() {
    return fmt::format("PrinterIncomeLevel={};", IncomPrinterHeadUpgrade::Instance->GetLevel());
}

std::string GetPrinterPercentageAsEventParameter() {
    return fmt::format("PrinterPercentage={};", PrinterManager::Instance->GetPercentage());
}

// The value counts half minutes, so five minutes on the printer screen add 10.
std::string GetPrinterFakeLevelAsEventParameter() {
    return fmt::format("PrinterFakeLevel={};", MainPrinterManager::Instance->GetSecretLevel());
}

// Models count from 0, and without a job the value is -1.
std::string GetSelecetedPrinterCarIndexAsEventParameter() {
    return fmt::format("SelectedPrinterCarIndex={};", PrintJob::Model());
}

std::string GetFakeLevelAsEventParameter() {
    return fmt::format("FakeLevel={};", SDKManager::Instance->GetLevel());
}

std::string GetRoadLevelAsEventParameter() {
    return fmt::format("RoadLevel={};", IntersectionUpgrade::Instance->GetBigMapIntersectionLevel());
}

}  // namespace tolltown::PrinterEventManager
