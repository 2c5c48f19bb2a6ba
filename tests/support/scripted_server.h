#pragma once

// A server that answers as a test tells it to, for the answers that the real services never give.

#include <thread>

#include <httplib.h>

namespace tolltown {

/// Answers every request in one way.
class ScriptedServer {
public:
    explicit ScriptedServer(const httplib::Server::Handler& answer) {
        _http.Get(".*", answer).Post(".*", answer);
        Address = "http://127.0.0.1:" + std::to_string(_http.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }
    ~ScriptedServer() { _http.stop(); }

    std::string Address;

private:
    httplib::Server _http;
    std::jthread _thread;
};

inline httplib::Server::Handler Answering(int status, std::string body, std::string encoding = "") {
    return [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
        if (!encoding.empty()) response.set_header("Content-Encoding", encoding);
    };
}

}  // namespace tolltown
