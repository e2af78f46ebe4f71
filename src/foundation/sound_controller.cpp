/*
 * Plays background music and sound effects through two audio sources on a single object that
 * survives scene loads and is made on first use. The play calls check the player's sound or music
 * setting first; those given a name then look the clip up through DataManager. The latest music
 * request is remembered even while music is off, so SwitchMusicOn() can start it later.
 */
#include "foundation/sound_controller.h"

#include "data/data_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine_context.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>

using namespace eng;

namespace {
constexpr const char* TEMPLATE_NAME = "SoundController";
constexpr float MUSIC_VOLUME = 0.6f;  // music sits under the effects

Weak<SoundController> instance;
Weak<SoundController>& Live() { return instance; }
// Drops the reference at engine shutdown, so a later Instance() builds a new controller.
const EngineContext::ShutdownHook forget([] { instance = {}; });
}  // namespace

void SoundController::RegisterTemplate() {
    Resources::RegisterTemplate(TEMPLATE_NAME, [](Transform* parent) {
        GameObject* root = GameObject::Create(TEMPLATE_NAME, parent);
        auto* controller = root->AddComponent<SoundController>();
        GameObject* bgm = GameObject::Create("BGM", root->transform());
        controller->sourceBGM = bgm->AddComponent<AudioSource>();
        controller->sourceBGM->loop = true;
        controller->sourceBGM->volume = MUSIC_VOLUME;
        GameObject* sfx = GameObject::Create("SFX", root->transform());
        controller->sourceSFX = sfx->AddComponent<AudioSource>();
        return root;
    });
}

bool SoundController::HasInstance() { return Live().Get() != nullptr; }

SoundController* SoundController::Instance() {
    if (SoundController* live = Live().Get()) return live;
    Template* t = Resources::FindTemplate(TEMPLATE_NAME);
    if (!t) {
        // The built-in template is registered only when none has this name, so one registered
        // earlier is used instead.
        RegisterTemplate();
        t = Resources::FindTemplate(TEMPLATE_NAME);
    }
    GameObject* go = t->Instantiate();
    SoundController* made = go ? go->GetComponent<SoundController>() : nullptr;
    if (!made) {
        Log::Error("template \"SoundController\" has no SoundController component");
        // An instance that merely lacks the component is kept and given one; a bare object is made
        // only when instantiating gave nothing.
        if (!go) go = GameObject::Create(TEMPLATE_NAME);
        made = go->AddComponent<SoundController>();
    }
    // A template without its sources still plays: the sources go on the root.
    if (!made->sourceBGM) made->sourceBGM = go->AddComponent<AudioSource>();
    if (!made->sourceSFX) made->sourceSFX = go->AddComponent<AudioSource>();
    Live() = Weak<SoundController>(made);
    Object::KeepAcrossScenes(go);
    return made;
}

// The record and the clips are all sound needs: the loading screen plays its music before the
// rest of the data is in (its clip looked up alone).
bool SoundController::SoundOn() { return DataManager::Early()->playerData.sound; }
bool SoundController::MusicOn() { return DataManager::Early()->playerData.music; }

AudioClip* SoundController::GetAudioClipByName(const std::string& name) const {
    // The result is null for an unknown name, so callers check it before playing.
    AudioClip* clip = DataManager::Early()->Clip(name);
    if (!clip) Log::Error("dont exist audio clip " + name);
    return clip;
}

void SoundController::PlayOneShotClipByName(const std::string& name) {
    if (!SoundOn()) return;
    AudioClip* clip = GetAudioClipByName(name);
    if (!clip) return;
    sourceSFX->PlayOneShot(clip);
    // Emitted only once the effect is really played: a muted or missing one leaves no trace.
    Trace::Emit("sfx", {{"clip", clip->name()}});
}

void SoundController::PlayBgMusicByName(const std::string& name, bool isLoop) {
    // Recorded before the setting is checked, so a track asked for while music is off is not lost.
    wantedMusic_ = name;
    wantedLoop_ = isLoop;
    if (!MusicOn()) return;
    AudioClip* clip = GetAudioClipByName(name);
    if (!clip) {
        // Without its clip the music source falls silent.
        sourceBGM->Stop();
        sourceBGM->clip = nullptr;
        return;
    }
    sourceBGM->clip = clip;
    sourceBGM->loop = isLoop;
    sourceBGM->Play();
    Trace::Emit("music", {{"clip", clip->name()}, {"loop", isLoop}});
}

void SoundController::PlayObjectSound(AudioSource* source, const std::string& name, bool loop) {
    if (!source || !SoundOn()) return;
    AudioClip* clip = GetAudioClipByName(name);
    // A missing clip silences the source, so it does not go on with its previous sound. With sound
    // off, the source is not touched at all.
    if (!clip) {
        source->Stop();
        source->clip = nullptr;
        return;
    }
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

void SoundController::PlayObjectSound(AudioSource* source) {
    if (!source || !SoundOn()) return;
    // Plays the clip the source already holds.
    source->Play();
}

void SoundController::PauseBGM() {
    sourceBGM->Pause();
    Trace::Emit("music_pause");
}

void SoundController::ResumeBGM() {
    // Does not look at the music setting, unlike PlayBgMusicByName().
    sourceBGM->Play();
    Trace::Emit("music_resume");
}

// Call this after the setting is on, as PlayBgMusicByName() checks it again and would return
// without playing.
void SoundController::SwitchMusicOn() {
    AudioClip* wanted = wantedMusic_.empty() ? nullptr : DataManager::Early()->Clip(wantedMusic_);
    // If track A was loaded and B was requested while music was off, the clips differ and B starts
    // from its name. If A is still the wanted one, or nothing was ever requested, the source just
    // resumes.
    if (!wantedMusic_.empty() && (!sourceBGM->clip || sourceBGM->clip != wanted))
        PlayBgMusicByName(wantedMusic_, wantedLoop_);
    else
        ResumeBGM();
}
