#pragma once
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer_click_handler.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
}  // namespace eng
class TabGroup;
namespace eng { class Transform; }
enum class ItemType : int;

// One tab of the collection: shows its pages and dots, frames the character it dresses.
class TabBtn : public eng::Behaviour, public eng::PointerClickHandler {
public:
    static constexpr float CAMERA_TIME = 0.5f;
    static constexpr float CAT_CAMERA_DROP = 5;  // the camera sits this far below the cat
    static constexpr float DOG_CAMERA_DROP = 3;  // and this far below the dog

    ItemType tabType{};
    TabGroup* tabGroup = nullptr;  // set by the group
    eng::Image* bg = nullptr;           // found on the tab
    std::shared_ptr<eng::Sprite> tabIdleImg;
    std::shared_ptr<eng::Sprite> tabActiveImg;
    std::vector<eng::Transform*> tabTarget;       // this tab's pages
    std::vector<eng::Transform*> tabPointTarget;  // and their dots
    eng::GameObject* notifiIcon = nullptr;

    // A null event is a click made by code.
    void OnPointerClick(eng::PointerEvent* eventData) override;
    // Idle look; pages and dots hidden.
    void ResetBtn();

    void OnCreate() override;
};
