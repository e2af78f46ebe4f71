/*
 * Checks the length read from a sound file's headers against small WAV and Ogg files built in
 * memory. Each case is written to one temporary file, read back and compared, where an empty
 * optional means the length could not be read.
 */
#include "platform/audio/sound_file_length.h"
#include <gtest/gtest.h>
#include "sound_files.h"
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

using namespace eng;

namespace fs = std::filesystem;

namespace {
// A WAV with a chunk the reader must step over before its samples.
std::string WavWithListChunk(float seconds) {
    std::string w = Wav(seconds);
    std::string list = "LIST";
    // The size counts the five bytes of content but not the padding byte, so a reader has to step
    // over six.
    Put32(list, 5);
    list += "INFOx";
    list += '\0';  // odd chunks are padded
    // Byte 36 is where the RIFF header (12 bytes) and the format chunk (24) end, so the new chunk
    // lands right before "data".
    return w.substr(0, 36) + list + w.substr(36);
}

// An Ogg whose last page lies further from the start than the reader ever reads at once.
std::string LongOgg(float seconds) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id += char(1);
    Put32(id, 22050);
    id += std::string(14, '\0');
    std::string s = OggPage(0, id);
    // Each page takes 128 bytes, about 256,000 in all. Their positions stop at 19990, under one
    // second, so only the last page gives the right length.
    for (int i = 0; i < 2000; ++i) s += OggPage(uint64_t(i) * 10, std::string(100, 'x'));
    return s + OggPage(static_cast<uint64_t>(seconds * 22050), std::string(20, 'x'));
}
}  // namespace

TEST(SoundFileLength, ReadsLengthsFromHeadersAndRefusesWhatItCannotRead) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<float> seconds;
    };
    std::string truncated = Wav(1.0f);
    // The header still promises 16000 bytes; the 8000 present last 0.5 s at 16000 bytes a second.
    truncated.resize(44 + 8000);  // half of its promised samples
    const Case cases[] = {
        {"wav", Wav(0.5f), 0.5f},
        {"wav with a chunk before its samples", WavWithListChunk(0.25f), 0.25f},
        {"truncated wav", truncated, 0.5f},
        {"ogg", Ogg(1.5f), 1.5f},
        {"ogg longer than one read", LongOgg(3.0f), 3.0f},
        {"wav without a format chunk", std::string("RIFF\0\0\0\0WAVEdata\4\0\0\0abcd", 24), std::nullopt},
        {"neither", "not a sound at all", std::nullopt},
        {"empty", "", std::nullopt},
    };
    fs::path file = fs::temp_directory_path() / ("tiptoe-length-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::optional<float> got = SoundFileLength::Read(file.string());
        ASSERT_EQ(got.has_value(), c.seconds.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-4);
        }
    }
    fs::remove(file);
    // A file that does not exist gives no length either.
    EXPECT_FALSE(SoundFileLength::Read(file.string()).has_value());
}
