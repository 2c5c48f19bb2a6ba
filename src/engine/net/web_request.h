#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolltown {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// One exchange over http or https. It begins at once, never blocks, and makes headway whenever it is asked whether it
/// is done. Certificates are checked. Destroying it gives up.
class WebRequest {
public:
    static constexpr std::size_t LargestAnswer = 8 << 20;  ///< Bytes.
    static inline float TimeoutSeconds = 15;

    struct Answer {
        int Status = 0;
        std::string Failure;   ///< Why no whole answer came; empty when one did, whatever its status.
        std::string Encoding;  ///< Its Content-Encoding, which is not undone.
        std::string Body;
    };

    WebRequest(const std::string& method, const std::string& url, const WebHeaders& headers = {},
               std::string body = {});
    ~WebRequest();

    bool IsDone();
    const Answer& Result() const;

    /// Blocks while requests are under way, for at most `seconds`. For quitting, and for runs that outpace real time.
    static void Settle(float seconds);

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

/// Percent-encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string EscapeForUrl(std::string_view text, std::string_view keep = {});

}  // namespace tolltown
