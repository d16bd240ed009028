#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// Ciphers and digests of the save files and the server's protocol. Strings here are plain bytes.
namespace wire {

/// Bytes that are not what they claim to be, or a key of the wrong length.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES in ECB mode with PKCS7 padding: equal texts give equal bytes. The key has 16 or 32 bytes.
std::string aesEncrypt(std::string_view plain, std::string_view key);
std::string aesDecrypt(std::string_view encrypted, std::string_view key);

/// The 16 bytes of the digest.
std::string md5(std::string_view bytes);
/// The 32 bytes of the digest.
std::string sha256(std::string_view bytes);
/// The 32 bytes that prove a message came from someone who holds the key.
std::string hmacSha256(std::string_view key, std::string_view message);

/// The standard alphabet, padded, on one line.
std::string toBase64(std::string_view bytes);
/// White space is skipped; anything else that is not Base64 throws.
std::string fromBase64(std::string_view text);
std::string toHex(std::string_view bytes);

/// From the system's generator, whatever the game's seed is: for secrets and ids that must differ between players.
std::string randomBytes(std::size_t count);
/// Takes as long for a near miss as for a wild guess.
bool secretsEqual(std::string_view left, std::string_view right);

} // namespace wire
