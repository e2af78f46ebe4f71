#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "platform/audio/audio_sample.h"
#include "platform/audio/mix_headroom.h"
#include "platform/audio/sdl_audio_device.h"

using namespace eng;

namespace {
std::string Clip(const std::string& name) { return std::string(TIPTOE_ASSET_DIR) + "/AudioClip/" + name + ".ogg"; }

bool FullScale(int16_t s) { return s >= 32767 || s <= -32767; }

// What the game plays at the press of PLAY: the tap and the start jingle, the level's music
// under them (the music source's volume), the cat's running loop and its first footsteps.
struct Voice {
    const char* clip;
    float volume;
    bool loop;
    int atMs;
};
const std::vector<Voice> BUSIEST = {
    {"10_ButtonTap", 1, false, 0},  {"11_GameStart", 1, false, 0}, {"GameplayMS", 0.6f, true, 0},
    {"happyhappy", 1, true, 0},     {"se_n_run_a", 1, false, 17},  {"se_n_run_a", 1, false, 217},
    {"se_n_run_a", 1, false, 417},  {"se_n_run_a", 1, false, 617}, {"se_n_run_a", 1, false, 817},
};
}  // namespace

TEST(MixHeadroom, TheLimiterNeverLetsASamplePastItsCeilingAndLeavesQuietSoundAsItWas) {
    MixHeadroom m(1000);
    // Voices summed at half gain: a quiet stretch comes back at its own level, a loud one stops
    // at the ceiling and recovers after the release.
    std::vector<int16_t> s = {1000, -1000, 30000, -32768, 32767, 2000, 2000};
    m.Process(s.data(), s.size(), 1);
    EXPECT_EQ(s[0], 2000);
    EXPECT_EQ(s[1], -2000);
    for (int16_t v : s) EXPECT_LE(std::abs(int(v)), int(32767 * MixHeadroom::CEILING) + 1);
    EXPECT_LT(s[6], 4000);  // still held down just after the peak
    std::vector<float> f(4000, 0.1f);
    m.Process(f.data(), f.size(), 2);
    EXPECT_NEAR(f.back(), 0.2f, 1e-3f);  // recovered
}

// The game's loudest moment, rendered by the real mixer on SDL's dummy output: summed as they
// come, the clips pass full scale; what goes out has no sample at full scale and is not faint.
TEST(MixHeadroom, TheGamesBusiestSecondGoesOutWithoutAClippedSample) {
    std::string error;
    auto dev = SdlAudioDevice::Open(error);
    if (!dev) GTEST_SKIP() << "no audio output: " << error;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    ASSERT_EQ(format, AUDIO_S16SYS);

    // The same clips decoded to the output's format and summed at the game's gains, sample by
    // sample from their starts: this moment is loud enough to clip a plain sum.
    double naivePeak = 0;
    {
        std::vector<double> sum(size_t(freq) * channels, 0.0);
        for (const Voice& v : BUSIEST) {
            Mix_Chunk* c = Mix_LoadWAV(Clip(v.clip).c_str());
            ASSERT_TRUE(c) << v.clip << ": " << Mix_GetError();
            auto* pcm = reinterpret_cast<const int16_t*>(c->abuf);
            size_t n = c->alen / sizeof(int16_t);
            size_t offset = size_t(v.atMs) * size_t(freq) / 1000 * channels;
            for (size_t i = 0; i < n && offset + i < sum.size(); ++i) sum[offset + i] += pcm[i] * double(v.volume);
            Mix_FreeChunk(c);
        }
        for (double s : sum) naivePeak = std::max(naivePeak, std::abs(s));
    }
    EXPECT_GT(naivePeak, 32767) << "the fixture no longer overlaps loudly enough to show clipping";

    std::vector<std::unique_ptr<AudioSample>> samples;
    for (const Voice& v : BUSIEST) {
        samples.push_back(dev->Load(Clip(v.clip), error));
        ASSERT_TRUE(samples.back()) << error;
    }
    std::mutex lock;
    std::vector<int16_t> out;
    std::atomic<bool> recording{false};
    dev->SetOutputTap([&](const int16_t* s, size_t n, int) {
        if (!recording) return;
        std::lock_guard<std::mutex> g(lock);
        out.insert(out.end(), s, s + n);
    });
    recording = true;
    Uint64 start = SDL_GetTicks64();
    for (size_t i = 0; i < BUSIEST.size(); ++i) {
        while (int(SDL_GetTicks64() - start) < BUSIEST[i].atMs) {
            dev->Update();
            SDL_Delay(1);
        }
        dev->Play(*samples[i], BUSIEST[i].loop, BUSIEST[i].volume);
    }
    // A second and a bit of output, the music's decode included; a busy machine may take longer.
    auto enough = [&] {
        std::lock_guard<std::mutex> g(lock);
        return out.size() >= size_t(freq) * size_t(channels) * 6 / 5;
    };
    while (!enough() && SDL_GetTicks64() - start < 20000) {
        dev->Update();
        SDL_Delay(2);
    }
    recording = false;
    dev->SetOutputTap(nullptr);
    Mix_HaltChannel(-1);

    std::lock_guard<std::mutex> g(lock);
    ASSERT_GE(out.size(), size_t(freq) * channels) << "the output ran for less than a second";
    size_t clipped = size_t(std::count_if(out.begin(), out.end(), FullScale));
    int peak = 0;
    for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
    EXPECT_EQ(clipped, 0u);
    EXPECT_GT(peak, 32767 / 2) << "the limiter made the moment faint";
    samples.clear();
    dev.reset();
}
