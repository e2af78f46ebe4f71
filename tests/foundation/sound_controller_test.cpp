/*
 * Checks which clip SoundController puts on which source, and what it leaves alone when sound or
 * music is off or a clip is missing. Clips and the player's switches come from DataManager;
 * results are read from the audio sources, from captured trace events and from the error log. The
 * controller is created by the first call to Sound(), so a test that looks at the state before
 * that has to do so first.
 */
#include "support/test_engine.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>

using namespace eng;

namespace {

class SoundControllerTest : public EngineTest {
protected:
    void SetUp() override {
        now = nullptr;
        EngineTest::SetUp();
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::LoadNow("Empty");
        // Templates are registered before an instance is requested, because instances are made
        // from them. Only DataManager is instantiated here; the creation test relies on
        // SoundController not existing yet.
        SoundController::RegisterTemplate();
        DataManager::RegisterTemplate();
        data = DataManager::Instance();
        // Clearing comes last, so that nothing logged or traced during setup enters the exact
        // counts in the tests.
        Log::ClearHistory();
        Trace::ClearCaptured();
    }
    static SoundController* Sound() { return SoundController::Instance(); }
    static AudioClip* Clip(const std::string& name) { return DataManager::Instance()->audioClips.at(name); }

    DataManager* data = nullptr;
};

TEST_F(SoundControllerTest, EverySoundNameHasAShippedClip) {
    for (const char* name : SoundController::SOUND_NAMES) EXPECT_EQ(data->audioClips.count(name), 1u) << name;
}

TEST_F(SoundControllerTest, WinMusicAndTheCatsRunningLoopAreTheSameClip) {
    GameObject* cat = GameObject::Create("cat");
    auto* catSource = cat->AddComponent<AudioSource>();
    // WIN and PLAYER_RUN are two names for one clip, happyhappy. It plays on two separate sources
    // at once, and only the background music shows up as a "music" event, hence the count of one.
    Sound()->PlayBgMusicByName(SoundController::WIN, true);
    Sound()->PlayObjectSound(catSource, SoundController::PLAYER_RUN, true);

    ASSERT_NE(catSource->clip, nullptr);
    EXPECT_EQ(Sound()->GetSourceBgm()->clip, catSource->clip);
    EXPECT_TRUE(catSource->isPlaying());
    EXPECT_TRUE(catSource->loop);
    auto music = Trace::Events("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["clip"], "happyhappy");
    EXPECT_EQ(music[0]["loop"], true);
}

TEST_F(SoundControllerTest, OneShotsInTheSameFrameBothSound) {
    Sound()->PlayOneShotClipByName(SoundController::BTN_TAP);
    Sound()->PlayOneShotClipByName(SoundController::GET_GOLD);
    auto sfx = Trace::Events("sfx");
    // No frame runs between the two requests, so the second must neither replace nor drop the
    // first.
    ASSERT_EQ(sfx.size(), 2u);
    EXPECT_EQ(sfx[0]["clip"], "10_ButtonTap");
    EXPECT_EQ(sfx[1]["clip"], "8_GoldGet");
    EXPECT_TRUE(Sound()->sourceSFX->isPlaying());
    EXPECT_EQ(Sound()->sourceSFX->clip, nullptr);  // one-shots leave the main clip alone
}

TEST_F(SoundControllerTest, SoundOffPlaysAndLooksUpNothing) {
    data->playerData.sound = false;
    GameObject* car = GameObject::Create("car");
    auto* carSource = car->AddComponent<AudioSource>();
    carSource->clip = Clip(SoundController::CAR_MUSIC);
    int errors = Log::ErrorCount();

    Sound()->PlayOneShotClipByName(SoundController::BTN_TAP);
    // An unknown name normally logs an error. With sound off the error count must stay put, which
    // shows that the switch is checked before the clip is looked up.
    Sound()->PlayOneShotClipByName("no such clip");
    Sound()->PlayObjectSound(carSource, SoundController::SCAN, true);
    Sound()->PlayObjectSound(carSource);

    EXPECT_TRUE(Trace::Events("sfx").empty());
    EXPECT_EQ(Log::ErrorCount(), errors);
    // The refused SCAN request must not swap the clip either: the source still holds the one
    // assigned by hand above.
    EXPECT_EQ(carSource->clip, Clip(SoundController::CAR_MUSIC));
    EXPECT_FALSE(carSource->isPlaying());
    EXPECT_FALSE(Sound()->sourceSFX->isPlaying());

    // Read at each call: switching it back on plays at once.
    data->playerData.sound = true;
    Sound()->PlayOneShotClipByName(SoundController::BTN_TAP);
    EXPECT_EQ(Trace::Events("sfx").size(), 1u);
}

TEST_F(SoundControllerTest, MusicOffLeavesTheMusicSourceExactlyAsItWas) {
    Sound()->PlayBgMusicByName(SoundController::MENU, true);
    data->playerData.music = false;
    Trace::ClearCaptured();
    int errors = Log::ErrorCount();
    Sound()->PlayBgMusicByName(SoundController::GAMEPLAY, false);
    Sound()->PlayBgMusicByName("no such clip", false);

    AudioSource* bgm = Sound()->GetSourceBgm();
    EXPECT_EQ(bgm->clip, Clip(SoundController::MENU));
    // The refused calls asked for loop = false, so a loop flag that is still true shows they did
    // not touch the source.
    EXPECT_TRUE(bgm->loop);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(Trace::Events("music").empty());
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(SoundControllerTest, MissingClipIsOneErrorPerRequestAndSilence) {
    GameObject* dog = GameObject::Create("dog");
    auto* dogSource = dog->AddComponent<AudioSource>();
    Sound()->PlayBgMusicByName(SoundController::MENU, true);

    Sound()->PlayOneShotClipByName("no such clip");
    Sound()->PlayOneShotClipByName("no such clip");
    // Errors are not merged for a repeated name: two one-shot requests give two. The music
    // request, the object sound and the direct lookup below add one each, which makes the final
    // count five.
    EXPECT_EQ(Log::CountContaining("dont exist audio clip"), 2);
    EXPECT_TRUE(Trace::Events("sfx").empty());

    Sound()->PlayBgMusicByName("no such clip", true);
    // A missing clip differs from music being off: here the request goes through, so the menu
    // music stops and the source is left without a clip.
    EXPECT_EQ(Sound()->GetSourceBgm()->clip, nullptr);
    EXPECT_FALSE(Sound()->GetSourceBgm()->isPlaying());

    Sound()->PlayObjectSound(dogSource, "no such clip", false);
    EXPECT_FALSE(dogSource->isPlaying());
    EXPECT_EQ(Sound()->GetAudioClipByName("no such clip"), nullptr);
    EXPECT_EQ(Log::CountContaining("dont exist audio clip"), 5);
}

TEST_F(SoundControllerTest, PausedMusicResumesWhereItWas) {
    Sound()->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    Engine::Frame(0.5, 0.5);
    Sound()->PauseBGM();
    // The position is read after the pause, and the next half second of frames must not advance
    // it; resuming then has to carry on from this value and not from zero.
    float at = Sound()->GetSourceBgm()->time();
    Engine::Frame(0.5, 0.5);
    EXPECT_FALSE(Sound()->GetSourceBgm()->isPlaying());
    Sound()->ResumeBGM();
    EXPECT_TRUE(Sound()->GetSourceBgm()->isPlaying());
    EXPECT_FLOAT_EQ(Sound()->GetSourceBgm()->time(), at);
    EXPECT_EQ(Trace::Events("music_pause").size(), 1u);
    EXPECT_EQ(Trace::Events("music_resume").size(), 1u);
}

TEST_F(SoundControllerTest, MadeFromItsTemplateOnFirstRequestAndKeptAcrossLoads) {
    // This must come before any use of Sound(), which would create the instance.
    EXPECT_FALSE(SoundController::HasInstance());
    Sound()->PlayOneShotClipByName(SoundController::BTN_TAP);
    SoundController* first = Sound();
    EXPECT_EQ(first->gameObject()->name, "SoundController");
    // Music and effects need separate sources, or starting one would disturb the other.
    EXPECT_NE(first->sourceBGM, first->sourceSFX);
    SceneManager::LoadNow("Empty");
    SceneManager::LoadNow("Empty");
    EXPECT_EQ(Sound(), first);
}

}  // namespace
