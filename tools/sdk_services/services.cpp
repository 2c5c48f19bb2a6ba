/*
 * Runs a small HTTP server on loopback that imitates a set of web services: fixed files, a
 * key-value store, share counts, a notice, feedback and an echo. The constructor opens the
 * database, adds the routes, binds the port and only then starts the listening thread. Each route
 * is wrapped by Reported, which passes the request to the callback before its handler runs. Values
 * and shares live in a database file in the data folder, so they outlast the process.
 */
#include "sdk_services/services.h"

#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/platform/clock.h"
#include "engine/storage/content.h"
#include "engine/storage/database.h"

namespace tolltown {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t LargestRequest = 1 << 20;

enum ErrorCode { Success = 0, BadRequest = 1, NotFound = 2 };

void Answer(Response& response, const Json& json) {
    response.set_content(ToText(json), "application/json");
}

void Succeed(Response& response, const Json& data = nullptr) {
    Answer(response, {{"errCode", Success}, {"errMsg", ""}, {"data", data}});
}

// The HTTP status is left alone, so a client learns of a refusal from errCode in the body.
void Refuse(Response& response, ErrorCode code, const char* message) {
    Answer(response, {{"errCode", code}, {"errMsg", message}});
}

/// The request's body, when it is an object with a text under each of `members`.
std::optional<Json> BodyWith(const Request& request, std::initializer_list<const char*> members) {
    std::optional<Json> body = ParseJson(request.body);
    for (const char* member : members) {
        if (!body || !body->contains(member) || !(*body)[member].is_string()) return std::nullopt;
    }
    return body;
}

int Today() {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(Clock::Now()).time_since_epoch().count());
}

}  // namespace

class SdkServices::Server {
public:
    Server(const std::filesystem::path& dataFolder, int port, std::function<void(const Received&)> onRequest)
        : _database(dataFolder / "services.db"), _onRequest(std::move(onRequest)) {
        _database.Run("CREATE TABLE IF NOT EXISTS storage(path TEXT PRIMARY KEY, value TEXT)");
        _database.Run("CREATE TABLE IF NOT EXISTS shares(app TEXT, sharer TEXT, day INTEGER)");
        _http.set_payload_max_length(LargestRequest);
        _http.set_tcp_nodelay(true);
        AddRoutes();

        // bind_to_any_port() returns the port it got or a negative number, bind_to_port() only
        // whether it worked. Both are brought to one form, so that Address names the real port.
        const int bound = port == 0 ? _http.bind_to_any_port(Loopback) : _http.bind_to_port(Loopback, port) ? port : -1;
        if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
        Address = fmt::format("http://{}:{}", Loopback, bound);
        _thread = std::jthread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }

    // stop() makes the listening call return. _thread is declared last and therefore joined first,
    // while the server, the mutex and the database that it uses still exist.
    ~Server() { _http.stop(); }

    std::string Address;

private:
    using Handler = httplib::Server::Handler;

    Handler Reported(Handler handler) {
        return [this, handler = std::move(handler)](const Request& request, Response& response) {
            // The lock covers both the callback and the handler, so requests are handled one at a
            // time and neither needs a lock of its own. A callback that waited for another request
            // to this server would never return.
            const std::scoped_lock lock(_mutex);
            _onRequest(
                {request.method, request.target, request.body, request.get_header_value("Content-Encoding") == "gzip"});
            handler(request, response);
        };
    }
    Handler Reported(void (Server::*handler)(const Request&, Response&)) {
        return Reported(std::bind_front(handler, this));
    }

    void ServeFile(const std::string& pattern, const std::string& file, const char* type) {
        // The file is read once, when the route is added, and served from memory from then on.
        _http.Get(pattern, Reported([bytes = Content::ReadBytes(file), type](const Request&, Response& response) {
                      response.set_content(bytes, type);
                  }));
    }

    void AddRoutes() {
        ServeFile(R"(/RemoteConfig/[^/]+\.json)", "sdk/RemoteConfig.json", "application/json");
        ServeFile("/texture.jpg", "sdk/town.jpg", "image/jpeg");
        ServeFile("/audioclip.mp3", "services/chime.mp3", "audio/mpeg");
        for (const Content& picture : _notice["images"].Items()) {
            ServeFile("/notices/" + picture.String(), "services/" + picture.String(), "image/jpeg");
        }
        _http.Get("/logstores/[^/]+/track", Reported([](const Request&, Response&) {}));
        _http.Get("/share-count", Reported(&Server::CountShares));
        _http.Post("/share-count", Reported(&Server::RecordShare));
        _http.Get("/newstorage/.+", Reported(&Server::LoadValue));
        _http.Post("/newstorage/.+", Reported(&Server::SaveValue));
        _http.Get("/game/notice/api/latest", Reported(&Server::LatestNotice));
        _http.Post("/game/misc/api/feedback", Reported(&Server::TakeFeedback));
        _http.Get("/test", Reported(&Server::Echo)).Delete("/test", Reported(&Server::Echo));
        _http.Post("/test", Reported(&Server::Echo)).Put("/test", Reported(&Server::Echo));
    }

    void CountShares(const Request& request, Response& response) {
        // The comparison gives 1 or 0, NULLIF turns 0 into NULL, and COUNT skips NULL: with shares
        // on days 100, 100 and 99 and today being 100, daily is 2 and lifeTime 3. Without GROUP BY
        // the query yields one row even when nothing matches, so there is an answer of zeros
        // rather than none.
        _database.Run("SELECT COUNT(NULLIF(day = ?, 0)), COUNT(*) FROM shares WHERE app = ? AND sharer = ?",
                      {Today(), request.get_param_value("appId"), request.get_param_value("openId")},
                      [&](Database::Row row) {
                          Succeed(response, {{"daily", std::get<int>(*row[0])}, {"lifeTime", std::get<int>(*row[1])}});
                      });
    }

    void RecordShare(const Request& request, Response& response) {
        const std::optional<Json> share = BodyWith(request, {"appId", "openId", "from"});
        if (!share) return Refuse(response, BadRequest, "expected appId, openId and from");
        // Filed under "from", the value that CountShares looks up as its openId. The openId sent
        // here is required but not stored.
        _database.Run("INSERT INTO shares VALUES(?, ?, ?)",
                      {share->at("appId").get<std::string>(), share->at("from").get<std::string>(), Today()});
        Succeed(response);
    }

    // Keyed by the path as it was sent, in which an escaped slash is still told from a real one.
    void SaveValue(const Request& request, Response& response) {
        _database.Run("INSERT OR REPLACE INTO storage VALUES(?, ?)", {request.target, request.body});
        Succeed(response);
    }

    void LoadValue(const Request& request, Response& response) {
        // The refusal is written first and stands unless a row is found, in which case Succeed
        // replaces the content.
        Refuse(response, NotFound, "nothing is stored under this key");
        _database.Run("SELECT value FROM storage WHERE path = ?", {request.target},
                      [&](Database::Row row) { Succeed(response, std::get<std::string>(*row[0])); });
    }

    void LatestNotice(const Request&, Response& response) {
        Json notice = _notice.Raw();
        // The notice holds bare picture names. In this copy they become full addresses that lead
        // to the picture routes set up in AddRoutes.
        for (Json& picture : notice["images"]) picture = Address + "/notices/" + picture.get<std::string>();
        Succeed(response, notice);
    }

    void TakeFeedback(const Request& request, Response& response) {
        if (BodyWith(request, {"appId", "content", "platform", "type"})) return Succeed(response);
        Refuse(response, BadRequest, "expected appId, content, platform and type");
    }

    void Echo(const Request& request, Response& response) {
        // Sent without the errCode wrapping. A body that does not parse as JSON gives an object
        // with the "hello" parameter instead.
        Answer(response, ParseJson(request.body).value_or(Json{{"hello", request.get_param_value("hello")}}));
    }

    const Content _notice = Content::Load("services/notice.json");
    Database _database;
    std::function<void(const Received&)> _onRequest;
    std::mutex _mutex;
    httplib::Server _http;
    std::jthread _thread;
};

SdkServices::SdkServices(const std::filesystem::path& dataFolder, int port,
                         std::function<void(const Received&)> onRequest) {
    // The database file is opened inside this folder, so the folder must exist first.
    std::filesystem::create_directories(dataFolder);
    _server = std::make_unique<Server>(dataFolder, port, std::move(onRequest));
}

// Defined here because unique_ptr needs the complete Server type to delete it.
SdkServices::~SdkServices() = default;

const std::string& SdkServices::Address() const {
    return _server->Address;
}

}  // namespace tolltown
