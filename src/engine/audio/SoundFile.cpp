/*
 * Works out how long a sound lasts from a few header fields, reading only the first 512 bytes and,
 * for Ogg, at most the last 65536. A WAV lasts its sample bytes divided by its bytes per second;
 * an Ogg Vorbis file lasts the sample position of its last page divided by its sample rate. If a
 * mark or field is not found in those bytes, the length is zero.
 */
#include "engine/audio/SoundFile.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {
namespace {

constexpr std::streamoff headBytes = 512;
/// A page of an Ogg file is never longer.
constexpr std::streamoff tailBytes = 65536;

std::string readBytes(std::ifstream& stream, std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    stream.seekg(from);
    stream.read(bytes.data(), count);
    return bytes;
}

/// The little-endian 32-bit number that lies `offset` bytes after a mark; zero if the mark was not found.
float numberAfter(const std::string& bytes, std::size_t mark, std::size_t offset) {
    constexpr std::size_t width = 4;
    if (mark == std::string::npos || mark + offset + width > bytes.size()) return 0;

    std::uint32_t number = 0;
    for (std::size_t index = 0; index < width; ++index) {
        // The bytes 44 AC 00 00 give 0x0000AC44, which is 44100. The cast to unsigned char comes
        // first because char may be signed.
        number |= std::uint32_t{static_cast<unsigned char>(bytes[mark + offset + index])} << (8 * index);
    }
    return static_cast<float>(number);
}

float waveSeconds(const std::string& head) {
    const float bytesPerSecond = numberAfter(head, head.find("fmt "), 16);
    const float sampleBytes = numberAfter(head, head.find("data"), 4);
    return bytesPerSecond > 0 ? sampleBytes / bytesPerSecond : 0;
}

float oggSeconds(const std::string& head, const std::string& tail) {
    const float samplesPerSecond = numberAfter(head, head.find("vorbis"), 11);
    // rfind takes the last page header in the tail. A position of 132300 at 44100 samples per
    // second makes 3 s.
    const float samplesUpToLastPage = numberAfter(tail, tail.rfind("OggS"), 6);
    return samplesPerSecond > 0 ? samplesUpToLastPage / samplesPerSecond : 0;
}

} // namespace

float soundFileSeconds(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream tells the file's size here, or -1 if it could not be opened.
    const std::streamoff size = stream.tellg();
    if (size <= 0) return 0;

    const std::string head = readBytes(stream, 0, std::min(size, headBytes));
    if (head.starts_with("RIFF")) return waveSeconds(head);

    const std::streamoff tailSize = std::min(size, tailBytes);
    return oggSeconds(head, readBytes(stream, size - tailSize, tailSize));
}

} // namespace engine
