#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace tolltown {

/// Runs the sdk-services program that lies beside this one, for as long as it lives.
class LocalServices {
public:
    explicit LocalServices(const std::filesystem::path& dataFolder);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    const std::string& Address() const { return _address; }

private:
    pid_t _child = 0;
    std::string _address;
};

}  // namespace tolltown
