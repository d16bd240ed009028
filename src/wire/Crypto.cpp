/*
 * Passes byte strings to OpenSSL and returns the results as new strings, keeping no state between
 * calls. Both AES directions share runAes and both plain digests share digest, so each pair
 * differs only in the argument it hands on. The output buffers are made large enough first, filled
 * through raw pointers, and then cut to the length that was really written. Failures that OpenSSL
 * reports surface as CryptoError.
 */
#include "wire/Crypto.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace wire {

namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* readable(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The key's length alone picks the cipher, 16 bytes for AES-128 and 32 for AES-256. Any other
// length must stop here, because OpenSSL gets only a pointer to the key and would read as many
// bytes as the cipher needs.
const EVP_CIPHER* cipherFor(std::string_view key) {
    if (key.size() == 16) return EVP_aes_128_ecb();
    if (key.size() == 32) return EVP_aes_256_ecb();
    throw CryptoError(fmt::format("an AES key has 16 or 32 bytes, not {}", key.size()));
}

std::string runAes(std::string_view input, std::string_view key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding makes the output longer than the input: 16 bytes of plain text encrypt to 32, since
    // a full block still gets a whole block of padding. The extra room covers that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The order is fixed, and && stops at the first failure. When decrypting, the last step checks
    // the padding, so a length that is no multiple of 16 or padding that does not fit shows up
    // only there.
    const bool succeeded =
        EVP_CipherInit(context.get(), cipherFor(key), readable(key), nullptr, static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), writable(output), &body, readable(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), writable(output) + body, &tail);
    if (!succeeded) throw CryptoError("the data is cut off, altered or encrypted with another key");

    output.resize(body + tail);
    return output;
}

std::string digest(std::string_view bytes, const EVP_MD* kind) {
    std::string result(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writable(result), nullptr, kind, nullptr)) {
        throw CryptoError("this system's OpenSSL lacks a digest that the game needs");
    }
    return result;
}

} // namespace

std::string aesEncrypt(std::string_view plain, std::string_view key) {
    return runAes(plain, key, Direction::Encrypt);
}

std::string aesDecrypt(std::string_view encrypted, std::string_view key) {
    return runAes(encrypted, key, Direction::Decrypt);
}

std::string md5(std::string_view bytes) {
    return digest(bytes, EVP_md5());
}

std::string sha256(std::string_view bytes) {
    return digest(bytes, EVP_sha256());
}

std::string hmacSha256(std::string_view key, std::string_view message) {
    // The buffer has room for the largest digest that OpenSSL knows; HMAC reports the real size,
    // to which the result is then cut.
    std::string mac(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), readable(message), message.size(), writable(mac),
              &size))
        throw CryptoError("the message cannot be signed");
    mac.resize(size);
    return mac;
}

std::string toBase64(std::string_view bytes) {
    // Every started group of 3 bytes gives 4 characters, and the extra one holds the zero byte
    // that EVP_EncodeBlock appends. For 5 bytes that is 7 / 3 * 4 + 1 = 9; the call returns 8,
    // which drops the zero byte again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writable(text), readable(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads "=" as a zero wherever it stands, and counts the padding among the bytes.
    const std::size_t firstPad = std::min(digits.find('='), digits.size());
    // For "TQ==" the first pad is at 2, so the padding is 2; the 4 digits decode to 3 bytes, and
    // taking off 2 leaves one. Without "=" the padding is 0.
    const std::size_t padding = digits.size() - firstPad;
    const bool paddedWell = padding <= 2 && digits.find_first_not_of('=', firstPad) == std::string::npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const bool decoded = digits.size() % 4 == 0 && paddedWell &&
                         EVP_DecodeBlock(writable(bytes), readable(digits), static_cast<int>(digits.size())) ==
                             static_cast<int>(bytes.size());
    if (!decoded) throw CryptoError("the text is not Base64");

    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    std::string text;
    // The unsigned type keeps bytes from 0x80 up positive, so that each gives exactly two digits.
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(writable(bytes), static_cast<int>(count)) != 1)
        throw CryptoError("the system gives no random bytes");
    return bytes;
}

bool secretsEqual(std::string_view left, std::string_view right) {
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

} // namespace wire
