#pragma once
#include <memory>
#include "gameplay/course_objects/npc.h"

namespace eng {
class AudioSource;
class Collider2D;
class SkeletonAnimation;
class Sprite;
class SpriteRenderer;
}  // namespace eng

// A switch the cat works by standing still on it: it enables the object's second collider and
// drops what hangs above with a sound. Works once per activation.
class ActivationObject : public NPC {
public:
    eng::Collider2D* col = nullptr;  // the second collider of the object and its children
    eng::SkeletonAnimation* anim = nullptr;
    eng::SpriteRenderer* btnImg = nullptr;       // the first sprite renderer: the button
    std::shared_ptr<eng::Sprite> baseImg;        // btnImg's picture on creation: not pressed
    std::shared_ptr<eng::Sprite> btnClickedIcon;  // editor-set: pressed
    eng::AudioSource* audioSource = nullptr;

    static constexpr float DROP_DELAY = 0.2f;

    void OnCreate() override;
    void OnEnable() override;
    // Every step of contact, the first (the enter) included.
    void OnTriggerBegin(eng::Collider2D* other) override { OnTriggerStay(other); }
    void OnTriggerStay(eng::Collider2D* other) override;
    void OnAction() override;
    void OnInit() override;
};
