#pragma once

class UnlockItemPopup;
namespace eng { class Transform; }

// The gift popup's object tree, built hidden under the interface canvas.
class UnlockItemPopupLayout {
public:
    static UnlockItemPopup* Build(eng::Transform* parent);
};
