#pragma once

#include <string_view>

namespace tolltown {

/// The publisher's analytics records.
struct Analytics {
    static void LogGameStart() {}
    static void LogUserGuide(std::string_view /*label*/, int /*step*/) {}
    static void LogAnythingLevel(std::string_view /*label*/, int /*level*/) {}
};

}  // namespace tolltown
