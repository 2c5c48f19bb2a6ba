/*
 * Runs HTTP transfers side by side on one curl multi handle that all requests share. The
 * constructor configures a transfer and hands it to curl; asking any unfinished request whether it
 * is done moves all of them on, so one may finish while another is polled. Receive gathers the
 * body, and Finish then records the outcome. The shared handle and its count have no lock, so
 * requests belong on one thread.
 */
#include "engine/net/web_request.h"

#include <chrono>

#include <curl/curl.h>
#include <fmt/format.h>

namespace tolltown {

struct WebRequest::Transfer {
    CURL* Handle = nullptr;
    curl_slist* Headers = nullptr;
    std::string Upload;
    Answer Result;
    bool Done = false;

    static inline CURLM* all = nullptr;  // Lives as long as any transfer does.
    static inline int living = 0;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        // Taking fewer bytes than offered makes curl abort with CURLE_WRITE_ERROR, which Finish
        // words as an answer that is too large.
        if (transfer->Result.Body.size() + count > LargestAnswer) return 0;
        transfer->Result.Body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode outcome) {
        Done = true;
        if (outcome != CURLE_OK) {
            // Replacing the whole Answer also drops any part of the body that had arrived.
            Result = {.Failure =
                          outcome == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(outcome)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(Handle, CURLINFO_RESPONSE_CODE, &status);
        Result.Status = static_cast<int>(status);
        curl_header* encoding = nullptr;
        // The -1 asks for the last response, so after redirects the final answer's header counts.
        if (curl_easy_header(Handle, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK) {
            Result.Encoding = encoding->value;
        }
    }

    /// Returns how many are still under way.
    static int AdvanceAll() {
        int running = 0;
        curl_multi_perform(all, &running);
        for (int left = 0; const CURLMsg* message = curl_multi_info_read(all, &left);) {
            Transfer* transfer = nullptr;
            // The pointer that the constructor stored leads from curl's handle back to its
            // Transfer.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(message->data.result);
        }
        return running;
    }
};

WebRequest::WebRequest(const std::string& method, const std::string& url, const WebHeaders& headers, std::string body)
    : _transfer(new Transfer{.Upload = std::move(body)}) {
    constexpr long MostRedirects = 5;
    Transfer& transfer = *_transfer;
    // A refused address is done at once. It has no Handle and is not counted in `living`, which
    // the destructor relies on.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        transfer.Done = true;
        transfer.Result.Failure = url.starts_with('/') ? "No host is set" : "Only http and https are spoken";
        return;
    }
    if (Transfer::living++ == 0) Transfer::all = curl_multi_init();

    // An empty value removes the Expect header that curl may add by itself, which would hold back
    // a larger body until the server agrees.
    transfer.Headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) {
        transfer.Headers = curl_slist_append(transfer.Headers, fmt::format("{}: {}", name, value).c_str());
    }
    CURL* handle = transfer.Handle = curl_easy_init();
    // Keeping "%" leaves escapes that are already there alone: "/a b%20c" becomes "/a%20b%20c".
    curl_easy_setopt(handle, CURLOPT_URL, EscapeForUrl(url, ":/?#[]@!$&'()*+,;=%").c_str());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.Headers);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began over https must not be redirected to plain http.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    // Other methods get the redirect itself as their answer, so that an upload is not sent again
    // elsewhere.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, static_cast<long>(method == "GET"));
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name look-up.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // An empty proxy overrides one set in the environment, which could not reach this machine's
    // own loopback address.
    if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (method == "POST" || method == "PUT") {
        // curl does not copy this data, so it must stay in the Transfer until the handle is gone.
        // The explicit size lets the body hold zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.Upload.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.Upload.size()));
    }
    curl_multi_add_handle(Transfer::all, handle);
}

WebRequest::~WebRequest() {
    if (!_transfer->Handle) return;
    // The handle leaves the shared one before it is freed, and the header list goes last because
    // the handle refers to it.
    curl_multi_remove_handle(Transfer::all, _transfer->Handle);
    curl_easy_cleanup(_transfer->Handle);
    curl_slist_free_all(_transfer->Headers);
    // The null tells Settle that nothing is left and lets the next request start a new shared
    // handle.
    if (--Transfer::living == 0) curl_multi_cleanup(std::exchange(Transfer::all, nullptr));
}

bool WebRequest::IsDone() {
    if (!_transfer->Done) Transfer::AdvanceAll();
    return _transfer->Done;
}

const WebRequest::Answer& WebRequest::Result() const {
    return _transfer->Result;
}

void WebRequest::Settle(float seconds) {
    constexpr int PollMilliseconds = 2;
    if (!Transfer::all) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Advancing comes first, so even zero seconds gives the transfers one push.
    while (Transfer::AdvanceAll() > 0 && std::chrono::steady_clock::now() < deadline) {
        // Waits for network activity instead of spinning, and briefly enough to keep close to the
        // deadline.
        curl_multi_poll(Transfer::all, nullptr, 0, PollMilliseconds, nullptr);
    }
}

std::string EscapeForUrl(std::string_view text, std::string_view keep) {
    constexpr std::string_view Plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string escaped;
    for (char character : text) {
        if (Plain.find(character) != Plain.npos || keep.find(character) != keep.npos) {
            escaped += character;
        } else {
            // The cast keeps bytes above 127 from turning negative; "é" in UTF-8 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

}  // namespace tolltown
