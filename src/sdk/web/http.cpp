/*
 * Sends web requests and turns their raw answers into HttpResponse values. RequestText is this
 * code's one path to the network: typed calls reach it through RequestAsync, while pictures and
 * sounds come through it as bytes that Download then decodes. The callback forms wrap the same
 * awaitables in RequestCoroutine, so both styles give the same result.
 */
#include "sdk/web/http.h"

#include "engine/net/gzip.h"

namespace tolltown::Http {
namespace {

constexpr int FirstErrorStatus = 400;

bool loggingEnabled = false;

// Leaves data unset for an empty body, which Failure() later reports as an empty answer. A body
// labelled gzip that does not look gzipped is taken as it stands, and LargestAnswer bounds the
// unpacking.
void ReadBody(const WebRequest::Answer& answer, HttpResponse<std::string>& response) {
    if (answer.Body.empty()) return;
    if (answer.Encoding == "gzip" && LooksGzipped(answer.Body)) {
        response.data = Gunzip(answer.Body, WebRequest::LargestAnswer);
        if (!response.data) response.error = "Bad response from server: damaged or oversized gzip data";
    } else if (answer.Encoding.empty() || answer.Encoding == "gzip") {
        response.data = answer.Body;
    } else {
        response.error = "Bad response from server: ";
    }
}

template <class T>
Routine<HttpResponse<T>> Download(std::string url, WebHeaders headers, T (*decode)(std::string_view),
                                  const char* kind) {
    auto request = GetAsync<std::string>(url, headers);
    const HttpResponse<std::string> bytes = co_await request;
    HttpResponse<T> response;
    // Failure() is tested first because data is certain to be set only when it returns none. The
    // decoder signals bad input with a null result, so a 200 with an unreadable picture gives the
    // error "200 - The data cannot be decoded".
    if (T decoded = bytes.Failure() ? nullptr : decode(*bytes.data)) {
        response.data = std::move(decoded);
        if (loggingEnabled) DevLog::Log("[Http] Get {} succeeded: {}", kind, ForLog(url));
    } else {
        response.error =
            fmt::format("{} - {}", bytes.statusCode, bytes.Failure().value_or("The data cannot be decoded"));
        DevLog::Error("[Http] Request failed: {}", *response.error);
    }
    co_return response;
}

}  // namespace

void EnableLogging() {
    loggingEnabled = true;
}

void DisableLogging() {
    loggingEnabled = false;
}

Routine<HttpResponse<std::string>> RequestText(std::string url, std::string method, WebHeaders headers,
                                               std::string body, bool gzip) {
    if (method != "POST" && method != "PUT") body.clear();
    // A body of 999 bytes goes out plain even with gzip on; one of 1000 is compressed and gets the
    // matching header.
    if (gzip && body.size() >= MinContentLengthForGzip) {
        body = Gzip(body);
        headers.emplace_back("Content-Encoding", "gzip");
    }
    if (gzip) headers.emplace_back("Accept-Encoding", "gzip");
    if (loggingEnabled) DevLog::Log("[Http] Sending web request: [{}] {}", method, ForLog(url));

    WebRequest request(method, url, headers, std::move(body));
    // The wait comes before the first check, so even a request that is done at once costs one
    // NextFrame.
    do {
        co_await NextFrame();
    } while (!request.IsDone());

    const WebRequest::Answer& answer = request.Result();
    HttpResponse<std::string> response{answer.Status, answer.Failure};
    if (!answer.Failure.empty()) response.error = "Network error: " + answer.Failure;
    // A 404 with a readable body keeps that body in data and sets statusMsg, not error. Failure()
    // is what tells it from a success.
    if (answer.Status >= FirstErrorStatus) response.statusMsg = fmt::format("HTTP status {}", answer.Status);
    ReadBody(answer, response);
    if (loggingEnabled) {
        DevLog::Log("[Http] response code: {} data: {} url: {}", answer.Status, BodyForLog(response.data.value_or("")),
                    ForLog(url));
    }
    co_return response;
}

Routine<HttpResponse<PictureRef>> GetTexture2DAsync(std::string url, WebHeaders headers) {
    return Download(std::move(url), std::move(headers), DecodePicture, "Texture2D");
}

Routine<HttpResponse<SoundRef>> GetAudioClipAsync(std::string url, WebHeaders headers) {
    return Download(std::move(url), std::move(headers), Audio::Decode, "AudioClip");
}

Routine<> GetTexture2D(std::string url, WebHeaders headers, Callback<PictureRef> onComplete) {
    return RequestCoroutine(GetTexture2DAsync(std::move(url), std::move(headers)), std::move(onComplete));
}

Routine<> GetAudioClip(std::string url, WebHeaders headers, Callback<SoundRef> onComplete) {
    return RequestCoroutine(GetAudioClipAsync(std::move(url), std::move(headers)), std::move(onComplete));
}

std::string QueryValue(std::string_view value) {
    return EscapeForUrl(value, ":,");
}

}  // namespace tolltown::Http
