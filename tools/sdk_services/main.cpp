// sdk-services: the publisher's web services on loopback. It names its address, then prints what it receives.

#include <csignal>

#include <CLI/CLI.hpp>

#include "engine/platform/command_line.h"
#include "sdk_services/services.h"

int main(int argc, char** argv) {
    using namespace tolltown;
    int port = 0;
    std::string folder;
    bool quiet = false;
    CLI::App command("Serves the publisher's web services on loopback, until it is interrupted.", "sdk-services");
    command.add_option("--port", port, "A free one by default")->check(CLI::Range(0, 65535));
    command.add_option("--data-dir", folder, "Where cloud values are kept; the demo's data folder by default");
    command.add_flag("--quiet", quiet, "Print nothing but the address");
    if (const auto exitCode = ParseArguments(command, argc, argv)) return *exitCode;

    // Blocked before the server's threads start, so that only sigwait() takes them.
    sigset_t endings;
    sigemptyset(&endings);
    for (int signal : {SIGINT, SIGTERM}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // Line buffering lets a program that reads the output through a pipe see the address at once,
    // not when a buffer fills.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    try {
        // Called on the server's threads, but for one request at a time, since the server holds
        // its lock meanwhile.
        const auto print = [quiet](const SdkServices::Received& request) {
            if (!quiet) fmt::print("{} {} {}\n", request.Method, request.Target, request.Body);
        };
        const SdkServices services(folder.empty() ? DefaultDataFolder("tolltown-sdk-demo").string() : folder, port,
                                   print);
        // The constructor returns only once the server is running, so whoever reads this line can
        // connect right away.
        fmt::print("Listening on {}\n", services.Address());
        int signal = 0;
        // Sleeps until one of the two signals comes. sigwait() then returns 0, which becomes the
        // exit code, and `services` is destroyed on the way out, which stops the server.
        return sigwait(&endings, &signal);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "sdk-services: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
