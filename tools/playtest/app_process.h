#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "engine/core/json.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"

namespace tolltown {

/// One run of the app, in a child process that obeys lines. A restart is therefore a real one: nothing but the save
/// comes along, not even a static. Methods throw LineFailure.
class AppProcess {
public:
    AppProcess(const LaunchOptions& options, const Template& scene);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    void Obey(const std::string& line);

    /// Quits normally, and returns the options under which the next run takes over: the clock and the network.
    LaunchOptions Quit();

private:
    void AwaitExit();

    LaunchOptions _options;
    pid_t _child = 0;
    int _socket = -1;
};

}  // namespace tolltown
