#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The printer mode.
class MainPrinterManager : public Manager<MainPrinterManager> {
public:
    bool AB_CarPrinterActive = false;
    bool PrinterActive = false;

    void Init() {}
    void CheckPrinterOffered() {}
};

}  // namespace tolltown
