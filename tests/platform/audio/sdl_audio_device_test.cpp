#include "platform/audio/audio_sample.h"
#include "platform/audio/sdl_audio_device.h"
#include "sound_files.h"
#include <SDL.h>
#include <SDL_mixer.h>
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
