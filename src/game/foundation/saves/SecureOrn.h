#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// The cipher of the save files and the secure preferences: AES-128 in ECB mode, as Base64. Equal texts give equal
/// results, which is how a preference's key is found again. The key is the setting "PrivateKey".
class SecureOrn {
public:
    static std::string EncryptString(std::string_view text);
    /// Throws wire::CryptoError.
    static std::string DecryptString(std::string_view base64);
    /// The length of what a text of that many bytes encrypts to.
    static std::size_t encryptedSize(std::size_t textSize);
};

} // namespace game
