/*
 * Forks a child that runs the game and obeys script lines over a socket pair, one message for each
 * line and one answer back. The child builds its Player at the first line and serves until the
 * parent closes its end. The parent copies the clock and the network mode out of each answer, so
 * Quit() can hand them to the next run. A failure in the child travels back as text and is thrown
 * again here.
 */
#include "playtest/app_process.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/commands.h"
#include "playtest/script.h"

namespace tolltown {
namespace {

struct Answer {
    std::string Failure;
    std::int64_t Clock = 0;
    NetworkMode Network = NetworkMode::On;

    void Fields(auto&& field) {
        field("Failure", Failure);
        field("Clock", Clock);
        field("Network", Network);
    }
};

// The socket keeps messages apart.
void Send(int socket, const std::string& message) {
    send(socket, message.data(), message.size(), MSG_NOSIGNAL);
}

// Peeks for the full length first, since a read into too short a buffer would cut the message off.
// Gives nothing once the other end is closed or the read fails.
std::optional<std::string> Receive(int socket) {
    const ssize_t size = recv(socket, nullptr, 0, MSG_PEEK | MSG_TRUNC);
    if (size <= 0) return std::nullopt;
    std::string message(size, '\0');
    recv(socket, message.data(), message.size(), 0);
    return message;
}

int Serve(int socket, const LaunchOptions& options, const Template& scene) {
    std::optional<Player> player;
    while (const std::optional<std::string> line = Receive(socket)) {
        Answer answer;
        try {
            if (!player) player.emplace(options, scene);
            ParseCommand(*line).Run(*player);
            if (Log::ErrorCount() > 0) throw LineFailure("the game logged an error");
        } catch (const std::exception& failure) {
            answer.Failure = failure.what();
        }
        std::fflush(stdout);
        answer.Clock = Clock::UnixMilliseconds();
        answer.Network = Device::Options().Network;
        Send(socket, RecordToText(answer));
    }
    // Torn down before the count is read, so errors logged by the teardown also set the exit code
    // that AwaitExit() checks.
    player.reset();
    return Log::ErrorCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

AppProcess::AppProcess(const LaunchOptions& options, const Template& scene) : _options(options) {
    int ends[2];
    // Whatever is still buffered would be copied by fork() and could come out twice.
    std::fflush(nullptr);
    const bool paired = socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) == 0;
    if (paired) _child = fork();
    if (!paired || _child < 0) throw LineFailure(fmt::format("cannot start the app: {}", std::strerror(errno)));
    if (_child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Holding the parent's end open here would keep Serve() from ever seeing it close.
        close(ends[0]);
        // Or exit() would move the parent's place in a script that comes from there.
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        std::exit(Serve(ends[1], options, scene));
    }
    close(ends[1]);
    _socket = ends[0];
}

AppProcess::~AppProcess() {
    if (_socket < 0) return;
    close(_socket);
    waitpid(_child, nullptr, 0);
}

void AppProcess::Obey(const std::string& line) {
    Send(_socket, line);
    const std::optional<Answer> answer = ParseRecord<Answer>(Receive(_socket).value_or(""));
    // AwaitExit() throws first after a crash or an error code; the plain message is left for a
    // clean exit.
    if (!answer) {
        AwaitExit();
        throw LineFailure("the app ended");
    }
    _options.FixedClock = DateTime(std::chrono::milliseconds(answer->Clock));
    _options.Network = answer->Network;
    if (!answer->Failure.empty()) throw LineFailure(answer->Failure);
}

LaunchOptions AppProcess::Quit() {
    AwaitExit();
    return _options;
}

void AppProcess::AwaitExit() {
    // The -1 keeps the destructor from closing and waiting a second time, even when this throws.
    close(std::exchange(_socket, -1));
    int status = 0;
    waitpid(_child, &status, 0);
    if (WIFSIGNALED(status)) throw LineFailure(fmt::format("the app crashed: {}", strsignal(WTERMSIG(status))));
    if (WEXITSTATUS(status) != 0) throw LineFailure("the app ended with an error");
}

}  // namespace tolltown
