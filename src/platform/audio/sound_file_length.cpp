#include "platform/audio/sound_file_length.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

std::optional<float> Wav(const std::vector<unsigned char>& b) {
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = U32(&b[at + 4]);
        const unsigned char* body = &b[at + 8];
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            byteRate = U32(body + 8);
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            // A truncated file holds fewer samples than its header promises.
            size_t have = b.size() - (at + 8);
            return static_cast<float>(std::min<size_t>(size, have)) / static_cast<float>(byteRate);
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<float> Vorbis(const std::vector<unsigned char>& b) {
    // First page: 27-byte header, segment table, then the identification packet.
    if (b.size() < 28) return std::nullopt;
    size_t packet = 27 + b[26];
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(&b[packet + 1], "vorbis", 6) != 0) return std::nullopt;
    uint32_t rate = U32(&b[packet + 12]);
    if (rate == 0) return std::nullopt;
    // The last page's granule position is the total number of samples.
    for (size_t at = b.size() - 27 + 1; at-- > 0;) {
        if (std::memcmp(&b[at], "OggS", 4) != 0) continue;
        uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = granule << 8 | b[at + 6 + i];
        return static_cast<float>(static_cast<double>(granule) / rate);
    }
    return std::nullopt;
}
}  // namespace

std::optional<float> SoundFileLength::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(&b[8], "WAVE", 4) == 0) return Wav(b);
    if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return Vorbis(b);
    return std::nullopt;
}
