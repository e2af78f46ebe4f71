#pragma once
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer_click_handler.h"

class GameObject;
class Image;
class Sprite;
class TabGroup;
class Transform;
enum class ItemType : int;

// One tab of the collection: shows its pages and dots, frames the character it dresses.
class TabBtn : public Behaviour, public PointerClickHandler {
public:
    static constexpr float CAMERA_TIME = 0.5f;
    static constexpr float CAT_CAMERA_DROP = 5;  // the camera sits this far below the cat
    static constexpr float DOG_CAMERA_DROP = 3;  // and this far below the dog

    ItemType tabType{};
    TabGroup* tabGroup = nullptr;  // set by the group
    Image* bg = nullptr;           // found on the tab
    std::shared_ptr<Sprite> tabIdleImg;
    std::shared_ptr<Sprite> tabActiveImg;
    std::vector<Transform*> tabTarget;       // this tab's pages
    std::vector<Transform*> tabPointTarget;  // and their dots
    GameObject* notifiIcon = nullptr;

    // A null event is a click made by code.
    void OnPointerClick(PointerEventData* eventData) override;
    // Idle look; pages and dots hidden.
    void ResetBtn();

    void Awake() override;
};
