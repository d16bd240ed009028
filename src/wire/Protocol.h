#pragma once

#include "wire/Settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What the game and its server agree on. A form is asked for as
///
///     /api/V2/<signature>/<form key>/<value>/<value>...
///
/// where the first two values are, as a rule, the user's id and an API secret.
namespace wire {

constexpr std::string_view apiPath = "/api/V2/";
constexpr std::string_view eventPath = "/prod/eventracking/";
constexpr std::string_view locationPath = "/check";

/// Where the game finds the server, such as "http://127.0.0.1:8470". Empty while it has none.
extern const Setting<std::string> serverAddress;
// These three must be the same in the game and on the server.
extern const Setting<std::string> md5Salt;
extern const Setting<std::string> key4APIEncoding;
extern const Setting<std::string> locationAccessKey;

/// What a URL of the server starts with. With no server it is an address at which every request fails at once.
std::string serverOrigin();
/// A value as one segment of a path, behind its slash.
std::string pathSegment(std::string_view value);
/// Of a form's key and its segments, exactly as they stand in the URL.
std::string signatureOf(std::string_view form);
/// The whole path for a form's key and its segments.
std::string signedPath(std::string_view form);

/// A user's secret as it travels: encrypted together with the present time.
std::string makeApiSecret(std::string_view secret);
/// The user's secret in it; nothing if it was not made with our key. Its time is not judged, as players' clocks are
/// often wrong.
std::optional<std::string> readApiSecret(std::string_view apiSecret);

/// What a clan's invitation carries to show that the member it names made it: only he and the server hold the secret
/// that it is made from, and it tells nothing of that secret.
std::string invitationProof(std::string_view inviterSecret, std::int64_t clanId);

} // namespace wire
