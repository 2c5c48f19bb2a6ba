/*
 * Packs and unpacks gzip data in memory through zlib. Both directions set up a stream over the
 * caller's bytes and let Drain pump it through a small buffer until zlib reports the end.
 */
#include "engine/net/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

namespace tolltown {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int GzipWindow = MAX_WBITS + 16;

z_stream Reading(std::string_view bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

/// Runs `step` until the stream ends, fails or has given too much.
std::optional<std::string> Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, std::size_t mostBytes) {
    std::string output;
    for (int state = Z_OK; state != Z_STREAM_END;) {
        char buffer[4096];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        state = step(&stream, flush);
        output.append(buffer, sizeof buffer - stream.avail_out);
        // A stream cut short ends here too: zlib reports Z_BUF_ERROR once it can make no progress.
        // The limit is tested after each buffer, so the output passes it by at most 4096 bytes
        // before giving up.
        if ((state != Z_OK && state != Z_STREAM_END) || output.size() > mostBytes) return std::nullopt;
    }
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream = Reading(bytes);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::optional<std::string> packed = Drain(stream, deflate, Z_FINISH, SIZE_MAX);
    deflateEnd(&stream);
    return std::move(packed).value();
}

bool LooksGzipped(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t mostBytes) {
    z_stream stream = Reading(bytes);
    inflateInit2(&stream, GzipWindow);
    std::optional<std::string> plain = Drain(stream, inflate, Z_NO_FLUSH, mostBytes);
    inflateEnd(&stream);
    return plain;
}

}  // namespace tolltown
