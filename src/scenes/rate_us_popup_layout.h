#pragma once

class RateUsPopup;
class Transform;

// The rate-us popup's object tree, built hidden under the interface canvas.
class RateUsPopupLayout {
public:
    static RateUsPopup* Build(Transform* parent);
};
