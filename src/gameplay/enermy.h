#pragma once
#include <string>
#include "gameplay/course_objects/npc.h"

class AudioSource;
class Sequence;

// The dog that guards the street and runs the level's scan schedule.
class Enermy : public NPC {
public:
    AudioSource* audioSource = nullptr;

    void Awake() override;
    void SetAnimation(const std::string& name, bool loop);
    // The scan schedule of level `level`, every trigger shifted by `curDistanceTraveled`; hosted
    // by the gameplay controller.
    Sequence EnermyAttack(int level, float curDistanceTraveled);
    void PauseAudioSource();
    void OnDisableObject() override;
};
