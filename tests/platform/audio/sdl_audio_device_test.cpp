#include "platform/audio/audio_sample.h"
#include "platform/audio/sdl_audio_device.h"
#include "sound_files.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace eng;

namespace fs = std::filesystem;

// The mixer on SDL's dummy output: voices are real mixer channels, only nothing is heard.
TEST(SdlAudio, AVoiceWaitingForItsDecodeTakesEveryCallAndSoundsOnceReady) {
    fs::path dir = fs::temp_directory_path() / ("tiptoe_sdl_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "long.wav", std::ios::binary) << Wav(6);
    std::ofstream(dir / "short.wav", std::ios::binary) << Wav(0.5f);
    std::string error;
    auto dev = SdlAudioDevice::Open(error);
    if (!dev) GTEST_SKIP() << "no audio output: " << error;
    auto music = dev->Load((dir / "long.wav").string(), error);
    auto tap = dev->Load((dir / "short.wav").string(), error);
    ASSERT_TRUE(music && tap) << error;

    // A short effect sounds on its own frame; music waits under a number of its own.
    int shot = dev->Play(*tap, true, 1);
    EXPECT_GE(shot, 0);
    EXPECT_LT(shot, SdlAudioDevice::WAITING_BASE);
    int a = dev->Play(*music, true, 0.5f);
    int b = dev->Play(*music, false, 1);
    EXPECT_GE(a, SdlAudioDevice::WAITING_BASE);
    EXPECT_NE(a, b);
    dev->Stop(b, *music);  // stopped before it was ready: never sounds
    dev->Pause(a, *music);
    EXPECT_EQ(dev->waitingVoices(), 1u);
    EXPECT_EQ(Mix_Playing(-1), 1);

    for (int i = 0; i < 20000 && dev->waitingVoices() > 0; ++i) {
        dev->Update();
        SDL_Delay(1);
    }
    ASSERT_EQ(dev->waitingVoices(), 0u);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 1);  // the pause given while it waited holds
    dev->Resume(a, *music);
    EXPECT_EQ(Mix_Paused(-1), 0);
    dev->Stop(a, *music);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Ready now: the next play sounds at once.
    int c = dev->Play(*music, false, 1);
    EXPECT_LT(c, SdlAudioDevice::WAITING_BASE);
    EXPECT_EQ(Mix_Playing(-1), 2);
    dev->Stop(shot, *tap);
    dev->Stop(c, *music);
    music.reset();
    tap.reset();
    dev.reset();
    fs::remove_all(dir);
}

namespace {
// What the device sends out while `play` sounds, up to its end (or `seconds`), from its first
// sound on.
std::vector<int16_t> Heard(SdlAudioDevice& dev, const std::function<int()>& play, float seconds) {
    std::mutex m;
    std::vector<int16_t> out;
    dev.SetOutputTap([&](const int16_t* s, size_t n, int) {
        std::lock_guard<std::mutex> lock(m);
        out.insert(out.end(), s, s + n);
    });
    EXPECT_GE(play(), 0);
    for (Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000); SDL_GetTicks64() < end && Mix_Playing(-1) > 0;) {
        dev.Update();
        SDL_Delay(5);
    }
    dev.Update();
    SDL_Delay(50);  // the last buffers
    dev.SetOutputTap(nullptr);
    std::lock_guard<std::mutex> lock(m);
    auto first = std::find_if(out.begin(), out.end(), [](int16_t v) { return v != 0; });
    return {first, out.end()};
}
}  // namespace

// Music plays from its compressed bytes: what comes out is what the clip decoded whole gives.
TEST(SdlAudio, AStreamedClipSoundsAsItsDecodedChunkAndEndsOrLoopsAsOne) {
    const std::string clip = TIPTOE_TEST_DIR "/../assets/AudioClip/8_GoldGet.ogg";  // half a second
    std::string error;
    std::vector<int16_t> whole, streamed;
    {
        SdlAudioDevice::StreamLongerThan(1000);
        auto dev = SdlAudioDevice::Open(error);
        if (!dev) GTEST_SKIP() << "no audio output: " << error;
        auto s = dev->Load(clip, error);
        ASSERT_TRUE(s) << error;
        whole = Heard(*dev, [&] { return dev->Play(*s, false, 0.8f); }, 3);
    }
    SdlAudioDevice::StreamLongerThan(0);
    auto dev = SdlAudioDevice::Open(error);
    ASSERT_TRUE(dev) << error;
    auto s = dev->Load(clip, error);
    ASSERT_TRUE(s) << error;
    streamed = Heard(*dev, [&] { return dev->Play(*s, false, 0.8f); }, 3);
    EXPECT_EQ(Mix_Playing(-1), 0) << "a streamed voice that does not loop ends by itself";
    EXPECT_EQ(dev->streamedVoices(), 0u);
    ASSERT_GT(whole.size(), 10000u);
    size_t n = std::min(whole.size(), streamed.size());
    EXPECT_GE(n, whole.size() - 4096);
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + std::ptrdiff_t(n), streamed.begin()));

    // Looping, it goes round past its length; pause, resume and stop act on its channel.
    int c = dev->Play(*s, true, 1);
    ASSERT_GE(c, 0);
    ASSERT_LT(c, SdlAudioDevice::WAITING_BASE);
    for (int i = 0; i < 80; ++i) {
        dev->Update();
        SDL_Delay(10);
    }
    EXPECT_EQ(Mix_Playing(c), 1);
    dev->Pause(c, *s);
    EXPECT_EQ(Mix_Paused(c), 1);
    dev->Resume(c, *s);
    EXPECT_EQ(Mix_Paused(c), 0);
    dev->Stop(c, *s);
    dev->Update();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(dev->streamedVoices(), 0u);

    // Bytes that only look like Ogg Vorbis: the voice does not sound, nothing else breaks.
    fs::path dir = fs::temp_directory_path() / ("tiptoe_stream_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "fake.ogg", std::ios::binary) << Ogg(20);
    auto fake = dev->Load((dir / "fake.ogg").string(), error);
    ASSERT_TRUE(fake) << error;
    EXPECT_EQ(dev->Play(*fake, true, 1), -1);
    EXPECT_EQ(dev->streamedVoices(), 0u);
    SdlAudioDevice::StreamLongerThan(10);
    fs::remove_all(dir);
}
