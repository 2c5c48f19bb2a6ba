// Web requests. Each comes as an awaitable that gives the result, and as a routine that hands it to a callback.
// Failures are reported in the result, never thrown.
//
//     HttpResponse<Score> answer = co_await Http::GetAsync<Score>(url);
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/net/web_request.h"
#include "engine/render/picture.h"
#include "sdk/utilities.h"

namespace tolltown {

template <class T>
struct HttpResponse {
    int statusCode = 0;     ///< 0 without an answer, and for pictures and sounds.
    std::string statusMsg;  ///< Why the exchange failed, or the status of a 4xx or 5xx answer.

    /// Set when no answer came, it cannot be read as a T, or a download failed. An error status alone does not set it.
    std::optional<std::string> error;
    std::optional<T> data;

    /// Why this is not a successful answer with data; none when it is.
    std::optional<std::string> Failure() const {
        if (error) return error;
        if (!statusMsg.empty()) return statusMsg;
        if (!data) return "The answer is empty";
        return std::nullopt;
    }
};

/// What the publisher's services answer. An answer without `errCode` is not a success.
struct ApiResponse {
    int errCode = -1;
    std::string errMsg;

    void Fields(auto&& field) {
        field("errCode", errCode);
        field("errMsg", errMsg);
    }
};

template <class T>
struct ApiDataResponse : ApiResponse {
    std::optional<T> data;

    void Fields(auto&& field) {
        ApiResponse::Fields(field);
        field("data", data);
    }
};

/// Why a service's answer is not a success; none when it is.
template <std::derived_from<ApiResponse> T>
std::optional<std::string> ApiFailure(const HttpResponse<T>& response, std::string_view separator = "-") {
    if (auto failure = response.Failure()) return failure;
    if (response.data->errCode == 0) return std::nullopt;
    return fmt::format("{}{}{}", response.data->errCode, separator, response.data->errMsg);
}

namespace Http {

inline constexpr std::size_t MinContentLengthForGzip = 1000;
inline const WebHeaders HeadersJson{{"Content-Type", "application/json"}};

template <class T>
using Callback = std::function<void(const HttpResponse<T>&)>;

void EnableLogging();
void DisableLogging();

Routine<HttpResponse<std::string>> RequestText(std::string url, std::string method, WebHeaders headers,
                                               std::string body, bool gzip);

/// T is std::string for the body itself, or a record to read it as JSON.
template <class T>
Routine<HttpResponse<T>> RequestAsync(std::string url, std::string method, WebHeaders headers, std::string body,
                                      bool gzip) {
    auto request = RequestText(url, method, headers, body, gzip);
    HttpResponse<std::string> text = co_await request;
    if constexpr (std::is_same_v<T, std::string>) {
        co_return text;
    } else {
        HttpResponse<T> response{text.statusCode, text.statusMsg, text.error};
        if (text.data) response.data = ParseRecord<T>(*text.data);
        if (text.data && !response.data) {
            response.error = "Bad response from server: " + BodyForLog(*text.data);
            DevLog::Error("[Http] {}", *response.error);
        }
        co_return response;
    }
}

template <class T>
Routine<HttpResponse<T>> GetAsync(std::string url, WebHeaders headers = {}, bool gzip = true) {
    return RequestAsync<T>(std::move(url), "GET", std::move(headers), {}, gzip);
}
template <class T>
Routine<HttpResponse<T>> PostAsync(std::string url, WebHeaders headers, std::string body, bool gzip = true) {
    return RequestAsync<T>(std::move(url), "POST", std::move(headers), std::move(body), gzip);
}
template <class T>
Routine<HttpResponse<T>> PutAsync(std::string url, WebHeaders headers, std::string body, bool gzip = true) {
    return RequestAsync<T>(std::move(url), "PUT", std::move(headers), std::move(body), gzip);
}
template <class T>
Routine<HttpResponse<T>> DeleteAsync(std::string url, WebHeaders headers = {}, bool gzip = true) {
    return RequestAsync<T>(std::move(url), "DELETE", std::move(headers), {}, gzip);
}

Routine<HttpResponse<PictureRef>> GetTexture2DAsync(std::string url, WebHeaders headers = {});
Routine<HttpResponse<SoundRef>> GetAudioClipAsync(std::string url, WebHeaders headers = {});  ///< MP3 or WAV.

/// Any of the above as a routine with a callback.
template <class T>
Routine<> RequestCoroutine(Routine<HttpResponse<T>> request, std::type_identity_t<Callback<T>> onComplete) {
    const HttpResponse<T> response = co_await request;
    Notify(onComplete, response);
}

template <class T>
Routine<> Get(std::string url, WebHeaders headers, Callback<T> onComplete, bool gzip = true) {
    return RequestCoroutine(GetAsync<T>(std::move(url), std::move(headers), gzip), std::move(onComplete));
}
template <class T>
Routine<> Post(std::string url, WebHeaders headers, std::string body, Callback<T> onComplete, bool gzip = true) {
    return RequestCoroutine(PostAsync<T>(std::move(url), std::move(headers), std::move(body), gzip),
                            std::move(onComplete));
}
template <class T>
Routine<> Put(std::string url, WebHeaders headers, std::string body, Callback<T> onComplete, bool gzip = true) {
    return RequestCoroutine(PutAsync<T>(std::move(url), std::move(headers), std::move(body), gzip),
                            std::move(onComplete));
}
template <class T>
Routine<> Delete(std::string url, WebHeaders headers, Callback<T> onComplete, bool gzip = true) {
    return RequestCoroutine(DeleteAsync<T>(std::move(url), std::move(headers), gzip), std::move(onComplete));
}
Routine<> GetTexture2D(std::string url, WebHeaders headers, Callback<PictureRef> onComplete);
Routine<> GetAudioClip(std::string url, WebHeaders headers, Callback<SoundRef> onComplete);

/// Escapes one value of a query. Colons and commas, of which JSON has many, need none.
std::string QueryValue(std::string_view value);

}  // namespace Http
}  // namespace tolltown
