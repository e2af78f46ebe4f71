#include "platform/audio/sound_file_length.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng {

namespace {
// The most of a file's end that is searched for its last Ogg page (a page is at most 65,307 bytes).
constexpr std::streamoff OGG_TAIL = 65536 + 27 + 255;

uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

bool ReadAt(std::ifstream& in, std::streamoff at, unsigned char* to, size_t n) {
    in.clear();
    in.seekg(at);
    in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
    return in.gcount() == static_cast<std::streamsize>(n);
}

// Walks the chunk headers only, seeking over each chunk's body.
std::optional<float> Wav(std::ifstream& in, std::streamoff fileSize) {
    uint32_t byteRate = 0;
    std::streamoff at = 12;
    unsigned char head[8], fmt[16];
    while (at + 8 <= fileSize && ReadAt(in, at, head, 8)) {
        uint32_t size = U32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= fileSize) {
            if (!ReadAt(in, at + 8, fmt, 16)) return std::nullopt;
            byteRate = U32(fmt + 8);
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            // A truncated file holds fewer samples than its header promises.
            auto have = static_cast<uint64_t>(fileSize - (at + 8));
            return static_cast<float>(std::min<uint64_t>(size, have)) / static_cast<float>(byteRate);
        }
        at += 8 + static_cast<std::streamoff>(size) + (size & 1);
    }
    return std::nullopt;
}

// The rate from the first page's identification packet, the sample count from the last page's
// granule position: two short reads, whatever the file's length.
std::optional<float> Vorbis(std::ifstream& in, std::streamoff fileSize) {
    unsigned char first[27 + 255 + 16];
    size_t got = static_cast<size_t>(std::min<std::streamoff>(fileSize, sizeof first));
    if (got < 28 || !ReadAt(in, 0, first, got)) return std::nullopt;
    size_t packet = 27 + first[26];
    if (packet + 16 > got || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6) != 0)
        return std::nullopt;
    uint32_t rate = U32(&first[packet + 12]);
    if (rate == 0) return std::nullopt;
    std::streamoff tailAt = std::max<std::streamoff>(0, fileSize - OGG_TAIL);
    std::vector<unsigned char> b(static_cast<size_t>(fileSize - tailAt));
    if (!ReadAt(in, tailAt, b.data(), b.size()) || b.size() < 27) return std::nullopt;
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
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    unsigned char magic[12];
    if (size < 4 || !ReadAt(in, 0, magic, size >= 12 ? 12 : 4)) return std::nullopt;
    if (size >= 12 && std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) return Wav(in, size);
    if (std::memcmp(magic, "OggS", 4) == 0) return Vorbis(in, size);
    return std::nullopt;
}

}  // namespace eng
