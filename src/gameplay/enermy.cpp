#include "gameplay/enermy.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"
#include "platform/core/trace.h"

void Enermy::Awake() { audioSource = GetComponent<AudioSource>(); }

void Enermy::SetAnimation(const std::string& name, bool loop) {
    Trace::Emit("anim", {{"object", gameObject()->name}, {"name", name}, {"loop", loop}});
}

Sequence Enermy::EnermyAttack(int level, float curDistanceTraveled) { co_return; }

void Enermy::PauseAudioSource() {
    if (audioSource) audioSource->Pause();
}

void Enermy::OnDisableObject() {
    NPC::OnDisableObject();
    PauseAudioSource();
    StopAllCoroutines();
}
