#pragma once
// Small sound files written byte by byte, for the readers of their headers.
#include <cstdint>
#include <string>

inline void Put32(std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += char(v >> (8 * i) & 0xff); }
inline void Put16(std::string& s, uint16_t v) { s += char(v & 0xff); s += char(v >> 8); }

// 16-bit mono PCM lasting `seconds` at 8000 Hz.
inline std::string Wav(float seconds) {
    uint32_t data = static_cast<uint32_t>(seconds * 8000) * 2;
    std::string s = "RIFF";
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1); Put16(s, 1); Put32(s, 8000); Put32(s, 16000); Put16(s, 2); Put16(s, 16);
    s += "data";
    Put32(s, data);
    s += std::string(data, '\0');
    return s;
}

inline std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string s = "OggS";
    s += '\0'; s += '\0';
    for (int i = 0; i < 8; ++i) s += char(granule >> (8 * i) & 0xff);
    s += std::string(12, '\0');  // serial, sequence, checksum
    s += char(1);
    s += char(packet.size());
    return s + packet;
}

// An Ogg Vorbis file whose headers say 44100 Hz and `seconds` long.
inline std::string Ogg(float seconds) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id += char(1);
    Put32(id, 44100);
    id += std::string(14, '\0');
    return OggPage(0, id) + OggPage(static_cast<uint64_t>(seconds * 44100), std::string(20, 'x'));
}
