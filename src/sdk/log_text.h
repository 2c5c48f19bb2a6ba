// What of a body, a header or an address goes into the log: never a secret, never a byte that is not text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolltown {

/// What the log shows in place of a secret.
std::string_view Masked(std::string_view secret);

/// Whether a member, header or form field of this name holds a secret. The name is read by its words, whatever their
/// case and however they are joined ("sessionId", "api_key_2", "X-Auth-Header", "ACCESSTOKEN"): a word of a secret
/// or its short form anywhere in it makes it one, unless the name ends in a word that only measures or names the
/// secret, as "tokenCount" or "session_count" do.
bool IsSecretName(std::string_view name);

/// A text, JSON or not, without its secrets: the values of members of secret names at any depth, also inside a string
/// that itself holds JSON, a query or a form; the values of such fields in queries and forms (`?access_token=…`,
/// `token=…&password=…`); and the credentials after "Bearer " or "Basic ". Read token by token rather than parsed,
/// so that a body cut short or broken is masked as well as a sound one.
std::string WithSecretsMasked(std::string_view text);

/// At most this many bytes of a body go into a log line.
inline constexpr std::size_t LongestLoggedBody = 1000;

/// A body, header or address as a log line shows it: secrets masked, control bytes and broken UTF-8 escaped (a line
/// break as \n, others as \xHH), and cut to about LongestLoggedBody bytes, with the whole length after the cut.
std::string ForLog(std::string_view body);

/// An answer's body as a log line shows it: one that reads as JSON as ForLog shows it, and any other only by its size
/// and kind ("2048 bytes of HTML", of text or of binary data), since what could not be read cannot be masked.
std::string BodyForLog(std::string_view body);

}  // namespace tolltown
