#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_handle.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

// Plays every sound of the game by name; made on first use from the template
// "SoundController" and kept across scene loads.
class SoundController : public eng::Behaviour {
public:
    // Sound names: the clip names under "AudioClip".
    static constexpr const char* GET_GOLD = "8_GoldGet";
    static constexpr const char* CELEBREATE = "9_Celebrate";
    static constexpr const char* BTN_TAP = "10_ButtonTap";
    static constexpr const char* START_GAME = "11_GameStart";
    static constexpr const char* BIRD_FLY_AWAY = "Bird_flying_away_SFX";
    static constexpr const char* CAR_MUSIC = "Car";
    static constexpr const char* DETECT_NOTHING = "se_n_question";
    static constexpr const char* SCAN = "Scan_SFX";
    static constexpr const char* WIN = "happyhappy";
    static constexpr const char* LOSE = "Lose_SFX";
    static constexpr const char* SLOW = "se_honey_a";
    static constexpr const char* SLICE_SFX = "se_Slip_a";
    static constexpr const char* CLAIM_COIN = "se_reji";
    static constexpr const char* SPEED_UP = "se_dash";
    static constexpr const char* RUN = "se_n_run_a";
    static constexpr const char* MENU = "BGM";
    static constexpr const char* GAMEPLAY = "GameplayMS";
    static constexpr const char* PLAYER_DEAD = "Doggo catch";
    static constexpr const char* CLAIM_CASE = "valiclaim";
    static constexpr const char* UNLOCK_CASE = "UnlockVali";
    static constexpr const char* FILL_BAR = "Filled_Bar";
    static constexpr const char* GET_ITEM = "Get_item";
    static constexpr const char* BOSS_LOSE = "catcring";
    static constexpr const char* DROP_BIN = "FallWoodenBox";
    static constexpr const char* CLICK_OBJECT_BTN = "se_switch";
    static constexpr const char* PLAYER_RUN = "happyhappy";
    static constexpr const char* SHOW_HIDDEN_OBJECT = "Meow Sound";
    static constexpr const char* RUN_WARNING = "se_n_go";  // the dog warns of a sweep to outrun

    // Every name above, for checking the shipped clips.
    static constexpr std::array<const char*, 28> SOUND_NAMES = {
        GET_GOLD, CELEBREATE,  BTN_TAP,     START_GAME, BIRD_FLY_AWAY, CAR_MUSIC,   DETECT_NOTHING,
        SCAN,     WIN,         LOSE,        SLOW,       SLICE_SFX,     CLAIM_COIN,  SPEED_UP,
        RUN,      MENU,        GAMEPLAY,    PLAYER_DEAD, CLAIM_CASE,   UNLOCK_CASE, FILL_BAR,
        GET_ITEM, BOSS_LOSE,   DROP_BIN,    CLICK_OBJECT_BTN, PLAYER_RUN, SHOW_HIDDEN_OBJECT, RUN_WARNING,
    };

    eng::AudioSource* sourceBGM = nullptr;  // editor-set: the music
    eng::AudioSource* sourceSFX = nullptr;  // editor-set: effects, as one-shots
    // Sources of objects that play their own sounds; they add themselves. Not read here.
    std::vector<eng::Weak<eng::AudioSource>> sources;

    // Registers the template "SoundController": this component with a music and an effects source.
    static void RegisterTemplate();
    static SoundController* Instance();
    static bool HasInstance();

    // Null, with an error line, when there is no such clip.
    eng::AudioClip* GetAudioClipByName(const std::string& name) const;
    void PlayOneShotClipByName(const std::string& name);
    void PlayBgMusicByName(const std::string& name, bool isLoop);
    void PlayObjectSound(eng::AudioSource* source, const std::string& name, bool loop);
    // Plays the source's own clip again (resumes a paused object sound).
    void PlayObjectSound(eng::AudioSource* source);
    eng::AudioSource* GetSourceBgm() const { return sourceBGM; }
    void PauseBGM();
    void ResumeBGM();
    // Music switched back on: the music the game last asked for sounds at once, even when it
    // was asked for while music was off; music that was only paused carries on where it was.
    void SwitchMusicOn();

private:
    std::string wantedMusic_;  // the last music asked for, whatever the setting
    bool wantedLoop_ = true;
    static bool SoundOn();
    static bool MusicOn();
};
