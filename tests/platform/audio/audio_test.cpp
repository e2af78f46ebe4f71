/*
 * Runs audio sources and clips against the engine's frame clock instead of real time. The fixture
 * writes two small sound files into the engine's folder, makes that folder the resource root and
 * puts one source on an object. Tests then step frames of 1/60 s and read the source's state, the
 * log and the trace, so expected durations are counted in frames.
 */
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
#include "sound_files.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace eng;

namespace fs = std::filesystem;

namespace {
void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }
void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }

struct Sound : EngineTest {
    fs::path dir;
    AudioSource* src = nullptr;

    void SetUp() override {
        Audio::Init(true);
        EngineTest::SetUp();
        // The folder is known only once the base set-up has run, and the files must be there
        // before a test loads a clip.
        dir = engine->dir();
        fs::create_directories(dir / "Sounds");
        Write("Sounds/short.wav", Wav(0.5f));
        Write("Sounds/long.ogg", Ogg(1.5f));
        Resources::SetRoot(dir.string());
        src = GameObject::Create("Car")->AddComponent<AudioSource>();
    }

    void Write(const std::string& rel, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next call reads them.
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
    // Sorts before the two good files, so counting it as a clip would shift both indices below.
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
    // The clip lasts 0.5 s, or 30 frames. 29 and 31 lie one frame either side of its end, and 300
    // frames make ten passes of the loop.
    const Case cases[] = {{false, 29, true}, {false, 31, false}, {true, 31, true}, {true, 300, true}};
    for (const Case& c : cases) {
        src->clip = Clip("short");
        src->loop = c.loop;
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        Frames(c.frames);
        EXPECT_EQ(src->isPlaying(), c.playing) << c.loop << " " << c.frames;
        // A looping case is still sounding here; without the stop the next case would not start
        // afresh.
        src->Stop();
    }
}

TEST_F(Sound, LoopingCanBeSetJustAfterPlayOrDroppedWhilePlaying) {
    // Clip, Play, then loop: the order the game's sound requests use.
    src->clip = Clip("short");
    src->Play();
    src->loop = true;
    // 1.5 s, three times the clip's length, so the loop flag set after Play must have taken
    // effect.
    Frames(90);
    EXPECT_TRUE(src->isPlaying());

    Frames(9);  // 99 frames: 0.15 s into the fourth pass
    src->loop = false;
    // Passes end every 30 frames, so the fourth ends at frame 120. This reaches 119, still inside
    // it, and the next 20 frames go past it.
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
    // Two seconds of paused frames must add nothing: the place stays at the 0.5 s reached in the
    // first 30 frames.
    Frames(120);
    EXPECT_NEAR(src->time(), 0.5f, 1e-3);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Frames(30);
    // 30 frames before the pause and 30 after it make 1.0 s, short of the 1.5 s at which the loop
    // would wrap.
    EXPECT_NEAR(src->time(), 1.0f, 1e-3);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_NEAR(src->time(), 0, 1e-6);

    // Resuming after a pause is traced as a plain "play", the same as a fresh start.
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
    // The main clip was never played, so one-shots alone make the source count as playing.
    EXPECT_TRUE(src->isPlaying());
    Frames(15);
    src->PlayOneShot(Clip("short"));  // ends 0.25 s after the first two
    // Frame 35: the first two ended at 30, and the third, begun at 15, lasts until 45. The next 20
    // frames pass that too.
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
    // Reactivating does not bring back the sound that deactivating stopped.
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
    // Destroyed while its clip sounds; the frames run below must get by without it.
    Object::Destroy(other->gameObject());
    Time::SetTimeScale(0);
    // With the loop left on, the clip would never end and the last check could not hold.
    src->loop = false;
    src->Play();
    // 91 frames are just over the clip's 1.5 s, so it ends on time even at time scale 0.
    Frames(91);
    EXPECT_FALSE(src->isPlaying());
}
