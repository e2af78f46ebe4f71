#pragma once

class UnlockItemPopup;
class Transform;

// The gift popup's object tree, built hidden under the interface canvas.
class UnlockItemPopupLayout {
public:
    static UnlockItemPopup* Build(Transform* parent);
};
