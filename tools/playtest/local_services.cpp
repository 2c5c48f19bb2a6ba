/*
 * Starts a helper program with its standard output on a pipe, learns its address from there, and
 * stops it on destruction. The constructor blocks until the first line or the end of the output.
 */
#include "playtest/local_services.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolltown {

LocalServices::LocalServices(const std::filesystem::path& dataFolder) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("sdk-services");
    int output[2];
    const bool piped = pipe(output) == 0;
    if (piped) _child = fork();
    if (!piped || _child < 0) throw std::runtime_error("cannot start " + program.string());
    if (_child == 0) {
        // Ends the child even if this process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--quiet", "--data-dir", dataFolder.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // With this end still open, a child that died silently would never give end of file.
    close(output[1]);
    // The address is the last word of its first line.
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) {
        letter == ' ' ? _address.clear() : _address.push_back(letter);
    }
    close(output[0]);
    if (_address.empty()) throw std::runtime_error("cannot start " + program.string());
}

LocalServices::~LocalServices() {
    kill(_child, SIGTERM);
    waitpid(_child, nullptr, 0);
}

}  // namespace tolltown
