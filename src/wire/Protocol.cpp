/*
 * Builds the signed paths and encrypted user secrets that the game and its server exchange. Values
 * go through pathSegment before signedPath signs them, because the signature covers the escaped
 * text. makeApiSecret and readApiSecret undo each other only while both sides hold the same
 * key4APIEncoding. Settings are read at each call, so a change applies from the next one.
 */
#include "wire/Protocol.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "wire/Crypto.h"

#include <fmt/format.h>

namespace wire {

const Setting<std::string> serverAddress{"serverAddress", ""};
const Setting<std::string> md5Salt{"md5Salt", "Kp4 dun(Zr,7Hx/Bq!2 Wm(Te,5Ys/Lc!8 Go(Fa,3Nv/Ud!6 Ri(Sj,9Ek"};
const Setting<std::string> key4APIEncoding{"key4APIEncoding", "c7Vq!2Lm9xTz#4Rb8Nw(5Hd1Ks)6Yf3G"};
const Setting<std::string> locationAccessKey{"locationAccessKey", "d8a1debb5c1ebf5458ffa79746a4a98b"};

namespace {

/// Base64 that fits into one segment of a path.
std::string toSegmentText(std::string_view bytes) {
    // Standard base64 has no underscore, so readApiSecret can turn each one back into a slash.
    return engine::replaceAll(toBase64(bytes), "/", "_");
}

std::string apiKey() {
    constexpr std::size_t keyBytes = 32;
    // A longer setting is cut to its first 32 bytes; a shorter one passes at its own length.
    return key4APIEncoding.get().substr(0, keyBytes);
}

} // namespace

std::string serverOrigin() {
    const std::string address = serverAddress.get();
    return address.empty() ? "none://server" : address;
}

std::string pathSegment(std::string_view value) {
    // Left as they are, these two would name a folder.
    if (value == "." || value == "..") return "/" + engine::replaceAll(value, ".", "%2E");
    return "/" + engine::uriEscape(value, "+=");
}

std::string signatureOf(std::string_view form) {
    // apiPath already ends in a slash, so the hashed text begins "/api/V2//", unlike the URL.
    return toSegmentText(md5(fmt::format("{}/{}{}", apiPath, form, md5Salt.get())));
}

std::string signedPath(std::string_view form) {
    return fmt::format("{}{}/{}", apiPath, signatureOf(form), form);
}

std::string makeApiSecret(std::string_view secret) {
    const std::string time = std::to_string(engine::WallClock::utcNow().unixMilliseconds());
    return toSegmentText(aesEncrypt(engine::Json::object({{"time", time}, {"secret", secret}}).dump(), apiKey()));
}

std::optional<std::string> readApiSecret(std::string_view apiSecret) {
    try {
        const std::string text = aesDecrypt(fromBase64(engine::replaceAll(apiSecret, "_", "/")), apiKey());
        return engine::Json::parse(text).at("secret").asString();
    } catch (const CryptoError&) {
        return std::nullopt;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

std::string invitationProof(std::string_view inviterSecret, std::int64_t clanId) {
    // The clan's id is in the message, so a proof for one clan does not fit another.
    return toHex(hmacSha256(inviterSecret, "vezaz_invite:" + std::to_string(clanId)));
}

} // namespace wire
