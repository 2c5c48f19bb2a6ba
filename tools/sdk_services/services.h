#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tolltown {

/// The publisher's web services on loopback: remote configuration, log tracking, share count, cloud storage, the notice
/// board, feedback, and the demo's test endpoints. It serves on threads of its own for as long as it lives.
class SdkServices {
public:
    struct Received {
        std::string Method;
        std::string Target;  ///< Path and query, as they were sent.
        std::string Body;    ///< Unpacked.
        bool WasGzipped = false;
    };

    /// Port 0 takes a free one. `onRequest` is called for one request at a time, before it is answered.
    SdkServices(const std::filesystem::path& dataFolder, int port, std::function<void(const Received&)> onRequest);
    ~SdkServices();

    const std::string& Address() const;

private:
    class Server;
    std::unique_ptr<Server> _server;
};

}  // namespace tolltown
