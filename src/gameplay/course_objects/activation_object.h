#pragma once
#include <memory>
#include "gameplay/course_objects/npc.h"

class AudioSource;
class Collider2D;
class SkeletonAnimation;
class Sprite;
class SpriteRenderer;

// A switch the cat works by standing still on it: it enables the object's second collider and
// drops what hangs above with a sound. Works once per activation.
class ActivationObject : public NPC {
public:
    Collider2D* col = nullptr;  // the second collider of the object and its children
    SkeletonAnimation* anim = nullptr;
    SpriteRenderer* btnImg = nullptr;       // the first sprite renderer: the button
    std::shared_ptr<Sprite> baseImg;        // btnImg's picture on creation: not pressed
    std::shared_ptr<Sprite> btnClickedIcon;  // editor-set: pressed
    AudioSource* audioSource = nullptr;

    static constexpr float DROP_DELAY = 0.2f;

    void Awake() override;
    void OnEnable() override;
    // Every step of contact, the first (the enter) included.
    void OnTriggerEnter2D(Collider2D* other) override { OnTriggerStay2D(other); }
    void OnTriggerStay2D(Collider2D* other) override;
    void OnAction() override;
    void OnInit() override;
};
