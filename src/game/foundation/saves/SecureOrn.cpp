/*
 * Encrypts text and wraps it in Base64, and undoes both steps in reverse order, with the same key
 * each way.
 */
#include "game/foundation/saves/SecureOrn.h"

#include "platform/Setting.h"
#include "wire/Crypto.h"

namespace game {
namespace {

const platform::Setting<std::string> privateKey{"PrivateKey",
                                                "Tr8 vex(Qm,2Lp/Zu!9 Kd(Wn,4Bs/Hy!6 Ja(Rc,1Gf/Xo!3 Vm(Pe,7Qz"};

std::string cipherKey() {
    constexpr std::size_t keyBytes = 16;
    // Only the first 16 bytes of the setting matter; whatever follows them has no effect.
    return privateKey.get().substr(0, keyBytes);
}

} // namespace

std::string SecureOrn::EncryptString(std::string_view text) {
    return wire::toBase64(wire::aesEncrypt(text, cipherKey()));
}

std::string SecureOrn::DecryptString(std::string_view base64) {
    return wire::aesDecrypt(wire::fromBase64(base64), cipherKey());
}

std::size_t SecureOrn::encryptedSize(std::size_t textSize) {
    // Padded to the next whole block, then four characters for every three bytes.
    constexpr std::size_t block = 16;
    // A text of 16 bytes gets a whole block more: 32 padded bytes become 44 characters, while 15
    // bytes give 24.
    const std::size_t padded = (textSize / block + 1) * block;
    return (padded + 2) / 3 * 4;
}

} // namespace game
