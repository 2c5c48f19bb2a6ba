#pragma once

#include <string>

namespace tolltown {

/// The two largest units of a time span: "1d 2h", "5h 30m", "45m 10s" or "8s".
std::string CountdownText(double seconds);

}  // namespace tolltown
