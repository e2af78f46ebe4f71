#include "support/test_engine.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }
void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }

void Put32(std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += char(v >> (8 * i) & 0xff); }
void Put16(std::string& s, uint16_t v) { s += char(v & 0xff); s += char(v >> 8); }

// 16-bit mono PCM lasting `seconds` at 8000 Hz.
std::string Wav(float seconds) {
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

std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string s = "OggS";
    s += '\0'; s += '\0';
    for (int i = 0; i < 8; ++i) s += char(granule >> (8 * i) & 0xff);
    s += std::string(12, '\0');  // serial, sequence, checksum
    s += char(1);
    s += char(packet.size());
    return s + packet;
}

// An Ogg Vorbis file whose headers say 44100 Hz and `seconds` long.
std::string Ogg(float seconds) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id += char(1);
    Put32(id, 44100);
    id += std::string(14, '\0');
    return OggPage(0, id) + OggPage(static_cast<uint64_t>(seconds * 44100), std::string(20, 'x'));
}

struct Sound : EngineTest {
    fs::path dir;
    AudioSource* src = nullptr;

    void SetUp() override {
        Audio::Init(true);
        EngineTest::SetUp();
        dir = engine->dir();
        fs::create_directories(dir / "Sounds");
        Write("Sounds/short.wav", Wav(0.5f));
        Write("Sounds/long.ogg", Ogg(1.5f));
        Resources::SetRoot(dir.string());
        src = GameObject::Create("Car")->AddComponent<AudioSource>();
    }

    void Write(const std::string& rel, const std::string& bytes) {
        std::ofstream(dir / rel, std::ios::binary) << bytes;
    }
    AudioClip* Clip(const std::string& name) { return AudioClip::Load("Sounds/" + name); }
    std::vector<std::string> Actions() {
        std::vector<std::string> out;
        for (auto& e : Trace::Events("source")) out.push_back(e["action"].get<std::string>());
        return out;
    }
};
}  // namespace

TEST_F(Sound, LoadAllTakesTheFolderInNameOrderAndReportsBadFiles) {
    Write("Sounds/a_broken.wav", "RIFF but not really");
    Write("Sounds/notes.txt", "not a sound");
    auto clips = AudioClip::LoadAll("Sounds");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "long");
    EXPECT_EQ(clips[1]->name(), "short");
    EXPECT_NEAR(clips[0]->length(), 1.5f, 1e-4);
    EXPECT_NEAR(clips[1]->length(), 0.5f, 1e-4);
    EXPECT_TRUE(Log::Contains("a_broken"));

    EXPECT_EQ(Clip("short"), clips[1]);  // by name without extension, and the same clip
    EXPECT_EQ(Clip("long.ogg"), clips[0]);
    EXPECT_EQ(Clip("missing"), nullptr);
    EXPECT_TRUE(Log::Contains("missing"));
    EXPECT_TRUE(AudioClip::LoadAll("NoSuchFolder").empty());
}

TEST_F(Sound, ANonLoopingClipEndsALoopingOneGoesOn) {
    struct Case { bool loop; int frames; bool playing; };
    const Case cases[] = {{false, 29, true}, {false, 31, false}, {true, 31, true}, {true, 300, true}};
    for (const Case& c : cases) {
        src->clip = Clip("short");
        src->loop = c.loop;
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        Frames(c.frames);
        EXPECT_EQ(src->isPlaying(), c.playing) << c.loop << " " << c.frames;
        src->Stop();
    }
}

TEST_F(Sound, LoopingCanBeSetJustAfterPlayOrDroppedWhilePlaying) {
    // Clip, Play, then loop: the order the game's sound requests use.
    src->clip = Clip("short");
    src->Play();
    src->loop = true;
    Frames(90);
    EXPECT_TRUE(src->isPlaying());

    Frames(9);  // 99 frames: 0.15 s into the fourth pass
    src->loop = false;
    Frames(20);
    EXPECT_TRUE(src->isPlaying());  // the current pass plays out
    Frames(20);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Sound, PauseHoldsThePlaceAndPlayResumesItStopStartsOver) {
    src->clip = Clip("long");
    src->loop = true;
    src->Play();
    Frames(30);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    Frames(120);
    EXPECT_NEAR(src->time(), 0.5f, 1e-3);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Frames(30);
    EXPECT_NEAR(src->time(), 1.0f, 1e-3);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_NEAR(src->time(), 0, 1e-6);

    EXPECT_EQ(Actions(), (std::vector<std::string>{"play", "pause", "play", "stop", "play"}));
    auto first = Trace::Events("source").front();
    EXPECT_EQ(first["object"], "Car");
    EXPECT_EQ(first["clip"], "long");
    EXPECT_EQ(first["loop"], true);
}

TEST_F(Sound, OneShotsOverlapAndLeaveTheMainClipAlone) {
    src->clip = Clip("long");
    src->PlayOneShot(Clip("short"));
    src->PlayOneShot(Clip("short"));
    EXPECT_EQ(src->clip, Clip("long"));
    EXPECT_EQ(Trace::Events("source").size(), 2u);
    EXPECT_EQ(Trace::Events("source")[1]["clip"], "short");
    EXPECT_TRUE(src->isPlaying());
    Frames(15);
    src->PlayOneShot(Clip("short"));  // ends 0.25 s after the first two
    Frames(20);
    EXPECT_TRUE(src->isPlaying());
    Frames(20);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Sound, DeactivatingStopsDestroyingIsSafeAndTimeScaleDoesNotSlowSound) {
    src->clip = Clip("long");
    src->loop = true;
    src->Play();
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(Actions().back(), "stop");
    src->gameObject()->SetActive(true);
    EXPECT_FALSE(src->isPlaying());
    src->gameObject()->SetActive(false);
    src->Play();  // inactive: nothing sounds
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(Log::Contains("disabled audio source"));
    src->gameObject()->SetActive(true);

    auto* other = GameObject::Create("Dog")->AddComponent<AudioSource>();
    other->clip = Clip("short");
    other->Play();
    Object::Destroy(other->gameObject());
    Time::timeScale = 0;
    src->loop = false;
    src->Play();
    Frames(91);
    EXPECT_FALSE(src->isPlaying());
}
