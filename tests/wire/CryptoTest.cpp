/*
 * Checks AES, Base64, MD5 and HMAC-SHA256 against fixed texts, there and back over many lengths,
 * and on damaged input, which must throw CryptoError.
 */
#include "wire/Crypto.h"

#include <gtest/gtest.h>

namespace wire {
namespace {

// 16 bytes and 32 bytes, the key lengths of AES-128 and AES-256.
constexpr std::string_view shortKey = "0123456789abcdef";
constexpr std::string_view longKey = "0123456789abcdef0123456789abcdef";

// The expected texts come from the `openssl` command.
TEST(CryptoTest, CiphersAndDigestsAgreeWithOtherTools) {
    EXPECT_EQ(toBase64(aesEncrypt("Corvado", shortKey)), "+UibNnZ0tb3VUL5hGXn3EA==");
    // The line break at the end has to be passed over, as command line tools write one.
    EXPECT_EQ(aesDecrypt(fromBase64("r+mn6zi4f+ldTD8Pv+8FYA==\n"), longKey), "Corvado");
    EXPECT_EQ(toHex(md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toHex(hmacSha256("key", "The quick brown fox jumps over the lazy dog")),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

TEST(CryptoTest, BytesOfEveryLengthComeBack) {
    // Lengths 0 to 69 cross four AES block boundaries and meet each Base64 remainder; the bytes
    // begin with a NUL and go above 127.
    for (std::string bytes; bytes.size() < 70; bytes += static_cast<char>(bytes.size() * 37)) {
        EXPECT_EQ(fromBase64(toBase64(bytes)), bytes);
        EXPECT_EQ(aesDecrypt(aesEncrypt(bytes, shortKey), shortKey), bytes);
    }
}

TEST(CryptoTest, DamageIsRefused) {
    // In turn: a group cut short, a sign outside the alphabet, too much padding, data after the
    // padding, and signs of the URL alphabet.
    for (const char* text : {"QUJ", "QU!D", "Q===", "QQ==QUJD", "QUJD----"}) {
        EXPECT_THROW(fromBase64(text), CryptoError) << text;
    }
    const std::string encrypted = aesEncrypt("Corvado", shortKey);
    // One byte less leaves no whole number of 16-byte blocks.
    EXPECT_THROW(aesDecrypt(encrypted.substr(1), shortKey), CryptoError);
    EXPECT_THROW(aesDecrypt("", shortKey), CryptoError);
    EXPECT_THROW(aesDecrypt(encrypted, longKey), CryptoError);
    EXPECT_THROW(aesEncrypt("Corvado", "short"), CryptoError);
}

} // namespace
} // namespace wire
